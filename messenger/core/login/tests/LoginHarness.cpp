#include "LoginHarness.h"

#include "LoginDoubles.h"
#include "LoginIds.h"

#include "LookStartup.h"
#include "MainState.h"
#include "NetLib.h"
#include "NetLink.h"
#include "ProgramFolders.h"
#include "ServiceConfig.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SessionKey.h"
#include "StandinServer.h"
#include "XecureLogin.h"
#include "rdflib.h"

#include <fstream>
#include <sstream>

namespace {

const UINT kDriverTickMs = 20;

std::string g_NetLog;

void CaptureLog(const char* text)
{
    g_NetLog += text;
}

// What start-up hands the request layer.
const char* ServerBase(void)
{
    return g_Session.GetServerBase();
}
const char* UserNumber(void)
{
    return g_Session.GetUserNumber();
}
const char* StoredPassword(void)
{
    return g_Session.GetPassword();
}
int LocalPort(void)
{
    return g_Session.GetLocalPort();
}
int PrivateIpFlag(void)
{
    return g_Session.GetPrivateIpFlag();
}
const char* LocalUrl(void)
{
    return g_Session.GetLocalUrl();
}
void SetLocalAddress(const char* address)
{
    g_Session.SetLocalAddress(address);
}
int ServiceUrl(int serviceId, char* output, size_t size)
{
    return SvcUrl_GetUrl(output, size, serviceId, nullptr, nullptr) != nullptr;
}

// The stand-in runs on the process's one HTTP core, so the peer server
// cannot start beside it: the login gets the port it asks for.
int StartPeer(int port, const char*)
{
    return port;
}

int StopPeer()
{
    return 1;
}

// The in-process stand-in serves only when stepped; thread timers also run
// inside the login window's modal loop.
bool g_StandinPaused;

void CALLBACK StepStandin(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_StandinPaused)
        return;
    for (int i = 0; i < 50 && Standin_Step(); ++i) {
    }
}

UINT_PTR g_StandinTimer;

class CLoginEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(RDFLib_Initialize());
        ASSERT_EQ(1, NetLib_Initialize()) << "the request layer did not start";
        NetLib_SetTimeouts(3000, 3000, 8000);
        NetLib_SetLogProc(CaptureLog);
        Session_Install();
        SvcUrl_Install();
        NETREQLINK link = {};
        link.GetServerBase = ServerBase;
        link.GetUserNumber = UserNumber;
        link.GetStoredPassword = StoredPassword;
        link.GetHomeDomain = Config_GetHomeDomain;
        link.GetLocalPort = LocalPort;
        link.GetPrivateIpFlag = PrivateIpFlag;
        link.GetLocalUrl = LocalUrl;
        link.SetLocalAddress = SetLocalAddress;
        link.BuildSessionCookie = BuildSessionCookie;
        link.IsTalvoEdition = Config_IsTalvoEdition;
        link.GetServiceUrl = ServiceUrl;
        NetLink_Install(&link);
        Look_Initialize();
        const SESSIONPEERSERVER peer = {StartPeer, StopPeer, nullptr};
        Session_SetPeerServer(&peer);
    }
    void TearDown() override { NetLib_Shutdown(); }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CLoginEnvironment);

struct CDriver {
    const std::vector<DialogStep>* Steps;
    CScriptRun* Run;
    DWORD Start;
    DWORD Timeout;
};

CDriver* g_Driver;

struct CWindowSearch {
    int ControlId;
    HWND Found;
};

BOOL CALLBACK FindWindowWith(HWND window, LPARAM context)
{
    CWindowSearch* search = reinterpret_cast<CWindowSearch*>(context);
    if (IsWindowVisible(window) && GetDlgItem(window, search->ControlId)) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

HWND LoginWindow()
{
    return Test_FindWindowWith(IDC_LOGIN_ID);
}

void CALLBACK DriverTick(HWND, UINT, UINT_PTR, DWORD)
{
    CDriver* driver = g_Driver;
    if (!driver)
        return;
    // A step may open a message box whose loop ticks again; no step runs
    // inside another.
    static bool running;
    if (running)
        return;
    running = true;
    HWND dialog = LoginWindow();
    if (GetTickCount() - driver->Start > driver->Timeout) {
        driver->Run->TimedOut = true;
        if (dialog)
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    } else if (dialog && driver->Run->StepsDone < driver->Steps->size()) {
        if ((*driver->Steps)[driver->Run->StepsDone](dialog))
            ++driver->Run->StepsDone;
    }
    running = false;
}

struct CEnableCheck {
    int Id;
    bool All;
};

BOOL CALLBACK CheckEnabled(HWND child, LPARAM context)
{
    CEnableCheck* check = reinterpret_cast<CEnableCheck*>(context);
    if (GetWindowLongPtrA(child, GWLP_ID) == check->Id && !IsWindowEnabled(child))
        check->All = false;
    return TRUE;
}

}  // namespace

CScriptRun Test_RunScript(const std::function<INT_PTR()>& show, const std::vector<DialogStep>& steps,
                          DWORD timeoutMs)
{
    CScriptRun run;
    CDriver driver = {&steps, &run, GetTickCount(), timeoutMs};
    g_Driver = &driver;
    const UINT_PTR timer = SetTimer(nullptr, 0, kDriverTickMs, DriverTick);
    run.Result = show();
    KillTimer(nullptr, timer);
    g_Driver = nullptr;
    return run;
}

HWND Test_FindWindowWith(int controlId)
{
    CWindowSearch search = {controlId, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindWindowWith, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

void Test_PauseStandin(bool paused)
{
    g_StandinPaused = paused;
}

DialogStep Test_SetText(int id, const std::string& text)
{
    return [id, text](HWND dialog) {
        SetDlgItemTextA(dialog, id, text.c_str());
        return true;
    };
}

DialogStep Test_Press(int id)
{
    return [id](HWND dialog) {
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        return true;
    };
}

DialogStep Test_WaitEnabled(int id)
{
    return [id](HWND dialog) { return Test_AllEnabled(dialog, id); };
}

DialogStep Test_WaitUntil(const std::function<bool()>& condition)
{
    return [condition](HWND) { return condition(); };
}

std::string Test_GetText(HWND dialog, int id)
{
    char text[256] = "";
    GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}

bool Test_AllEnabled(HWND dialog, int id)
{
    CEnableCheck check = {id, true};
    EnumChildWindows(dialog, CheckEnabled, reinterpret_cast<LPARAM>(&check));
    return check.All;
}

const std::string& Test_NetLog()
{
    return g_NetLog;
}

void CLoginFixture::SetUp()
{
    CStandinFixture::SetUp();
    if (HasFatalFailure())
        return;
    g_StandinPaused = false;
    g_StandinTimer = SetTimer(nullptr, 0, 5, StepStandin);
    g_NetLog.clear();
    g_LoginDoubles = CLoginDoubles();
    m_Folder.reset(new CTempProgramFolder("[Default]\r\nMaxCheckingNetEnv=3000\r\n"));
    // The stand-in's own config.ini, so that every service is the stand-in
    // even when this run checked the configuration before.
    const CHttpReply config = Send("GET", "/config.ini");
    ASSERT_EQ(200, config.Status);
    Test_WriteFile(m_Folder->File("config.ini"), config.Body);
    // Only what the login asks is of interest.
    Test_WriteFile(m_ServedLog, "");
    Test_WriteFile(Util_GetProgramIniPath(), "[OPTION]\r\nWebServerPort=7979\r\n");
    Config_Forget();
    SvcUrl_LoadBases();
    g_Session.ClearCredentials();
    g_Session.SetOnlineState(0);
}

void CLoginFixture::TearDown()
{
    KillTimer(nullptr, g_StandinTimer);
    Main_SetWindow(nullptr);
    m_Folder.reset();
    CStandinFixture::TearDown();
}

std::vector<std::string> CLoginFixture::ServedPaths() const
{
    std::vector<std::string> paths;
    std::istringstream lines(Test_ReadFile(m_ServedLog));
    std::string method, path, rest;
    while (lines >> method >> path && std::getline(lines, rest))
        paths.push_back(path);
    return paths;
}

std::string CLoginFixture::ProgramIni() const
{
    return Test_ReadFile(Util_GetProgramIniPath());
}
