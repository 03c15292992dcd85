#include "SocketNotices.h"

#include <algorithm>
#include <mutex>

namespace {

const char kWindowClass[] = "QuillPeerNotices";
const UINT kDoneMessage = WM_APP + 100;
// Long enough for the UI thread to take what waits before the next batch,
// far shorter than the shortest timer it could set itself (10 ms).
const DWORD kYieldMs = 1;

std::mutex g_Lock;
std::vector<CSocketNotice> g_Ready;  // under g_Lock
bool g_Announced;                // a batch is posted and not yet done
HWND g_Target;
UINT g_BatchMessage;
UINT g_Message;
HWND g_Window;
// A plain thread handle: a program may end without stopping the server.
HANDLE g_Thread;

void AnnounceLocked()
{
    if (!g_Announced && !g_Ready.empty()) {
        g_Announced = true;
        PostMessageA(g_Target, g_BatchMessage, 0, 0);
    }
}

LRESULT CALLBACK NoticeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == g_Message) {
        std::lock_guard<std::mutex> hold(g_Lock);
        const uintptr_t socket = static_cast<uintptr_t>(wParam);
        const long events = LOWORD(lParam);
        auto known = std::find_if(g_Ready.begin(), g_Ready.end(),
                                  [socket](const CSocketNotice& n) { return n.Socket == socket; });
        if (known == g_Ready.end())
            g_Ready.push_back({socket, events});
        else
            known->Events |= events;
        AnnounceLocked();
        return 0;
    }
    if (message == kDoneMessage) {
        Sleep(kYieldMs);
        std::lock_guard<std::mutex> hold(g_Lock);
        g_Announced = false;
        AnnounceLocked();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

DWORD WINAPI Run(void* parameter)
{
    HANDLE started = static_cast<HANDLE>(parameter);
    static bool registered = false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!registered) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = NoticeProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kWindowClass;
        registered = RegisterClassA(&windowClass) != 0;
    }
    g_Window = CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    SetEvent(started);
    if (!g_Window)
        return 0;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    DestroyWindow(g_Window);
    return 0;
}

}  // namespace

bool SocketNotices_Start(HWND target, UINT batchMessage, UINT message, HWND* noticeWindow)
{
    SocketNotices_Stop();
    g_Target = target;
    g_BatchMessage = batchMessage;
    g_Message = message;
    g_Announced = false;
    g_Ready.clear();
    HANDLE started = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!started)
        return false;
    g_Thread = CreateThread(nullptr, 0, Run, started, 0, nullptr);
    if (g_Thread)
        WaitForSingleObject(started, INFINITE);
    CloseHandle(started);
    if (!g_Window) {
        SocketNotices_Stop();
        return false;
    }
    *noticeWindow = g_Window;
    return true;
}

void SocketNotices_Take(std::vector<CSocketNotice>* notices)
{
    std::lock_guard<std::mutex> hold(g_Lock);
    notices->swap(g_Ready);
    g_Ready.clear();
}

void SocketNotices_PutBack(const std::vector<CSocketNotice>& unserved, const std::vector<CSocketNotice>& again)
{
    std::lock_guard<std::mutex> hold(g_Lock);
    std::vector<CSocketNotice> ready = unserved;
    auto add = [&ready](const CSocketNotice& later) {
        auto known = std::find_if(ready.begin(), ready.end(),
                                  [&later](const CSocketNotice& n) { return n.Socket == later.Socket; });
        if (known == ready.end())
            ready.push_back(later);
        else
            known->Events |= later.Events;
    };
    for (const CSocketNotice& later : g_Ready)
        add(later);
    for (const CSocketNotice& later : again)
        add(later);
    g_Ready.swap(ready);
}

void SocketNotices_Done()
{
    {
        std::lock_guard<std::mutex> hold(g_Lock);
        // Nothing waits: the next notice announces itself. Every message
        // and queue query is a call to the Wine server, dear per request.
        if (g_Ready.empty()) {
            g_Announced = false;
            return;
        }
    }
    if (!HIWORD(GetQueueStatus(QS_INPUT | QS_PAINT | QS_TIMER))) {
        std::lock_guard<std::mutex> hold(g_Lock);
        g_Announced = false;
        AnnounceLocked();
        return;
    }
    // The notice thread posts the next batch a moment later: by then this
    // thread is usually back in its message loop and has taken its input.
    if (g_Window)
        PostMessageA(g_Window, kDoneMessage, 0, 0);
}

void SocketNotices_Stop()
{
    if (!g_Thread)
        return;
    if (g_Window)
        PostMessageA(g_Window, WM_QUIT, 0, 0);
    WaitForSingleObject(g_Thread, INFINITE);
    CloseHandle(g_Thread);
    g_Thread = nullptr;
    g_Window = nullptr;
}
