// One outgoing chat connection: resolves the host when needed, connects,
// optionally checks the server's greeting, cuts the byte stream into whole
// messages and reports to one owner window with the PPNOTIFY codes.
#pragma once

#include "HostLookup.h"
#include "LiveFlag.h"
#include "MessageReader.h"
#include "OutQueue.h"
#include "PPNotify.h"
#include "StreamSocket.h"

#include <deque>
#include <string>

class ROOMCHATLIB_API CPPClient : public CAsyncDBCallback, public CStreamCallback {
public:
    enum EVENT { EVENT_START = 0, EVENT_LOOKUP = 1, EVENT_CONNECT = 3 };

    CPPClient(const char* host, u_short port, int ipType, HWND notifyWindow, int notifyMessage,
              HINSTANCE instance, int expectGreeting, void* userData);
    ~CPPClient() override;
    CPPClient(const CPPClient&) = delete;
    CPPClient& operator=(const CPPClient&) = delete;

    // 0 sent, WSAEWOULDBLOCK queued (the buffer comes back with 102), else an
    // error, WSAENOTCONN before the connection is made.
    int SendData(char* buffer, size_t length);
    // Copies the first queued line and its NUL into text and drops it: 1. A
    // line that does not fit in size bytes stays queued and 101 is posted with
    // its length: 0. An empty queue gives the empty text and 1.
    int ReadData(char* text, size_t size);
    // The same without a copy: the first queued line moves into *line, whose
    // old buffer goes back to the reader for a later line.
    int TakeLine(std::string* line);
    int Close();
    // The largest message accepted; a longer one closes the connection (901).
    void SetMaxMessage(size_t limit) { m_Reader.SetLimit(limit); }

    bool IsConnected() const { return m_State == 3 || m_State == 4; }
    const char* GetHost() const { return m_Host.c_str(); }
    u_short GetPort() const { return m_Port; }
    int GetIPType() const { return m_IPType; }
    void SetIPType(int ipType) { m_IPType = ipType; }
    void* GetUserData() const { return m_UserData; }
    void SetUserData(void* userData) { m_UserData = userData; }
    void Enable(int enable) { m_Enabled = enable; }
    int LastError() const { return m_LastError; }
    // The local end of the connection (the relay a member runs knows its
    // owner's own link by it); a Winsock error before the connection exists.
    int GetLocalAddress(CSockAddr* address) { return m_Socket.GetSockName(address); }

    void AsyncDBCallback(int userValue, int error) override;
    void StreamCallback(int userValue, STREAMEVENT event, int error, char* data) override;

private:
    void Event(EVENT event);
    int Start();
    int AwaitLookup();
    int MakeConnection();
    int AwaitConnection();
    int ErrorExit();
    // Receives once and queues every whole line; 0 or a Winsock error, or
    // WSAEMSGSIZE for a message over the cap.
    int ReadPacket(size_t* received = nullptr);
    void CheckConnected();
    void AnnounceLine(bool sent);
    // Drops the first queued line and tells of the next.
    void DropLine();
    void OnRead();
    void OnClosed();
    void Fail();
    // Closes the socket and hands every queued buffer back to the owner.
    void CloseSocket();
    void Post(int code, LPARAM lParam);

    void* m_UserData;
    std::string m_Host;
    u_short m_Port;
    HWND m_NotifyWindow;
    int m_NotifyMessage;
    HINSTANCE m_Instance;
    int m_State;
    EVENT m_CurrentEvent;
    int m_LastError;
    CSockAddr m_Address;
    int m_Dotted;
    CHost m_Lookup;
    CStreamSocket m_Socket;
    std::deque<std::string> m_Lines;
    CMessageReader m_Reader;
    COutQueue m_Sent;
    int m_Enabled;
    int m_IPType;
    int m_ExpectGreeting;
    int m_GreetingPending;
    CLiveFlag m_Live;
};
