#include "Harness.h"
#include "TestModule.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

namespace {

CStepStats* g_Stats;
DWORD g_LastStep;
bool g_NoTime;

void CALLBACK StepTimer(HWND, UINT, UINT_PTR, DWORD)
{
    DWORD start = GetTickCount();
    if (g_Stats->Steps > 0)
        g_Stats->LongestGap = std::max(g_Stats->LongestGap, start - g_LastStep);
    g_LastStep = start;
    const int busyBefore = TestModule_BusyAnswers();
    if (g_NoTime)
        httpd_until(GetTickCount());
    else
        httpd();
    g_Stats->MostBusyAnswersInAStep = std::max(g_Stats->MostBusyAnswersInAStep, TestModule_BusyAnswers() - busyBefore);
    g_Stats->LongestStep = std::max(g_Stats->LongestStep, GetTickCount() - start);
    ++g_Stats->Steps;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

std::string CResponse::Header(const std::string& name) const
{
    auto it = Headers.find(Lower(name));
    return it == Headers.end() ? std::string() : it->second;
}

namespace {

const UINT kNoticeMessage = WM_APP + 1;

// Set: only the listener's first notice is served, once this is signalled.
HANDLE g_AcceptGate;
bool g_AcceptServed;

// Moves a socket along on its notice; one that stopped sending for time
// comes back as its own notice.
LRESULT CALLBACK NoticeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kNoticeMessage)
        return DefWindowProcA(window, message, wParam, lParam);
    if (g_AcceptGate && WSAGETSELECTEVENT(lParam) == FD_ACCEPT) {
        if (g_AcceptServed)
            return 0;
        g_AcceptServed = true;
        WaitForSingleObject(g_AcceptGate, 10000);
    }
    const long events = WSAGETSELECTEVENT(lParam);
    if ((g_NoTime ? httpd_socket_until(wParam, events, GetTickCount()) : httpd_socket(wParam, events)) == 2)
        PostMessageA(window, kNoticeMessage, wParam, WSAMAKESELECTREPLY(FD_WRITE, 0));
    return 0;
}

HWND MakeNoticeWindow()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = NoticeProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "HttpCoreTestNotices";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           windowClass.hInstance, nullptr);
}

bool Run(const std::string& root, const std::vector<std::string>& extraLines,
         const std::function<void(int port)>& client, CStepStats* stats, bool onNotices)
{
    std::vector<std::string> lines = {
        "DocumentRoot " + root + "/htdocs",
        "AddTestHandler test-handler test/x",
        "TestRoot " + root + "/pmdocs",
        "<Directory " + root + "/pmdocs>",
        "AuthType Basic",
        "AuthName PC-RDF",
        "require group admin",
        "</Directory>",
    };
    lines.insert(lines.end(), extraLines.begin(), extraLines.end());
    std::vector<const char*> texts;
    for (const std::string& l : lines)
        texts.push_back(l.c_str());
    texts.push_back("");

    httpd_start_rec start = {root.c_str(), 0, texts.data(), "127.0.0.1"};
    module* modules[] = {&test_module, nullptr};
    if (!httpd_init(&start, modules))
        return false;
    // The clients' own use of Winsock, independent of the core's.
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);

    CStepStats local;
    g_Stats = stats ? stats : &local;
    *g_Stats = CStepStats();
    MSG msg;
    PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
    DWORD self = GetCurrentThreadId();
    int port = start.port;
    HWND notices = onNotices ? MakeNoticeWindow() : nullptr;
    if (notices)
        httpd_notify(notices, kNoticeMessage);
    UINT_PTR timer = onNotices ? 0 : SetTimer(nullptr, 0, 10, StepTimer);
    std::thread worker([&] {
        client(port);
        PostThreadMessage(self, WM_QUIT, 0, 0);
    });
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    worker.join();
    if (timer)
        KillTimer(nullptr, timer);
    httpd_close();
    if (notices)
        DestroyWindow(notices);
    WSACleanup();
    return !onNotices || notices;
}

} // namespace

bool Harness_Run(const std::string& root, const std::vector<std::string>& extraLines,
                 const std::function<void(int port)>& client, CStepStats* stats)
{
    return Run(root, extraLines, client, stats, false);
}

bool Harness_RunOnNotices(const std::string& root, const std::function<void(int port)>& client)
{
    return Run(root, {}, client, nullptr, true);
}

bool Harness_RunOnOneAcceptNotice(const std::string& root, HANDLE gate, const std::function<void(int port)>& client)
{
    g_AcceptGate = gate;
    g_AcceptServed = false;
    const bool ran = Run(root, {}, client, nullptr, true);
    g_AcceptGate = nullptr;
    return ran;
}

void Harness_GiveNoTime(bool noTime)
{
    g_NoTime = noTime;
}

SOCKET Client_Connect(int port, DWORD timeoutMs)
{
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeoutMs), sizeof timeoutMs);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<u_short>(port));
    if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        closesocket(s);
        return INVALID_SOCKET;
    }
    return s;
}

bool Client_Send(SOCKET s, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        int n = send(s, data.data() + sent, static_cast<int>(data.size() - sent), 0);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

CResponse Client_Read(SOCKET s, bool headOnly, size_t maxBody)
{
    CResponse r;
    std::string in;
    char buf[65536];
    // The head is taken off the socket up to its end and no further: a
    // response that follows in the same segment stays for the next read.
    size_t headEnd = std::string::npos;
    while (headEnd == std::string::npos) {
        int n = recv(s, buf, sizeof buf, MSG_PEEK);
        if (n <= 0) {
            r.Closed = true;
            return r;
        }
        const size_t before = in.size();
        const std::string seen = in + std::string(buf, static_cast<size_t>(n));
        headEnd = seen.find("\r\n\r\n", before < 3 ? 0 : before - 3);
        const size_t take = headEnd == std::string::npos ? static_cast<size_t>(n) : headEnd + 4 - before;
        n = recv(s, buf, static_cast<int>(take), 0);
        if (n <= 0) {
            r.Closed = true;
            return r;
        }
        in.append(buf, static_cast<size_t>(n));
    }
    std::string head = in.substr(0, headEnd);
    in.erase(0, headEnd + 4);
    sscanf(head.c_str(), "HTTP/1.%*d %d", &r.Status);
    size_t pos = head.find("\r\n");
    while (pos != std::string::npos) {
        size_t next = head.find("\r\n", pos + 2);
        std::string line = head.substr(pos + 2, next == std::string::npos ? std::string::npos : next - pos - 2);
        size_t colon = line.find(':');
        if (colon != std::string::npos)
            r.Headers[Lower(line.substr(0, colon))] = line.substr(line.find_first_not_of(' ', colon + 1));
        pos = next;
    }
    if (r.Status == 100)
        return r;
    size_t length = headOnly ? 0 : static_cast<size_t>(atoll(r.Header("Content-Length").c_str()));
    length = std::min(length, maxBody);
    while (in.size() < length) {
        int n = recv(s, buf, static_cast<int>(std::min(sizeof buf, length - in.size())), 0);
        if (n <= 0) {
            r.Closed = true;
            break;
        }
        in.append(buf, static_cast<size_t>(n));
    }
    r.Body = in;
    return r;
}

CResponse Client_Exchange(int port, const std::string& request, bool headOnly)
{
    SOCKET s = Client_Connect(port);
    if (s == INVALID_SOCKET)
        return CResponse();
    CResponse r;
    if (Client_Send(s, request))
        r = Client_Read(s, headOnly);
    closesocket(s);
    return r;
}

bool Client_WaitClosed(SOCKET s, DWORD timeoutMs)
{
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeoutMs), sizeof timeoutMs);
    char buf[4096];
    for (;;) {
        int n = recv(s, buf, sizeof buf, 0);
        if (n == 0)
            return true;
        if (n < 0)
            return WSAGetLastError() != WSAETIMEDOUT;
    }
}
