#include "WinsockEvents.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <utility>

namespace {

const char EventWindowClass[] = "WSAEventWindow2";

HWND g_EventWindow = nullptr;

typedef std::map<std::pair<UINT_PTR, int>, CWinsockEventCallback*> Registry;

Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

// The receiver is called after the lookup: it may deregister itself.
void Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, int kind)
{
    Registry& registry = GetRegistry();
    auto it = registry.find(std::make_pair(static_cast<UINT_PTR>(wParam), kind));
    if (it != registry.end())
        it->second->WinsockEventCallback(window, message, wParam, lParam);
}

}  // namespace

void WSC_DebugText(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    OutputDebugStringA(text);
}

int WSCCreateEventWindow(HINSTANCE instance, HINSTANCE previous)
{
    if (g_EventWindow)
        return 0;
    if (!previous) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = WSCEventWindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = EventWindowClass;
        if (!RegisterClassA(&windowClass))
            return 0;
    }
    g_EventWindow = CreateWindowExA(0, EventWindowClass, "", 0, CW_USEDEFAULT, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    return g_EventWindow ? 1 : 0;
}

HWND WSCGetEventWindow()
{
    return g_EventWindow;
}

LRESULT CALLBACK WSCEventWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WSC_MSG_TASK_FIRST && message <= WSC_MSG_TASK_LAST) {
        Dispatch(window, message, wParam, lParam, WSC_KIND_TASK);
        return 0;
    }
    if (message == WSC_MSG_SOCKET) {
        Dispatch(window, message, wParam, lParam, WSC_KIND_SOCKET);
        return 0;
    }
    if (message == WSC_MSG_LATER) {
        Dispatch(window, message, wParam, lParam, WSC_KIND_LATER);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void CWinsockEventCallback::Register(UINT_PTR handle, int kind)
{
    if (!GetRegistry().emplace(std::make_pair(handle, kind), this).second)
        WSC_DebugText("Can't register CWinsockEventCallback object.");
}

void CWinsockEventCallback::Deregister(UINT_PTR handle, int kind)
{
    if (GetRegistry().erase(std::make_pair(handle, kind)) == 0)
        WSC_DebugText("Can't deregister CWinsockEventCallback object.");
}

CWinsock::CWinsock(WORD requested, WORD minimum) : m_Data(), m_LastError(0), m_Started(0)
{
    m_LastError = WSAStartup(requested, &m_Data);
    if (m_LastError != 0)
        return;
    m_Started = 1;
    // Major number in the low byte first, then the minor in the high byte.
    int granted = LOBYTE(m_Data.wVersion) * 256 + HIBYTE(m_Data.wVersion);
    int least = LOBYTE(minimum) * 256 + HIBYTE(minimum);
    if (granted < least)
        m_LastError = WSAVERNOTSUPPORTED;
}

CWinsock::~CWinsock()
{
    if (m_Started && WSACleanup() != 0) {
        m_LastError = WSAGetLastError();
        WSC_DebugText("Winsock reported error [%d] when shutting down.", m_LastError);
    }
}
