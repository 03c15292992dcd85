// The one hidden event window of the process, the registry that maps socket
// and lookup handles to their waiting objects, and the library's callback
// interfaces. Everything runs on the thread that created the window.
#pragma once

#include "RoomChatLibApi.h"

#include <winsock2.h>
#include <windows.h>

// Messages of the event window: lookups finish with 1024-1029, sockets with
// 1030; 1031 is work an object put off until the notices queued before it.
const UINT WSC_MSG_TASK_FIRST = WM_USER;
const UINT WSC_MSG_TASK_LAST = WM_USER + 5;
const UINT WSC_MSG_HOSTLOOKUP = WM_USER + 1;
const UINT WSC_MSG_SOCKET = WM_USER + 6;
const UINT WSC_MSG_LATER = WM_USER + 7;

// Registry kinds.
const int WSC_KIND_TASK = 0;
const int WSC_KIND_SOCKET = 1;
const int WSC_KIND_LATER = 2;

ROOMCHATLIB_API int WSCCreateEventWindow(HINSTANCE instance, HINSTANCE previous);
ROOMCHATLIB_API HWND WSCGetEventWindow();
ROOMCHATLIB_API LRESULT CALLBACK WSCEventWindowProc(HWND window, UINT message, WPARAM wParam,
                                                     LPARAM lParam);

class ROOMCHATLIB_API CWinsockEventCallback {
public:
    virtual void WinsockEventCallback(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual ~CWinsockEventCallback() = default;

protected:
    void Register(UINT_PTR handle, int kind);
    void Deregister(UINT_PTR handle, int kind);
    HWND GetEventWindow() const { return WSCGetEventWindow(); }
};

class ROOMCHATLIB_API CAsyncDBCallback {
public:
    virtual void AsyncDBCallback(int userValue, int error) = 0;
    virtual ~CAsyncDBCallback() = default;
};

class ROOMCHATLIB_API CStreamCallback {
public:
    enum STREAMEVENT {
        SE_CONNECT = 0,
        SE_ACCEPT = 1,
        SE_READ = 2,
        SE_WRITE = 3,
        SE_CLOSE = 4
    };
    // data is the start of a finished send for SE_WRITE, else null.
    virtual void StreamCallback(int userValue, STREAMEVENT event, int error, char* data) = 0;
    virtual ~CStreamCallback() = default;
};

// Optional Winsock start-up for programs that do not start it themselves.
class ROOMCHATLIB_API CWinsock {
public:
    CWinsock(WORD requested, WORD minimum);
    ~CWinsock();
    CWinsock(const CWinsock&) = delete;
    CWinsock& operator=(const CWinsock&) = delete;

    int LastError() const { return m_LastError; }
    const WSADATA* GetWSAData() const { return &m_Data; }

private:
    WSADATA m_Data;
    int m_LastError;
    int m_Started;
};

// Debug texts of the library go to the debugger and nowhere else.
void WSC_DebugText(const char* format, ...);
