// The stand-in's chat server: the waiting room of each chat channel, the
// rooms on it and the routing of every message between their members. It
// sees whole messages arrive on numbered links and hands its messages to an
// output; sockets are the caller's. Pure computation.
#pragma once

#include "ChatPlace.h"
#include "ChatWire.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct CChatChannelSetup {
    std::string ServId;
    std::string CatId;
    std::string Name;
};

struct CChatSettings {
    // Where rooms are hosted: told to clients of channels other than "KV".
    std::string HostText = "127.0.0.1";
    int Port = 0;
    // A member that has not answered the previous "ping" by the next round
    // is dropped; 0 sends no "ping".
    long long PingPeriodMs = 30000;
    // A vote ends without the missing opinions after this long.
    long long VoteTimeoutMs = 30000;
    // Wrong passwords one connection may try for one room.
    int PasswordTries = 5;
    int RoomMemberMax = 100;
    size_t LobbyMax = 1000;
    size_t RoomsPerChannelMax = 200;
};

// Where the server's messages go. Send and Close never call back into the
// server: a link that fails is reported later through OnClosed.
class CChatOutput {
public:
    virtual ~CChatOutput() = default;
    virtual void Send(int link, const ChatText& message) = 0;
    // Ends the link once what was sent to it has gone; the server has
    // already forgotten it.
    virtual void Close(int link) = 0;
    // One line of the record of served requests: commands, ids and rooms,
    // never a password or what members say.
    virtual void Log(const std::string& line) = 0;
};

class CChatServer {
public:
    CChatServer(const CChatSettings& settings, const std::vector<CChatChannelSetup>& channels, CChatOutput* output);
    ~CChatServer();
    CChatServer(const CChatServer&) = delete;
    CChatServer& operator=(const CChatServer&) = delete;

    void OnOpen(int link);
    // One whole message as it arrived, CR LF included.
    void OnMessage(int link, const std::string& message);
    void OnClosed(int link);
    // Runs the clock: "ping" rounds and vote time-outs.
    void OnTick(long long nowMs);

    // Counts for tests and benches.
    size_t RoomCount() const;
    size_t LobbyCount(const std::string& kavoid) const;
    // Every user in a room or a waiting room, by channel, rooms in order of
    // creation and members in order of entry, then the waiting users.
    std::vector<CChatPlace> Places() const;

    struct CUserProfile {
        std::string UserId, Nick, Name, Birth, Gender, Zone, Job, ClientInfo, Comment;
        int Ava = 0;
    };
    struct CMember {
        CUserProfile User;
        std::string Authority;  // "host" or "guest"
        int Status = 0;
        bool ReservedHost = false;
        bool AwaitingPing = false;
        int Link = 0;
    };
    struct CVote {
        bool Running = false;
        std::string ExpelId, ExpelNick;
        std::set<std::string> Voters;  // members when it began, still there
        std::set<std::string> Answered;
        std::set<std::string> Agreed;
        long long EndsAt = 0;
    };
    struct CRoom {
        std::string RoomId, Title, Type, Wwfset, Password;
        int MaxMembers = 0;
        int ChatGrade = 0;
        int ExtraPages = 0;  // whiteboard pages beyond the first
        std::vector<CMember> Members;  // in order of entry
        std::set<std::string> Expelled;
        CVote Vote;
    };
    struct CWaiting {
        CUserProfile User;
        int Link = 0;
    };
    struct CChannel {
        CChatChannelSetup Setup;
        std::string Kavoid;
        bool Kv = false;
        std::vector<CWaiting> Lobby;
        std::vector<std::unique_ptr<CRoom>> Rooms;  // in order of creation
    };
    // What one connection is tied to: the first user id and channel it
    // names, and the room it entered.
    struct CLink {
        std::string UserId;
        std::string Kavoid;
        std::string RoomId;
        std::string AskedRoomId;  // the room that asked it for the password
        int WrongPasswords = 0;
    };

private:
    struct CCall;
    typedef void (CChatServer::*HANDLER)(CCall& call);
    struct CRoute {
        const char* Command;
        HANDLER Handler;
        bool InRoom;  // needs the room the link entered
    };
    static const CRoute kRoutes[];

    // Links and identity.
    bool TieLink(CCall& call);
    void Refuse(int link, const std::string& why);
    void Notice(int link, const char* result, const std::string& reason);
    void Send(int link, const ChatText& message);
    void SendToRoom(const CRoom& room, const ChatText& message, int exceptLink = 0);
    // A line of the record about the call's sender, and any line: ids come
    // from the network, so no byte of theirs may start a line of its own.
    void Log(const std::string& what, const CCall& call);
    void Record(const std::string& line);

    CChannel* FindChannel(const std::string& kavoid);
    CRoom* FindRoom(CChannel* channel, const std::string& roomId);
    static CMember* FindMember(CRoom* room, const std::string& userId);
    static CUserProfile ReadProfile(const CPPCPParser& message);

    // The waiting room.
    void OnKavoCheck(CCall& call);
    void OnCreateStandby(CCall& call);
    void OnJoinStandby(CCall& call);
    void OnRoomList(CCall& call);
    void OnWhichChat(CCall& call);
    void OnStandbyExit(CCall& call);
    // 0 when the user may wait in the channel, else the failure code.
    int EnterLobby(CCall& call);
    void LeaveLobby(CChannel* channel, int link);
    void AddLists(CWireMessage* reply, const CChannel& channel) const;
    // The others waiting in the channel see who came and went at once: the
    // lists again, as "roomlistres".
    void PushLists(const CChannel& channel, int except);

    // Entering and leaving rooms.
    void OnCreateJoin(CCall& call);
    void OnJoinRoom(CCall& call);
    void OnSendPasswd(CCall& call);
    void OnUserExit(CCall& call);
    void Enter(CCall& call, CRoom* room);
    void JoinFailed(int link, const char* result, int code);
    // kind: what the others are told ("userexit"), or null to tell nobody.
    void RemoveMember(CChannel* channel, CRoom* room, const std::string& userId, const char* kind);
    void HandOverHost(CChannel* channel, CRoom* room);
    void DeleteRoom(CChannel* channel, CRoom* room);

    // Talk and member state.
    void OnRoomMessage(CCall& call);
    void OnRoomMessageTo(CCall& call);
    void OnWwfMsg(CCall& call);
    void OnConfig(CCall& call);
    void OnUserStatus(CCall& call);
    void OnPing(CCall& call);
    void OnMemo(CCall& call);
    void OnWbMsg(CCall& call);

    // The host's commands and votes.
    bool HostOnly(CCall& call);
    void OnExpel(CCall& call);
    void OnChangeRoomInfo(CCall& call);
    void OnHostReserve(CCall& call);
    void OnDeleteRoom(CCall& call);
    void OnVoteReq(CCall& call);
    void OnVoteOpinion(CCall& call);
    void EndVoteIfDone(CChannel* channel, CRoom* room, bool timeUp);

    CChatSettings m_Settings;
    CChatOutput* m_Output;
    std::vector<std::unique_ptr<CChannel>> m_Channels;
    std::map<int, CLink> m_Links;
    long long m_Now = 0;
    long long m_NextPing = 0;
    unsigned m_NextRoomId = 1;
};
