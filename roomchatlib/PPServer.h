// The relay server a member runs for a room it hosts: it greets every
// connection with "success" or "failure" and relays every whole message that
// a member sends to all members, the sender included.
#pragma once

#include "LaterStep.h"
#include "LiveFlag.h"
#include "MessageReader.h"
#include "OutQueue.h"
#include "PPNotify.h"
#include "StreamSocket.h"

#include <memory>
#include <string>
#include <vector>

class CFanOut;
class CPPServer;
class CPPServerChild;
struct FANOUT_TARGET;

// Where one relay round's time went, in performance-counter ticks.
struct RELAY_ROUND {
    LONGLONG NoticeAt;  // the read notice that began the round
    LONGLONG ReadAt;    // its read done
    LONGLONG SendAt;    // the sends begun
    // The members the helpers sent to, each with who sent it and when it
    // was done; null when the round went from this thread alone.
    const FANOUT_TARGET* Helped;
    size_t HelpedCount;
};

// Hears of every round that a read began, for a benchmark. Called during
// the relay: it must not call the server.
class ROOMCHATLIB_API CRelayWatch {
public:
    virtual ~CRelayWatch() = default;
    virtual void OnRound(const RELAY_ROUND& round) = 0;
};

// Decides, for every whole message a member sent, whether it is relayed to
// the members. Called during the read, before the relay; it must not close
// or destroy the server.
class ROOMCHATLIB_API CRelayFilter {
public:
    virtual ~CRelayFilter() = default;
    virtual bool AllowRelay(CPPServerChild* from, const std::string& message) = 0;
};

// One accepted connection.
class ROOMCHATLIB_API CPPServerChild : public CStreamCallback {
public:
    explicit CPPServerChild(CPPServer* server);
    ~CPPServerChild() override;
    CPPServerChild(const CPPServerChild&) = delete;
    CPPServerChild& operator=(const CPPServerChild&) = delete;

    void StreamCallback(int userValue, STREAMEVENT event, int error, char* data) override;
    // -1 for an empty buffer or without a socket, else the socket's Send.
    int SendData(char* buffer, size_t length);
    // One receive of at most *size bytes: 1 (with *size the count, 0 when
    // nothing was there), or 0 for an error.
    int ReadData(char* buffer, size_t* size);
    // text holds at least 16 bytes; the empty text when it cannot be read.
    int GetRemoteIPAddress(char* text);
    const CSockAddr& GetPeerAddr() const { return m_Peer; }
    // Bytes of this member's sends that wait in its queue.
    size_t GetQueuedBytes() const { return m_Sent.QueuedBytes(); }
    // A value of the owner's, for example the member this connection carries.
    void* GetUserData() const { return m_UserData; }
    void SetUserData(void* userData) { m_UserData = userData; }
    int LastError() const { return m_LastError; }

private:
    friend class CPPServer;

    // Sends and remembers a queued buffer until its write-done.
    int Enqueue(char* buffer, size_t length, bool owners, std::shared_ptr<const std::string> hold);
    // Enqueue for a relayed buffer that the server's helpers sent.
    int TakeOverSend(char* buffer, size_t length, size_t sent, int error, std::shared_ptr<const std::string> hold);

    int m_LastError;
    CPPServer* m_Server;
    CSockAddr m_Peer;
    CStreamSocket* m_Socket;
    CMessageReader m_Reader;
    COutQueue m_Sent;
    void* m_UserData;
    bool m_Member;  // greeted "success"
    bool m_Gone;    // removed; no event of it is handled any more
};

class ROOMCHATLIB_API CPPServer : public CStreamCallback {
public:
    CPPServer(HWND notifyWindow, int notifyMessage, int maxMember);
    ~CPPServer() override;
    CPPServer(const CPPServer&) = delete;
    CPPServer& operator=(const CPPServer&) = delete;

    void SetMaxMember(int maxMember) { m_MaxMember = maxMember; }
    // Null relays everything. The filter stays the caller's.
    void SetRelayFilter(CRelayFilter* filter) { m_Filter = filter; }
    // Bytes a member may have waiting before it is dropped as too slow.
    void SetQueueLimit(size_t limit) { m_QueueLimit = limit; }
    // A relay to at least fromMembers members that can take it at once
    // goes out from this thread and helpers threads together; 0 helpers
    // sends from this thread only.
    void SetSendHelpers(int helpers, size_t fromMembers);
    // Null watches nothing. The watch stays the caller's.
    void SetRelayWatch(CRelayWatch* watch) { m_Watch = watch; }
    int SetLocalIPAddress(const char* text);
    // text holds size bytes (21 hold any answer).
    int GetIPAddressAndPort(char* text, size_t size, u_short* port);
    // To the member at the 1-based position: -1 when there is none or the
    // buffer is empty; 0 sent; WSAEWOULDBLOCK queued (205 hands it back);
    // otherwise the member has been dropped (901) and the error is returned.
    int SendData(int index, char* buffer, size_t length);
    int Close();
    int NotifyMessage(int code, CPPServerChild* child);
    CPPServerChild* GetServerChild(int index) const;
    int GetMemberCount() const { return static_cast<int>(m_Children.size()); }
    int LastError() const { return m_LastError; }

    void StreamCallback(int userValue, STREAMEVENT event, int error, char* data) override;
    void ChildCallback(STREAMEVENT event, int error, char* data, CPPServerChild* child);
    int OnAccept();
    int OnClose() { return 1; }
    // Reads what the member sent and gathers every whole message for the
    // relay; 0 when nothing more waits to be read.
    int SendDataToChildList(CPPServerChild* child);

private:
    class CCallScope;

    // Adds a member's whole messages to those gathered; they are relayed
    // when the next would pass one batch, else once the socket notices
    // queued now are handled. False when the owner destroyed the server.
    bool Gather(const std::string& messages);
    // Relays what has been gathered (nothing when nothing waits); false when
    // the owner destroyed the server meanwhile.
    bool FlushRelay();
    void Relay(const std::shared_ptr<const std::string>& message);
    // Reports the member with code and takes it out; false when the owner
    // destroyed the server meanwhile.
    bool DropMember(CPPServerChild* child, int code);
    // Closes the connection, hands queued owner buffers back and buries it.
    void Bury(CPPServerChild* child);
    void FlushGraveyard();
    void OnChildWritten(int error, char* data, CPPServerChild* child);

    HWND m_NotifyWindow;
    int m_NotifyMessage;
    int m_MaxMember;
    int m_LastError;
    CSockAddr m_ListenAddress;
    CStreamSocket m_Listen;
    std::vector<CPPServerChild*> m_Children;
    // Connections greeted "failure", kept only until the greeting has gone.
    std::vector<CPPServerChild*> m_Refused;
    // Removed connections, freed once no call of theirs is on the stack.
    std::vector<CPPServerChild*> m_Graveyard;
    int m_Depth;
    size_t m_QueueLimit;
    CRelayFilter* m_Filter;
    int m_SendHelpers;
    size_t m_HelpFrom;
    std::unique_ptr<CFanOut> m_FanOut;  // made on the first round it helps
    CRelayWatch* m_Watch;
    LONGLONG m_NoticeAt;  // of the round being gathered, when watched
    LONGLONG m_ReadAt;
    // Whole messages read from members and not yet relayed: the reads of
    // every member with something to say are relayed together, so that a
    // member gets one send per round of reads instead of one per sender.
    std::string m_Gathered;
    CLaterStep m_Later;  // relays what was gathered
    char m_Success[10];
    char m_Failure[10];
    char m_LocalIP[21];
    CLiveFlag m_Live;
};
