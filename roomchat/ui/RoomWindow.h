// The window half of a chat room: its controls, layout, commands, text
// input and display. The room object hands it every message of the room
// window it does not handle itself.
#pragma once

// The room's header pulls in Winsock, which must come before windows.h.
#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <string>
#include <vector>

#include "MemberMenuRules.h"
#include "RoomStock.h"
#include "RoomView.h"

class CChatMember;
class CChatRoom;

class CRoomWindow : public CRoomView {
public:
    CRoomWindow(CChatRoom* room, HWND window);
    ~CRoomWindow() override;

    // Creates every control; false fails the window's creation.
    bool Create();

    LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowNotice(const char* text, COLORREF color) override;
    void ShowChatLine(const char* nick, const char* text, const RoomFont& font, int whisper) override;
    void ShowSharedPage(const char* nick, const char* url) override;
    void MembersChanged() override;
    void TitleChanged() override;
    void HostChanged() override;
    int AskVote(const char* requesterNick, const char* expelNick, const char* reason) override;
    void ShowVoteResult(int yesCount, int noCount, const char* nick, int expelled) override;
    int AskPassword(const PasswordSender& send, int timeoutMs) override;
    bool PasswordAnswered(int reply) override;
    void LogLine(const char* line, int sent) override;
    void SkinDialog(HWND dialog) override;
    bool DrawDialogItem(LPARAM item) override;

    // The text of the input line handed to the room: macros, head and
    // tail sentences, then the protocol.
    void SendText(const char* text);
    HWND Display() const { return m_display; }
    HWND Input() const { return m_input; }
    HWND Control(int id) const { return GetDlgItem(m_window, id); }
    // Lays every control out; toggle: the whiteboard flag was just flipped.
    void Layout(bool toggle);
    void SetSimpleMode(bool simple);
    bool SimpleMode() const { return m_simple; }
    // What the size bars move.
    void DragBar(bool left, int delta);
    void EndBarDrag(bool left);

    // Adds a text to the end of the input line, the result cut to limit.
    void AppendToInput(const char* text, size_t limit);

private:
    bool AskAvatars();
    HIMAGELIST MemberImages() const { return m_avatarPicker ? m_avatarImages : m_memberImages; }
    // Server rooms show each member's avatar in an 18-pixel first column.
    int AvatarColumn() const { return m_avatarPicker ? 18 : 0; }
    bool CreateControls();
    HWND MakeControl(const char* cls, const char* text, DWORD style, DWORD exStyle, int id);
    void FillFontList();
    void SetupMemberList();
    int SplitLeft() const;
    int SplitRight() const;
    bool OneToOne() const;
    RECT Placement(int id) const;
    void PaintBackground();
    void DropBackground();

    LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
    void OnDrawItem(const DRAWITEMSTRUCT* item);
    LRESULT OnNotify(const NMHDR* header);
    // The member menu of a room on a chat server (right click on a row).
    void MemberMenu();
    MemberMenuFacts MemberFacts(const CChatMember& member) const;
    void SelectedMemberCommand(int command);
    void MemberCommand(int command, int row);
    // Member menu 40555: the vote request dialog, then "votereq".
    void AskVoteRequest(int selectedRow);
    void AskNick();
    void OnSizing(WPARAM edge, RECT* rect);
    void OnClose(bool force);
    void OnDestroy();
    void OnMoved();

    void FollowModeMenu();
    void FontSizeMenu();
    void ChooseDisplayColor();
    void SaveDisplay();
    void ReportSpam();
    void OpenConfigUrl(const char* key);
    void ToggleEmoticonPicker();
    void ToggleMacroList();
    void RebuildWhisperList();
    void WhisperChosen();
    void OpenLink(const ENLINK* link);
    void StockChosen(LPARAM record);
    void StockTimer();
    void FocusInput();
    void Redraw(int id);

    CChatRoom* m_room;
    HWND m_window;
    HWND m_display = nullptr;
    HWND m_input = nullptr;
    HWND m_members = nullptr;
    HFONT m_displayFont = nullptr;
    HBITMAP m_background = nullptr;
    HIMAGELIST m_memberImages = nullptr;  // member-hosted rooms: the room's own
    // Server rooms: the owner's avatar picker and the image list it lends.
    LONG_PTR m_avatarPicker = 0;
    HIMAGELIST m_avatarImages = nullptr;
    HWND m_picker = nullptr;
    HWND m_macroList = nullptr;
    HWND m_passwordDialog = nullptr;  // while the room waits for its password

    int m_boardWidth = 0;
    int m_chatWidth = 0;
    int m_memberWidth = 0;
    bool m_boardShown = false;
    bool m_simple = false;
    bool m_timeStamps = false;
    int m_status = 0;
    RECT m_savedNormal = {0, 0, 0, -9999};
    RECT m_savedSimple = {0, 0, 0, -9999};
    std::vector<std::string> m_whisperIds;
    HWND m_webPane = nullptr;  // the owner's web pane over control 52048
    int m_urlWatch = -1;  // the URL watcher's slot
    CRoomStock m_stock;
};

// The window half of the room whose window this is; null for another window.
CRoomWindow* RoomWindow_From(HWND window);
