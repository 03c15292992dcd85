#include "TestLoop.h"

#include <cstring>

namespace {

const char OwnerClass[] = "RoomChatLibTestOwner";

}  // namespace

void TestLoop_Start()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    WSADATA data;
    WSAStartup(MAKEWORD(1, 1), &data);
    WSCCreateEventWindow(GetModuleHandleA(nullptr), nullptr);

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = CTestOwner::WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = OwnerClass;
    RegisterClassA(&windowClass);
}

bool TestLoop_PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    // One message at a time: under load the queue never runs dry.
    while (!done()) {
        if (GetTickCount() - start >= timeoutMs)
            return done();
        MSG message;
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

bool TestLoop_PumpWhileMoving(const std::function<bool()>& done, const std::function<size_t()>& progress,
                              DWORD quietMs)
{
    size_t last = progress();
    for (;;) {
        const bool moved = TestLoop_PumpUntil([&] { return done() || progress() != last; }, quietMs);
        if (done())
            return true;
        if (!moved)
            return false;
        last = progress();
    }
}

void TestLoop_Pump(DWORD ms)
{
    TestLoop_PumpUntil([] { return false; }, ms);
}

CTestOwner::CTestOwner()
{
    TestLoop_Start();
    m_Window = CreateWindowExA(0, OwnerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleA(nullptr), this);
    SetWindowLongPtrA(m_Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

CTestOwner::~CTestOwner()
{
    DestroyWindow(m_Window);
}

int CTestOwner::Count(WPARAM code) const
{
    int n = 0;
    for (const TestNotice& notice : Notices)
        n += notice.Code == code;
    return n;
}

LRESULT CALLBACK CTestOwner::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == static_cast<UINT>(TEST_SERVER_MESSAGE) ||
        message == static_cast<UINT>(TEST_CLIENT_MESSAGE)) {
        CTestOwner* owner =
            reinterpret_cast<CTestOwner*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (owner) {
            TestNotice notice = {message, wParam, lParam};
            owner->Notices.push_back(notice);
            if (owner->OnNotice)
                owner->OnNotice(notice);
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

CTestPeer::CTestPeer(int receiveBuffer)
{
    TestLoop_Start();
    m_Listen.SetCallback(this, 0);
    if (receiveBuffer > 0) {
        // Accepted connections take the listening socket's buffer size.
        m_Listen.SetSockOpt(SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&receiveBuffer),
                            sizeof receiveBuffer);
    }
    m_Listen.Listen(CSockAddr(0, INADDR_LOOPBACK), 5);
}

u_short CTestPeer::Port()
{
    CSockAddr local;
    m_Listen.GetSockName(&local);
    return local.Port();
}

void CTestPeer::StreamCallback(int userValue, STREAMEVENT event, int, char*)
{
    if (userValue == 0) {
        if (event == SE_ACCEPT && !m_Connection)
            m_Connection.reset(m_Listen.Accept(this, 1, nullptr));
        return;
    }
    if (event == SE_READ && !Stalled)
        ReadNow();
    if (event == SE_CLOSE) {
        ReadNow();
        Closed = true;
    }
}

void CTestPeer::ReadNow()
{
    if (!m_Connection)
        return;
    for (;;) {
        char chunk[65536];
        size_t size = sizeof chunk;
        if (m_Connection->Receive(chunk, &size, 0) != 0 || size == 0)
            return;
        Received.append(chunk, size);
    }
}

void CTestPeer::Send(const std::string& bytes)
{
    if (!m_Connection)
        return;
    m_Outgoing.push_back(bytes);
    m_Connection->Send(&m_Outgoing.back()[0], bytes.size(), 0);
}

HWND TestLoop_FindOwnWindow(const char* className)
{
    struct CSearch {
        const char* ClassName;
        HWND Found;
    } search = {className, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            CSearch* search = reinterpret_cast<CSearch*>(param);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            char name[64] = "";
            if (process != GetCurrentProcessId() || !GetClassNameA(window, name, sizeof(name))
                || strcmp(name, search->ClassName) != 0)
                return TRUE;
            search->Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}
