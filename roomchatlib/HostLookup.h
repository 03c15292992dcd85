// Asynchronous Winsock database requests through the event window; CHost
// looks up the IPv4 addresses of a host name.
#pragma once

#include "SockAddr.h"
#include "WinsockEvents.h"

#include <string>

class ROOMCHATLIB_API CAsyncDB : public CWinsockEventCallback {
public:
    enum STATE { STATE_IDLE = 0, STATE_PENDING = 1, STATE_DONE = 2 };

    CAsyncDB();
    void WinsockEventCallback(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Starts the Winsock request; its task handle, or null when it could not start.
    virtual HANDLE StartWinsockLookup() = 0;
    ~CAsyncDB() override;
    CAsyncDB(const CAsyncDB&) = delete;
    CAsyncDB& operator=(const CAsyncDB&) = delete;

    int StartLookup(CAsyncDBCallback* receiver, int userValue);
    int StopLookup();
    STATE State() const { return m_State; }
    int LastError() const { return m_LastError; }

protected:
    static const int ResultSize = MAXGETHOSTSTRUCT;
    char* m_Result;

private:
    CAsyncDBCallback* m_Receiver;
    int m_UserValue;
    STATE m_State;
    HANDLE m_Task;
    int m_LastError;
};

class ROOMCHATLIB_API CHost : public CAsyncDB {
public:
    CHost();
    CHost(const char* host, CAsyncDBCallback* receiver, int userValue);

    int StartLookup(const char* host, CAsyncDBCallback* receiver, int userValue);
    HANDLE StartWinsockLookup() override;
    CSockAddr FirstAddr(int* found);
    CSockAddr NextAddr(int* found);

private:
    // The address at index in the answer; found 0 past its end.
    CSockAddr AddrAt(int index, int* found) const;

    int m_NextAddr;
    // A copy, so the caller's text need not outlive the request.
    std::string m_Host;
};
