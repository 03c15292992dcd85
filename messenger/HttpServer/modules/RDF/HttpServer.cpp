#include "HttpSvr.h"

#include "LogFile.h"
#include "SharedFileSet.h"
#include "SocketNotices.h"

#include <string>
#include <vector>

namespace {

// The core moves on socket notices; this step only catches a notice that
// never came and times connections out. Its select over every socket costs
// as much as a batch of notices under Wine, so it runs seldom, and more
// seldom still while notices come: then a batch takes it, within its time.
const UINT kStepMs = 100;
const DWORD kBusyStepMs = 200;
const UINT kSocketMessage = WM_APP + 1;
const UINT kBatchMessage = WM_APP + 2;
const char kWindowClass[] = "QuillPeerServer";

UINT_PTR g_Timer;
HWND g_Window;
int g_Port;
bool g_Running;
bool g_Stepping;
DWORD g_LastBatch;
DWORD g_LastStep;

// A batch is served for this long at most, the accepts and sends of its
// notices and its step included, so that the UI thread's own messages wait
// no longer than that.
const DWORD kBatchMs = 10;

LRESULT CALLBACK BatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kBatchMessage)
        return DefWindowProcA(window, message, wParam, lParam);
    std::vector<CSocketNotice> notices;
    SocketNotices_Take(&notices);
    // As with the timer: never a step inside a step; a notice missed here is
    // caught by the next timer step.
    if (!g_Stepping && g_Running) {
        g_Stepping = true;
        const DWORD start = GetTickCount();
        const DWORD deadline = start + kBatchMs;
        g_LastBatch = start;
        // A step of the timer's own between two batches would hold the
        // thread for both before its timers and input.
        if (start - g_LastStep >= kBusyStepMs) {
            g_LastStep = start;
            httpd_until(deadline);
        }
        size_t served = 0;
        // A connection that stopped sending for time, or the listener that
        // stopped accepting, gets no notice for the rest; it takes its next
        // turn behind the sockets that did.
        std::vector<CSocketNotice> again;
        while (served < notices.size() && GetTickCount() - start < kBatchMs) {
            if (httpd_socket_until(notices[served].Socket, notices[served].Events, deadline) == 2)
                again.push_back({notices[served].Socket, FD_WRITE});
            ++served;
        }
        notices.erase(notices.begin(), notices.begin() + static_cast<std::ptrdiff_t>(served));
        SocketNotices_PutBack(notices, again);
        g_Stepping = false;
    }
    // Batches are posted messages and come before input, paint and timers:
    // when any of those wait, the next batch comes a moment later, once
    // this thread has taken them.
    SocketNotices_Done();
    return 0;
}

HWND MakeBatchWindow()
{
    static bool registered = false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!registered) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = BatchProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kWindowClass;
        registered = RegisterClassA(&windowClass) != 0;
    }
    return CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
}

std::vector<std::string> ConfigLines(const std::string& root)
{
    return {
        "DocumentRoot " + root + "/htdocs",
        "AddObjectHandler rdf-handler quill/rdf",
        "RDFRoot " + root + "/pmdocs",
        "<Directory " + root + "/pmdocs>",
        "AuthType Basic",
        "AuthName PC-RDF",
        "require group admin",
        "</Directory>",
    };
}

void StartTimer()
{
    if (g_Timer)
        KillTimer(nullptr, g_Timer);
    g_Timer = SetTimer(nullptr, 0, kStepMs, HttpSvr_Poll);
}

}  // namespace

int HttpSvr_Start(int port, const char* rootFolder)
{
    if (g_Running || g_Timer)
        HttpSvr_Stop();
    const std::string root = rootFolder ? rootFolder : "";
    const std::vector<std::string> lines = ConfigLines(root);
    std::vector<const char*> texts;
    for (const std::string& line : lines)
        texts.push_back(line.c_str());
    texts.push_back("");

    httpd_start_rec start = {};
    start.server_root = root.c_str();
    start.port = port;
    start.config_lines = texts.data();
    module* modules[] = {&quill_module, &rdf_module, nullptr};
    g_Port = 0;
    if (!httpd_init(&start, modules)) {
        g_LogFile.Printf("HttpSvr_Start: the server could not start on port %d\n", port);
        return 0;
    }
    g_Running = true;
    StartTimer();
    g_Window = MakeBatchWindow();
    HWND notices = nullptr;
    if (g_Window && SocketNotices_Start(g_Window, kBatchMessage, kSocketMessage, &notices))
        httpd_notify(notices, kSocketMessage);
    if (!g_Timer) {
        g_LogFile.Printf("HttpSvr_Start: no timer\n");
        HttpSvr_Stop();
        return 0;
    }
    g_Port = start.port;
    return g_Port;
}

int HttpSvr_Stop(void)
{
    if (g_Running)
        httpd_close();
    SocketNotices_Stop();
    g_Running = false;
    if (g_Timer)
        KillTimer(nullptr, g_Timer);
    g_Timer = 0;
    if (g_Window)
        DestroyWindow(g_Window);
    g_Window = nullptr;
    g_Port = 0;
    g_SharedFileSet.Clear();
    return 1;
}

int HttpSvr_GetPort(void)
{
    return g_Port;
}

void CALLBACK HttpSvr_Poll(HWND, UINT, UINT_PTR, DWORD)
{
    // A handler that waits on a dialog pumps messages, and with them this
    // timer: the core must not be stepped again from inside its own step.
    if (g_Stepping || !g_Running)
        return;
    const DWORD now = GetTickCount();
    if (now - g_LastBatch < kStepMs)
        return;
    g_LastStep = now;
    g_Stepping = true;
    const int worked = httpd();
    g_Stepping = false;
    if (worked && g_Running)
        StartTimer();
}
