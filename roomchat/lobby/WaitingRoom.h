// The waiting room: the lobby of a chat channel. One object per process;
// it keeps one connection per channel the user opened, talks to the chat
// server over the current one, and shows the rooms, their members and the
// users waiting in its window.
#pragma once

#include "ChatApi.h"
#include "LobbyList.h"
#include "LobbyMessages.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

class CPPClient;

// Child controls of the waiting-room window.
enum WaitingControl {
    kWaitWebPane = 51000,
    kWaitChannelLabel = 51001,
    kWaitCountLabel = 51002,
    kWaitCreate = 51003,
    kWaitEnter = 51004,
    kWaitRefresh = 51005,
    kWaitFindUsers = 51006,
    kWaitOptions = 51007,
    kWaitHelp = 51008,
    kWaitClose = 51009,
    kWaitRooms = 51010,
    kWaitMembers = 51011,
    kWaitLobby = 51012,
    kWaitChannelBox = 51015,
    kWaitCaptionClose = 51017,
    kWaitCaptionMinimize = 51018,
    kWaitPolicy = 51019
};

// The channel a connection belongs to.
struct WaitingChannel {
    LobbyValues Values;  // servid, catid, channel name, nick, server
    std::string ListUrl;
    int Grade = 5;
};

// The channels of one service (Chat_SetChannelInfo).
struct WaitingChannelList {
    std::string ServId;
    std::string ListUrl;
    struct Entry {
        std::string CatId, Server, Channel, Nick;
        int Port = 0;
        int Grade = 5;
    };
    std::vector<Entry> Channels;
};

class CWaitingRoom {
public:
    CWaitingRoom();
    ~CWaitingRoom();
    CWaitingRoom(const CWaitingRoom&) = delete;
    CWaitingRoom& operator=(const CWaitingRoom&) = delete;

    // The own profile and the window (hidden): false when the window
    // cannot be made.
    bool Init(HWND owner, int ownerMessage, const char* userId, const char* name, const char* birth,
              const char* gender, const char* zone, const char* job, int ipType);
    // Chat_OpenWaitingRoom: 0 while a check is pending, else 1.
    int Open(const char* server, int port, const char* servId, const char* catId, const char* channel,
             const char* nick, const char* listUrl, int grade, bool fromRoom);
    // Chat_CloseWaitingRoom: true when no connection remains.
    bool Close();
    void AddChannelList(const _CHANNELINFO& info);
    // The channel list of a service, or null.
    const WaitingChannelList* FindChannelList(const std::string& servId) const;
    // A memo through the lobby: 1, or CHAT_ENOMEMOROOM.
    int SendMemo(const ChatMemo& memo);
    // A room on a chat server closed.
    void RoomClosed(const std::string& servId, const std::string& catId);

    bool IsShown() const { return m_Shown; }
    bool HasConnections() const { return !m_Links.empty(); }
    // A connection to that channel is open.
    bool HoldsChannel(const std::string& servId, const std::string& catId) const
    {
        return FindLink(servId, catId) >= 0;
    }
    HWND GetWindow() const { return m_Window; }
    const WaitingChannel& Current() const { return m_Channel; }
    const LobbyLists& Lists() const { return m_Lists; }
    const std::string& GetNick() const { return m_Channel.Values.Nick; }

    // -- The window (WaitingWindow.cpp) -----------------------------------
    static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Link {
        CPPClient* Client = nullptr;
        WaitingChannel Channel;
    };

    // Protocol.
    int SendLobby(std::unique_ptr<CPPCPParser> message, CPPClient* on = nullptr);
    void OnLinkNotice(WPARAM code, LPARAM lParam);
    void OnLine(const CPPCPParser& message);
    bool Notice(const CPPCPParser& message);
    void ReportCode(const CPPCPParser& message);
    void StartTimer(int which);
    void StopTimer();
    void OnReplyTimer();
    void OnStandbyReply(const CPPCPParser& message, bool readLists);
    void OnCreateStandby(const CPPCPParser& message);
    void OnKavoCheck(const CPPCPParser& message);
    void OnWhichStandby(const CPPCPParser& message);
    void OnWhichChat(const CPPCPParser& message);
    void OnMemo(const CPPCPParser& message);
    void ReadLists(const CPPCPParser& message, bool appendOwn);
    // The own user's lobby entry, its texts in the lists' store.
    LobbyMember OwnEntry();
    void Leave(bool sayGoodbye);
    void Connect(const WaitingChannel& channel);
    void Finish();
    int FindLink(const std::string& servId, const std::string& catId) const;
    CPPClient* CurrentClient() const;
    void DropLink(size_t index);
    bool RoomOpenFor(const std::string& servId, const std::string& catId) const;
    void Report(int textId);

    // Rooms.
    void CreateRoom(const std::string& host, int port);
    void EnterSelectedRoom();

    // Window.
    bool CreateControls();
    void Layout();
    void SetUpColumns();
    void FillLists();
    // What the user chose in the room and lobby lists, by id, so that
    // lists read again (a refresh, or the server's news of who came and
    // went) keep it.
    struct ListChoice {
        std::string RoomId;
        std::string LobbyUserId;
    };
    ListChoice TakeChoice() const;
    void RestoreChoice(const ListChoice& choice);
    void ShowMembers(int room);
    void FillChannelBox();
    void OnChannelChosen();
    void ShowCount(int count);
    void ShowChannelName();
    void OnCommand(int id, int code);
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW* draw);
    void OnDrawItem(const DRAWITEMSTRUCT* item);
    void OnDestroy();
    // The owner's avatar list for the members list (CHATNOTIFY 1522).
    void AskAvatars();

    // Profile.
    LobbyValues m_Own;
    int m_IPType = 0;
    HWND m_Owner = nullptr;
    int m_OwnerMessage = 0;

    WaitingChannel m_Channel;
    std::vector<Link> m_Links;
    int m_Current = -1;
    LobbyLists m_Lists;
    // The last line read, kept for the next: the lists come again whenever
    // someone comes or goes, megabytes each in a full channel, and fresh
    // memory costs more than reading them.
    std::string m_Line;
    std::vector<WaitingChannelList> m_ChannelLists;
    int m_ShownRoom = -1;
    bool m_CheckPending = false;
    bool m_FromRoom = false;
    bool m_Shown = false;
    bool m_TimerRunning = false;

    HWND m_Window = nullptr;
    HFONT m_Font = nullptr;
    HWND m_Pane = nullptr;
    // The owner's avatar picker, and its image list lent until the window
    // goes; the picker is handed back, the list goes with it.
    LONG_PTR m_AvatarPicker = 0;
    HIMAGELIST m_Avatars = nullptr;
};

// The one waiting room, or null.
CWaitingRoom* WaitingRoom_Get();
