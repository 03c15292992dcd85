#include "StepsFixture.h"

#include "HttpTestClient.h"
#include "LoginSteps.h"
#include "LoginStepsDoubles.h"
#include "MainMessages.h"
#include "MainState.h"
#include "NetLib.h"
#include "NetLink.h"
#include "ProgramFolders.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SessionKey.h"
#include "StandinFiles.h"
#include "StandinServer.h"
#include "TokenKit.h"
#include "rdflib.h"

#include <cstdio>
#include <fstream>
#include <sstream>

std::vector<PostedMessage> g_Received;

namespace {

const char kWindowClass[] = "LoginStepsTestMain";
const int kShowIdControl = 40427;

int StartPeer(int port, const char*)
{
    return port;
}

int StopPeer()
{
    return 1;
}

const char* ServerBase()
{
    return g_Session.GetServerBase();
}

const char* UserNumber()
{
    return g_Session.GetUserNumber();
}

const char* LocalUrl()
{
    return g_Session.GetLocalUrl();
}

int LocalPort()
{
    return g_Session.GetLocalPort();
}

int PrivateIpFlag()
{
    return g_Session.GetPrivateIpFlag();
}

const char* LoginAuth()
{
    const char* auth = g_Session.GetLoginProperty("auth");
    return auth ? auth : "";
}

int ServiceUrl(int id, char* output, size_t size)
{
    return SvcUrl_GetUrl(output, size, id, "", nullptr) ? 1 : 0;
}

void InstallLinks()
{
    Session_Install();
    SvcUrl_Install();
    NETREQLINK link = {};
    link.GetServerBase = ServerBase;
    link.GetUserNumber = UserNumber;
    link.GetHomeDomain = Config_GetHomeDomain;
    link.GetLocalPort = LocalPort;
    link.GetPrivateIpFlag = PrivateIpFlag;
    link.GetLocalUrl = LocalUrl;
    link.GetLoginAuth = LoginAuth;
    link.BuildSessionCookie = BuildSessionCookie;
    link.GetServiceUrl = ServiceUrl;
    NetLink_Install(&link);
    NetLib_SetTimeouts(3000, 3000, 8000);
}

LRESULT CALLBACK TestWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LOGINCOMMAND:
        g_Received.push_back({message, wParam, lParam, g_Session.GetOnlineState()});
        return Main_OnLoginCommand((UINT)wParam, lParam);
    case WM_LOGOUTCOMMAND:
        g_Received.push_back({message, wParam, lParam, g_Session.GetOnlineState()});
        return Main_OnLogoutCommand((int)wParam, lParam);
    case WM_URLCOMMAND:
    case WM_COMMAND:
    case WM_PRESENCECOMMAND:
        g_Received.push_back({message, wParam, lParam, g_Session.GetOnlineState()});
        return 0;
    case WM_DESTROY:
        if (Main_GetWindow() == window)
            Main_SetWindow(nullptr);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void CALLBACK StepStandin(HWND, UINT, UINT_PTR, DWORD)
{
    for (int i = 0; i < 50 && Standin_Step(); ++i) {
    }
}

UINT_PTR g_StepTimer;

class CStepsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(RDFLib_Initialize());
        ASSERT_EQ(1, NetLib_Initialize()) << "the request layer did not start";
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = TestWndProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kWindowClass;
        ASSERT_NE(0, RegisterClassA(&windowClass));
        SESSIONPEERSERVER peer = {StartPeer, StopPeer, nullptr};
        Session_SetPeerServer(&peer);
    }
    void TearDown() override
    {
        NetLib_Shutdown();
        RDFLib_Shutdown();
    }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CStepsEnvironment);

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

void CStepsTest::SetUp()
{
    g_Received.clear();
    g_Doubles = DoubleCalls();
    m_Folder.reset(new CTempProgramFolder());
    char folder[MAX_PATH];
    char file[MAX_PATH];
    ASSERT_NE(0u, GetTempPathA(MAX_PATH, folder));
    ASSERT_NE(0u, GetTempFileNameA(folder, "sts", 0, file));
    m_ServedLog = file;

    CStandinSetup setup;
    setup.Secret = kTokenKitDefaultSecret;
    setup.ServedLogPath = m_ServedLog;
    ASSERT_TRUE(Standin_ReadFile(STANDIN_DATA "/standin-seed.txt", &setup.SeedText));
    ASSERT_TRUE(Standin_ReadFile(STANDIN_DATA "/standin-config.ini", &setup.TemplateText));
    std::string error;
    ASSERT_TRUE(Standin_Start(setup, &m_Port, &error)) << error;
    g_StepTimer = SetTimer(nullptr, 0, 5, StepStandin);

    CHttpReply config;
    ASSERT_TRUE(HttpTest_Send(m_Port, "GET", "/config.ini", {}, "", &config));
    ASSERT_EQ(200, config.Status);
    Test_WriteFile(m_Folder->File("config.ini"), config.Body);
    Config_Forget();
    SvcUrl_LoadBases();
    InstallLinks();

    // alice logs in as the login dialog does: authentication, the session
    // key, then the login request with the session's cookie.
    CHttpReply auth;
    ASSERT_TRUE(HttpTest_Send(m_Port, "GET", "/AuthUser?dummy=7979&id=alice&pw=alice-pw", {}, "", &auth));
    RDF_Resource authReply = RDF_MakeResource((BaseUrl() + "/AuthUser").c_str(), auth.Body.c_str(),
                                              (ptrdiff_t)auth.Body.size());
    ASSERT_TRUE(RDF_GetFirstResult(authReply)) << auth.Body;
    g_Session.SetLoginId("alice");
    g_Session.SetCredentials("alice", "alice-pw");
    ASSERT_EQ(1, g_Session.HandleLoginResult(RDF_GetFirstResult(authReply)));
    char cookie[4096];
    ASSERT_EQ(1, BuildSessionCookie(cookie, sizeof cookie));
    CHttpReply login;
    ASSERT_TRUE(HttpTest_Send(m_Port, "POST", "/Login", {std::string("Cookie: ") + cookie, "LocalPort: 7979"}, " ",
                              &login));
    ASSERT_EQ(200, login.Status) << login.Body;
    RDF_Resource loginReply = RDF_MakeResource((BaseUrl() + "/Login").c_str(), login.Body.c_str(),
                                               (ptrdiff_t)login.Body.size());
    ASSERT_EQ(1, g_Session.ApplyLoginInfo(RDF_GetFirstResult(loginReply)));
    g_Session.SetOnlineState(1);
    // The login requests are not part of what the steps asked for.
    Test_WriteFile(m_ServedLog, "");
}

void CStepsTest::TearDown()
{
    WaitRequestsDone();
    if (m_Window && IsWindow(m_Window))
        DestroyWindow(m_Window);
    m_Window = nullptr;
    Main_SetWindow(nullptr);
    KillTimer(nullptr, g_StepTimer);
    Standin_Stop();
    DeleteFileA(m_ServedLog.c_str());
    g_Session.ClearCredentials();
    g_Session.SetLoginId("");
    g_Session.SetNickName("");
    g_Session.SetBuddyListReceived(0);
    g_Session.SetOnlineState(0);
    m_Folder.reset();
    Config_Forget();
}

void CStepsTest::SetConfig(const char* section, const char* key, const std::string& value)
{
    WritePrivateProfileStringA(section, key, value.c_str(), m_Folder->File("config.ini").c_str());
    Config_Forget();
    SvcUrl_LoadBases();
}

void CStepsTest::SetProgramIni(const char* section, const char* key, const char* value)
{
    WritePrivateProfileStringA(section, key, value, Util_GetProgramIniPath());
}

void CStepsTest::CreateMainWindow()
{
    m_Window = CreateWindowA(kWindowClass, "Quill", WS_OVERLAPPEDWINDOW, 100, 120, 220, 400, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(m_Window);
    CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 150, 20, m_Window, (HMENU)(INT_PTR)kShowIdControl,
                  GetModuleHandleA(nullptr), nullptr);
    Main_SetWindow(m_Window);
}

bool CStepsTest::PumpUntil(const std::function<bool()>& done, DWORD ms)
{
    const DWORD start = GetTickCount();
    while (!done() && GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return done();
}

bool CStepsTest::WaitRequestsDone(DWORD ms)
{
    return PumpUntil([] { return NetLib_GetOutstandingCount() == 0; }, ms);
}

std::vector<std::string> CStepsTest::Served() const
{
    std::vector<std::string> lines;
    std::istringstream text(ReadText(m_ServedLog));
    std::string line;
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

std::string CStepsTest::ServedText() const
{
    std::string text;
    for (const std::string& line : Served())
        text += (text.empty() ? "" : " | ") + line;
    return text;
}

std::vector<PostedMessage> CStepsTest::Posted(UINT message) const
{
    std::vector<PostedMessage> found;
    for (const PostedMessage& posted : g_Received)
        if (posted.Message == message)
            found.push_back(posted);
    return found;
}

std::vector<WPARAM> CStepsTest::PostedIds(UINT message) const
{
    std::vector<WPARAM> ids;
    for (const PostedMessage& posted : Posted(message))
        ids.push_back(posted.WParam);
    return ids;
}
