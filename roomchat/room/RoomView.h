// The meeting point of the room object (roomchat/room) and its window
// (roomchat/ui).
//
// The room owns the window class "RCChatWindowClass" and its procedure
// Room_WndProc: it handles the network notices (4024, 4025), the vote timer
// and the creation and final destruction itself, and hands every other
// message to the window half through CRoomView::WndProc. The window half
// makes its controls in RoomView_Create and shows what the room tells it
// through the functions below. The member list's model is the room's
// (CChatRoom::GetMember); the window draws rows from it.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <string>

#include "RoomPassword.h"

class CChatRoom;

// The font a text is sent or shown with: face, size in points, colour,
// effects (bit value 1 bold, 2 italic).
struct RoomFont {
    const char* Face;
    int Size;
    COLORREF Color;
    int Style;
};

class CRoomView {
public:
    virtual ~CRoomView() = default;
    // Every message of the room window but those the room handles itself.
    virtual LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // A notice: bold, 10 points, in the colour, then a line break.
    virtual void ShowNotice(const char* text, COLORREF color) = 0;
    // A chat line: the nick and ": " bold in the font's colour at 10 points,
    // the time stamp when the room shows them, then the text in the font.
    // whisper: 1 when the line was whispered to or by this member.
    virtual void ShowChatLine(const char* nick, const char* text, const RoomFont& font,
                              int whisper) = 0;
    // A page another member shared: nick and address in plain black, then
    // the chat sound and trimming.
    virtual void ShowSharedPage(const char* nick, const char* url) = 0;
    // The member rows changed (added, removed, renamed, status, authority).
    virtual void MembersChanged() = 0;
    // The title texts or the member count changed (CChatRoom::GetTitleTexts).
    virtual void TitleChanged() = 0;
    // This member became the host: the host-only control is shown.
    virtual void HostChanged() = 0;
    // The vote question (modal): 1 when the user votes yes.
    virtual int AskVote(const char* requesterNick, const char* expelNick, const char* reason) = 0;
    // The vote result dialog (modal).
    virtual void ShowVoteResult(int yesCount, int noCount, const char* nick, int expelled) = 0;
    // The password dialog of a private room on a chat server (modal): each
    // password the user confirms goes to send, and the dialog waits,
    // disabled, up to timeoutMs for PasswordAnswered. One of PasswordOutcome.
    virtual int AskPassword(const PasswordSender& send, int timeoutMs) = 0;
    // The server's answer to the last password, or the room closing
    // (PasswordReply); false when no password dialog is open.
    virtual bool PasswordAnswered(int reply) = 0;
    // A protocol line to the chat log, without its CR LF: sent (1) on the
    // room's own connection or received (0) on it.
    virtual void LogLine(const char* line, int sent) = 0;
    // A dialog of the room takes the skin's look when it opens, and its
    // owner-drawn buttons are drawn from the skin (false: not one of them).
    virtual void SkinDialog(HWND dialog) = 0;
    virtual bool DrawDialogItem(LPARAM item) = 0;
};

// Made by the window half while the room window is being created (at
// WM_CREATE, after the room knows its window): the controls exist when it
// returns. Null fails the creation. The room deletes the view after the
// view's WM_DESTROY.
CRoomView* RoomView_Create(CChatRoom* room, HWND window);

// Library attach and detach of the window half (palette, chat settings,
// common controls); false fails the attach.
bool RoomUi_Attach(HINSTANCE library);
void RoomUi_Detach();
