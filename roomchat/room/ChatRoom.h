// One open chat room: the records' values, the connections, the member list
// and the member-hosted protocol. Its window's controls are the window
// half's (CRoomView); the room owns the window procedure.
#pragma once

#include "BoardHost.h"
#include "ChatApi.h"
#include "ChatMember.h"
#include "RelayGuard.h"
#include "RoomView.h"
#include "ServerMessages.h"

#include <memory>
#include <string>
#include <vector>

class CPPClient;
class CPPCPParser;
class CPPServer;

// Messages and timers of the room window.
const UINT WM_ROOM_SERVER = 4024;
const UINT WM_ROOM_CLIENT = 4025;
const UINT WM_ROOM_FAIL = 4037;
// The URL watcher's new address, posted; the text stays the watcher's.
const UINT WM_ROOM_URLWATCH = 1224;
const UINT_PTR ROOM_VOTE_TIMER = 11;
// A room on a chat server waits this long for the answer to its entry.
const UINT_PTR ROOM_REPLY_TIMER = 1;

enum RoomType { ROOM_PUBLIC = 0, ROOM_PRIVATE = 1, ROOM_ONETOONE = 2, ROOM_SECRET = 3 };

class CChatRoom : public CBoardHost {
public:
    CChatRoom();
    virtual ~CChatRoom();
    CChatRoom(const CChatRoom&) = delete;
    CChatRoom& operator=(const CChatRoom&) = delete;

    // Filling from the owner's records: false when a text the room keeps is
    // null, the room type is unknown or the room is not member-hosted.
    bool FillFromCreate(const _CHAT_CS* record);
    bool FillFromJoin(const _CHAT_JS* record);
    // Registers the window class (false when it cannot) and creates the
    // window, which owns the room from its first message on: when the
    // creation fails, the room has been deleted and null is returned.
    static bool RegisterRoomClass(HINSTANCE instance);
    static HWND CreateRoomWindow(CChatRoom* room, HINSTANCE instance);
    // The member's own relay server; false when it cannot listen.
    bool MakeServer(const char* localAddress);
    // Takes the own address and port from the relay server.
    bool TakeOwnAddress();
    // Link 1: to the host (a creator: to its own server).
    bool Connect(HINSTANCE instance);
    // Title, layout, shown.
    void FinishWindow();

    // -- What the window half calls ------------------------------------
    // A text to everyone, or to the whisper target when one is chosen.
    int SendChat(const char* text, const RoomFont& font);
    // The whisper list's choice; null or empty: everyone.
    void SetWhisperTarget(const char* userId, const char* nick);
    // The nick dialog's new nick (button 52033).
    int SendNickChange(const char* newNick);
    // The vote request dialog's answer (member menu 40555): the member's
    // row and the reason.
    int SendVoteRequest(int memberIndex, const char* reason);
    // The away button (52012).
    int SendStatus(int status);
    // The room settings button (52034): the options dialog over the room
    // window; sends the change on OK.
    void RunOptionsDialog();
    // The user closes the room (after the window's question): the first
    // time the leave is announced and the window stays until it comes back;
    // a second time the window goes at once.
    void Leave();
    // -- Rooms on a chat server ------------------------------------------
    // Member menu picks: expel a member, name the next host (1 sent, 0 not).
    int SendExpel(int memberIndex);
    int SendHostReserve(int memberIndex);
    // The vote dialog's answer about a member: "agree", "oppose" or
    // "abstention".
    int SendVoteOpinion(const char* expelId, const char* opinion);
    // The nick dialog's new nick, avatar and purpose in a room on a chat
    // server; the room keeps the purpose (the server echoes the others).
    int SendConfig(const char* nick, int avatar, const char* comment);
    // The browser's new address for shared browsing (message 1224 of the
    // URL watcher): sent when the room and the follow mode let it go.
    void SharePage(const char* url);
    // The follow-mode menu's choices (FollowMode) and whether pages shared
    // by others are listed in the display.
    int GetFollowMode() const { return m_FollowMode; }
    void SetFollowMode(int mode) { m_FollowMode = mode; }
    bool ShowsSharedPages() const { return m_ShowSharedPages; }
    void SetShowSharedPages(bool show) { m_ShowSharedPages = show; }
    bool IsBrowsingForced() const { return m_BrowseMode == "wbforce"; }
    // A memo through this room (Chat_SendMessage): 1, or CHAT_ENOMEMOROOM.
    int SendMemo(const ChatMemo& memo);
    bool IsServerHosted() const { return m_P2P == 0; }
    const std::string& GetRoomId() const { return m_RoomId; }
    const std::string& GetCatId() const { return m_CatId; }
    const std::string& GetChannel() const { return m_Channel; }
    const std::string& GetInfoUrl() const { return m_InfoUrl; }
    int GetGrade() const { return m_Grade; }
    // The own purpose and avatar in a room on a chat server.
    const std::string& GetPurpose() const { return m_Comment; }
    int GetAvatar() const { return m_Avatar; }
    const std::string& GetHostAddress() const { return m_HostAddress; }
    int GetHostPort() const { return m_HostPort; }
    // The lobby button (52035): the waiting room opens on this room's
    // server, or the owner is asked for the channel list to open it with.
    void OpenWaitingRoom();

    // The invitation address, CR LF included; empty when it cannot be made.
    std::string GetInviteUrl(bool withLineEnd = true) const;
    // The two title texts and the window caption.
    void GetTitleTexts(std::string* first, std::string* second, std::string* caption) const;
    // Sends a CHATNOTIFY code to the owner (send) or posts it.
    LRESULT NotifyOwner(WPARAM code, LPARAM lParam, bool post);

    int GetMemberCount() const { return static_cast<int>(m_Members.size()); }
    CChatMember* GetMember(int index) const;
    int FindMember(const char* userId) const;
    HWND GetWindow() const { return m_Window; }
    HWND GetOwner() const { return m_Owner; }
    CRoomView* GetView() const { return m_View.get(); }
    bool IsHost() const { return m_HostFlag != 0; }
    bool IsClosing() const { return m_Closing; }
    int GetRoomType() const { return m_RoomType; }
    int GetMaxMembers() const { return m_MaxMembers; }
    int GetIPType() const { return m_IPType; }
    const std::string& GetTitle() const { return m_Title; }
    const std::string& GetUserId() const { return m_UserId; }
    const std::string& GetNick() const { return m_Nick; }
    const std::string& GetBirth() const { return m_Birth; }
    const std::string& GetGender() const { return m_Gender; }
    const std::string& GetServId() const { return m_ServId; }
    const std::string& GetWhisperId() const { return m_WhisperId; }
    bool IsVoting() const { return m_Voting; }

    // -- The whiteboard (RoomBoard.cpp) -------------------------------------
    CBoardDocument* Board() override { return m_Board.get(); }
    std::string BoardUserId() const override { return m_UserId; }
    HWND BoardOwner() const override { return m_Owner; }
    ServerRoomValues BoardValues() const override { return ServerValues(); }
    void SendBoard(std::unique_ptr<CPPCPParser> message) override;

    // -- The window procedure's share -------------------------------------
    static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnServerNotice(WPARAM code, LPARAM lParam);
    void OnClientNotice(WPARAM code, LPARAM lParam);
    void OnVoteTimer();
    void OnReplyTimer();

    // The shared list of queued sends; a buffer leaves it at its write-done.
    static void FreeSentBuffer(char* buffer);
    // A queued send's buffer waits on that list for its write-done.
    static void KeepSentBuffer(char* buffer);

private:
    friend class CRoomProtocolTest;
    friend class ServerRoomTest;

    // -- Rooms on a chat server (ServerRoom.cpp) --------------------------
    ServerRoomValues ServerValues() const;
    // Sends a built message (null: it could not be built); on failure the
    // text is shown when there is one. 1 sent or queued, 0 not.
    int SendServer(std::unique_ptr<CPPCPParser> message, int failureText);
    // The entry: "createjoin" or "joinroom", then the reply timer.
    void SendEntry(std::unique_ptr<CPPCPParser> message);
    void OnServerClientNotice(WPARAM code, LPARAM lParam);
    void OnServerLine(const CPPCPParser& parser);
    bool ServerNotice(const CPPCPParser& parser);
    void ReportCode(const CPPCPParser& parser);
    void StopReplyTimer();
    void AddServerMember(const std::string& userId, const std::string& nick, const std::string& authority,
                         int avatar, const std::string& birth, const std::string& gender, int messenger,
                         int status);
    void OnCreateJoinReply(const CPPCPParser& parser);
    // The dialog that creates a room waits, its OK button off, until it
    // hears once whether the room came up (url) or not (null).
    void TellCreateDialog(const char* url);
    void OnJoinReply(const CPPCPParser& parser);
    void AskPassword();
    void OnServerUserEnter(const CPPCPParser& parser);
    void OnServerUserExit(const CPPCPParser& parser);
    void OnHostChanged(const CPPCPParser& parser);
    void OnHostReserve(const CPPCPParser& parser);
    void OnConfig(const CPPCPParser& parser);
    void OnServerRoomInfo(const CPPCPParser& parser);
    void OnServerVoteRequest(const CPPCPParser& parser);
    void OnServerVoteResult(const CPPCPParser& parser);
    void OnDeleteRoom(const CPPCPParser& parser);
    void OnMemo(const CPPCPParser& parser);
    void OnServerUserStatus(const CPPCPParser& parser);
    void OnPing(const CPPCPParser& parser);
    void OnSharedPage(const CPPCPParser& parser);
    void OnServerMessage(const CPPCPParser& parser, bool whisper);
    void OnBoardMessage(const CPPCPParser& parser);
    // The host hands a newcomer every page and object.
    void SendBoardTo(const std::string& userId);
    // The blank pages of the entry reply.
    void AddBoardPages(int count);
    int SendServerChat(const char* text, const RoomFont& font);
    void LeaveServer();
    void SendServerStatus(int status);
    void RunServerOptions();

    // target -1: the room's link 1; 0 and up: that member of the relay server.
    int SendPpcp(CPPCPParser* parser, int target);
    int SendOrReport(CPPCPParser* parser, int target, int failureText);
    void AddOwnIdentity(CPPCPParser* parser) const;
    void OnLine(const char* line);
    void Report(int textId, UINT icon = MB_ICONERROR);
    void Notice(int textId, const char* arg, COLORREF color);
    void Notice2(int textId, const char* first, const char* second, COLORREF color);
    void Destroy();
    void RefreshTitle();
    void InsertMember(std::unique_ptr<CChatMember> member);
    void InsertMemberAt(size_t index, std::unique_ptr<CChatMember> member);
    void InsertLink(CPPClient* link);
    CPPClient* NewLink(const char* host, u_short port, int ipType);
    void CloseLink(size_t index);
    void FinishVote();

    // Received commands of a member-hosted room.
    void OnMessage(const CPPCPParser& parser, bool whisper);
    void OnUserEnter(const CPPCPParser& parser);
    void OnUserExit(const CPPCPParser& parser);
    void OnUserInfo(const CPPCPParser& parser);
    void OnServerChange(const CPPCPParser& parser);
    void OnChangeNick(const CPPCPParser& parser);
    void OnChangeRoomInfo(const CPPCPParser& parser);
    void OnVoteRequest(const CPPCPParser& parser);
    void OnVoteOpinion(const CPPCPParser& parser);
    void OnVoteResult(const CPPCPParser& parser);
    void OnUserStatus(const CPPCPParser& parser);
    void TakeOverAsHost();
    void SendUserEnter(const char* flag);
    void SendMemberList(int child);

    // Mode and identity.
    int m_P2P = 1;
    int m_IPType = 0;
    int m_Viewers = 0;
    int m_RoomType = ROOM_PUBLIC;
    std::string m_RoomTypeText;
    std::string m_ServId;
    int m_OwnerMessage = 0;
    int m_HostFlag = 0;
    std::string m_Title;
    std::string m_UserId;
    std::string m_Nick;
    std::string m_Password;
    std::string m_RoomId;
    int m_MaxMembers = 0;
    int m_ViewMaxMembers = 0;
    int m_Avatar = 0;
    std::string m_BrowseMode = "wbfree";
    int m_FollowMode = 0;
    bool m_ShowSharedPages = false;
    std::string m_OwnAddress;
    std::string m_OwnPort;
    std::string m_HostAddress;
    u_short m_HostPort = 0;
    std::string m_WhisperId;
    std::string m_WhisperNick;

    // The vote: members that vote, opinions and yes votes so far.
    bool m_Voting = false;
    int m_VoteMembers = 0;
    int m_Opinions = 0;
    int m_YesVotes = 0;
    std::string m_VoteExpel[4];
    int m_VoteTimeout = 15000;

    // The member list arrives once; a second one is a forgery.
    bool m_HaveMemberList = false;
    bool m_Closing = false;
    bool m_Destroyed = false;
    // Notices being handled (a vote dialog may be open inside one); the
    // window goes only when none is.
    int m_Busy = 0;
    bool m_DestroyPending = false;
    bool m_VoteFinished = false;
    bool m_WhisperTold = false;

    CPPServer* m_Server = nullptr;
    CRelayGuard m_Guard;
    std::vector<CPPClient*> m_Links;
    std::vector<std::unique_ptr<CChatMember>> m_Members;

    // Rooms on a chat server: the user's profile and the channel.
    std::string m_CatId, m_Channel, m_Name, m_Birth, m_Gender, m_Zone, m_Job, m_InfoUrl, m_Comment;
    int m_Grade = 0;
    int m_ChatGrade = 0;
    bool m_Invited = false;  // the join record's third field: entered from an invitation
    bool m_ReplyPending = false;
    std::string m_LastUrl;

    HWND m_Window = nullptr;
    HWND m_Owner = nullptr;
    HWND m_CreateDialog = nullptr;
    std::unique_ptr<CRoomView> m_View;
    std::unique_ptr<CBoardDocument> m_Board;
    std::vector<std::string> m_BoardFiles;  // downloaded backgrounds, removed with the room
};
