#include "PresenceHarness.h"

#include "PresenceDoubles.h"
#include "PresenceSync.h"

#include "MainMessages.h"
#include "MainState.h"
#include "NetLib.h"
#include "NetLink.h"
#include "ServiceConfig.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "StandinServer.h"
#include "rdflib.h"

#include <cstring>
#include <fstream>

namespace {

const char kWindowClass[] = "QuillPresenceTestMain";
const int kMessageButton = 40055;

std::string g_CookieItems;

int SessionCookie(char* output, size_t size)
{
    if (g_CookieItems.empty() || g_CookieItems.size() >= size)
        return 0;
    strcpy(output, g_CookieItems.c_str());
    return 1;
}

int ServiceUrl(int serviceId, char* output, size_t size)
{
    return SvcUrl_GetUrl(output, size, serviceId, nullptr, nullptr) != nullptr;
}

// Where a failed send to a buddy is resent.
int OfflineMessageUrl(const char* targetId, char* output, size_t size)
{
    SvcUrl_GetOfflineMessageUrl(output, size, targetId);
    return *output ? 1 : 0;
}

void InstallRequestLink(void)
{
    NETREQLINK link = {};
    link.BuildSessionCookie = SessionCookie;
    link.GetServiceUrl = ServiceUrl;
    link.GetOfflineMessageUrl = OfflineMessageUrl;
    NetLink_Install(&link);
}

// The pools live for the run; each test starts with them empty.
void EmptyPools(void)
{
    for (const char* pool : {"http://nodePool", "http://nodeWatcherPool", "http://BuddyListBuff"})
        RDF_RemoveChildren(RDF_GetResource(RDFLib_GetDB(), pool, 1));
}

void ResetShared(void)
{
    g_Doubles = CPresenceDoubles();
    g_CookieItems.clear();
    g_Session.SetOnlineState(0);
    EmptyPools();
    free(Main_TakeServerNotice());
}

class CPresenceEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(RDFLib_Initialize());
        ASSERT_EQ(1, NetLib_Initialize()) << "the request layer did not start";
        NetLib_SetTimeouts(3000, 3000, 8000);
        Session_Install();
        SvcUrl_Install();
        InstallRequestLink();
    }
    void TearDown() override { NetLib_Shutdown(); }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CPresenceEnvironment);

void WriteConfig(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
}

void LoadConfig(void)
{
    Config_Forget();
    SvcUrl_LoadBases();
}

}  // namespace

CTestMainWindow::CTestMainWindow()
{
    static bool registered;
    if (!registered) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kWindowClass;
        registered = RegisterClassA(&windowClass) != 0;
    }
    m_Window = CreateWindowExA(0, kWindowClass, "Quill", WS_OVERLAPPEDWINDOW, 0, 0, 200, 120, nullptr, nullptr,
                               GetModuleHandleA(nullptr), this);
    HWND button = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 24, 20, m_Window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMessageButton)), nullptr, nullptr);
    SetWindowLongPtrA(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ButtonProc));
    Main_SetWindow(m_Window);
}

CTestMainWindow::~CTestMainWindow()
{
    if (!m_Destroyed)
        DestroyWindow(m_Window);
}

int CTestMainWindow::Count(UINT message, WPARAM id) const
{
    int count = 0;
    for (const CPostedMessage& posted : Posted)
        count += posted.Message == message && posted.Id == id;
    return count;
}

LRESULT CALLBACK CTestMainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    CTestMainWindow* self = reinterpret_cast<CTestMainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case WM_PRESENCECOMMAND:
        self->Posted.push_back({message, LOWORD(wParam), lParam});
        return Main_OnPresenceCommand(wParam, lParam);
    case WM_TIMER:
        return Main_OnTimer(static_cast<UINT>(wParam));
    case WM_COMMAND:
        self->Posted.push_back({message, LOWORD(wParam), lParam});
        return 0;
    case WM_DESTROY:
        Main_StopPresenceTimers();
        if (Main_GetWindow() == window)
            Main_SetWindow(nullptr);
        self->m_Destroyed = true;
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK CTestMainWindow::ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 1 || message == WM_USER + 2) {
        CTestMainWindow* self = reinterpret_cast<CTestMainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        self->ButtonMessages.push_back({message, wParam, lParam});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool Test_PumpUntil(const std::function<bool()>& done, DWORD ms)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start >= ms)
            return false;
        Standin_Step();
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

void Test_PumpFor(DWORD ms)
{
    Test_PumpUntil([] { return false; }, ms);
}

void Test_SetSessionCookie(const std::string& items)
{
    g_CookieItems = items;
}

std::string Test_UniqueId(const char* stem)
{
    static unsigned counter;
    return std::string(stem) + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
}

void CConfiguredTest::SetUp()
{
    ResetShared();
    m_Folder.reset(new CTempProgramFolder());
}

void CConfiguredTest::TearDown()
{
    m_Folder.reset();
    LoadConfig();
}

void CConfiguredTest::UseConfig(const std::string& text)
{
    WriteConfig(m_Folder->File("config.ini"), text);
    LoadConfig();
}

void CMainWindowTest::SetUp()
{
    CConfiguredTest::SetUp();
    m_Main.reset(new CTestMainWindow());
}

void CMainWindowTest::TearDown()
{
    m_Main.reset();
    CConfiguredTest::TearDown();
}

void CStandinPresenceTest::SetUp()
{
    CStandinFixture::SetUp();
    ResetShared();
    m_Folder.reset(new CTempProgramFolder());
    const CHttpReply config = Send("GET", "/config.ini");
    ASSERT_EQ(200, config.Status) << "config.ini of the stand-in";
    // The watcher-list URL differs in every test, so that no test sees the
    // marks of full uploads an earlier one left in the store.
    std::string text = config.Body;
    const size_t key = text.find("WatcherList=");
    ASSERT_NE(std::string::npos, key) << text;
    text.insert(text.find_first_of("\r\n", key), "?run=" + Test_UniqueId(""));
    WriteConfig(m_Folder->File("config.ini"), text);
    LoadConfig();
    m_Main.reset(new CTestMainWindow());
}

void CStandinPresenceTest::TearDown()
{
    m_Main.reset();
    // Requests still under way complete before the stand-in goes.
    Test_PumpUntil([] { return NetLib_GetOutstandingCount() == 0; }, 5000);
    m_Folder.reset();
    LoadConfig();
    CStandinFixture::TearDown();
}

std::string CStandinPresenceTest::LogInAs(const std::string& id, const std::string& password)
{
    const std::string cookie = LoginCookie(id, password);
    const std::string prefix = "Cookie: ";
    Test_SetSessionCookie(cookie.compare(0, prefix.size(), prefix) == 0 ? cookie.substr(prefix.size()) : cookie);
    return cookie;
}

std::vector<std::string> CStandinPresenceTest::Served()
{
    std::ifstream file(m_ServedLog);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

int CStandinPresenceTest::CountServed(const std::string& prefix)
{
    int count = 0;
    for (const std::string& line : Served())
        count += line.compare(0, prefix.size(), prefix) == 0;
    return count;
}
