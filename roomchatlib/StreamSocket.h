// A non-blocking TCP socket driven by the event window: Winsock's FD_ events
// become stream events, and sends that cannot finish at once wait in a queue
// that drains, in order, when the socket is writable again.
#pragma once

#include "LiveFlag.h"
#include "SockAddr.h"
#include "WinsockEvents.h"

#include <deque>

class ROOMCHATLIB_API CStreamSocket : public CWinsockEventCallback {
public:
    enum STATE { STATE_CLOSED = 0, STATE_CONNECTING = 1, STATE_CONNECTED = 2, STATE_LISTENING = 3 };

    CStreamSocket();
    void WinsockEventCallback(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    ~CStreamSocket() override;
    CStreamSocket(const CStreamSocket&) = delete;
    CStreamSocket& operator=(const CStreamSocket&) = delete;

    int Open();
    int Bind(const CSockAddr& address);
    int GetSockOpt(int level, int option, char* value, int* length);
    int SetSockOpt(int level, int option, const char* value, int length);
    int IoctlSocket(long command, u_long* argument);
    int Connect(const CSockAddr& address);
    int Listen(const CSockAddr& address, int backlog);
    CStreamSocket* Accept(CStreamCallback* receiver, int userValue, CSockAddr* peer);
    // 0 all sent, WSAEWOULDBLOCK the rest is queued (the buffer stays with the
    // socket until its write-done event), or an error with nothing queued.
    int Send(char* buffer, size_t length, int flags);
    // True when a send now would go straight to the system: connected, and
    // nothing queued that it would have to wait behind.
    bool CanSendNow() const { return m_State == STATE_CONNECTED && m_Pending.empty(); }
    // Takes over a send of buffer that another thread made on this socket
    // while it could send now: with WSAEWOULDBLOCK what did not go is queued
    // as Send queues it. Returns error, as Send would have.
    int TakeOverSend(char* buffer, size_t length, size_t sent, int error);
    // One recv of at most *size bytes; *size becomes the count read.
    int Receive(char* buffer, size_t* size, int flags);
    int Close();
    int GetPeerName(CSockAddr* address);
    int GetSockName(CSockAddr* address);
    // text holds at least 16 bytes.
    int GetRemoteIPAddress(char* text);

    void SetCallback(CStreamCallback* receiver, int userValue);
    bool IsEmpty() const { return m_Pending.empty(); }
    int LastError() const { return m_LastError; }
    int GetState() const { return m_State; }
    SOCKET GetSocket() const { return m_Socket; }

private:
    struct PendingSend {
        char* Start;
        char* Position;
        size_t Remaining;
    };

    CStreamSocket(SOCKET socket, CStreamCallback* receiver, int userValue);
    int Result(int error);
    int SelectEvents(long events);
    // Sends the rest of one buffer; 0 or the error that stopped it.
    int SendRest(PendingSend* entry, int flags);
    void DrainQueue();
    bool IsStale(int event, int error);
    void AddTail(char* start, char* position, size_t remaining);
    void DeleteHead();

    SOCKET m_Socket;
    int m_LastError;
    CStreamCallback* m_Receiver;
    int m_UserValue;
    int m_State;
    std::deque<PendingSend> m_Pending;
    CLiveFlag m_Live;
};
