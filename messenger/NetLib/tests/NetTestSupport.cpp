#include "NetTestSupport.h"

#include "NetLib.h"
#include "NetLink.h"
#include "ServiceLink.h"
#include "SessionLink.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <cstdio>

CTestSession g_Session;
std::string g_Log;

namespace {

const char* FullId() { return g_Session.FullId.c_str(); }
const char* LoginId() { return g_Session.LoginId.c_str(); }
const char* LocalAddress() { return g_Session.LocalAddress.c_str(); }
const char* UserNumber() { return g_Session.UserNumber.c_str(); }
const char* StoredPassword() { return g_Session.StoredPassword.c_str(); }
const char* ServerBase() { return g_Session.ServerBase.c_str(); }

int IsServiceHost(const char* host)
{
    return g_Session.ServiceHosts.count(host) ? 1 : 0;
}

int SessionCookie(char* output, size_t size)
{
    snprintf(output, size, "%s", g_Session.SessionCookie.c_str());
    return *output != 0;
}

int OfflineUrl(const char*, char* output, size_t size)
{
    snprintf(output, size, "%s", g_Session.OfflineUrl.c_str());
    return *output != 0;
}

void MarkOffline(const char* id)
{
    g_Session.MarkedOffline.push_back(id);
}

void RunCommand(RDF_ResourceStruct* resource)
{
    const char* command = RDF_GetProperty(resource, "Command");
    g_Session.Commands.push_back(command ? command : "");
}

void SetLocalAddress(const char* address)
{
    g_Session.ReportedAddress = address;
}

void CaptureLog(const char* text)
{
    g_Log += text;
}

class CNetEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(RDFLib_Initialize());
        ASSERT_EQ(1, NetLib_Initialize()) << "the request layer did not start";
        NetLib_SetLogProc(CaptureLog);
        NetTest_Reset();
    }
    void TearDown() override { NetLib_Shutdown(); }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CNetEnvironment);

}  // namespace

void NetTest_Reset()
{
    g_Session = CTestSession();
    g_Log.clear();
    static const SESSIONLINK session = {LoginId, FullId, nullptr, nullptr, LocalAddress, nullptr};
    SessionLink_Install(&session);
    static const SERVICELINK service = {nullptr, IsServiceHost, nullptr};
    ServiceLink_Install(&service);
    NETREQLINK link = {};
    link.GetServerBase = ServerBase;
    link.GetUserNumber = UserNumber;
    link.GetStoredPassword = StoredPassword;
    link.BuildSessionCookie = SessionCookie;
    link.GetOfflineMessageUrl = OfflineUrl;
    link.MarkOffline = MarkOffline;
    link.RunRdfCommand = RunCommand;
    link.SetLocalAddress = SetLocalAddress;
    NetLink_Install(&link);
    NetLib_SetTimeouts(3000, 1500, 8000);
    NetLib_SetMaxBodySize(256 * 1024);
}

void NetTest_PumpUntil(const std::function<bool()>& done, DWORD ms)
{
    const DWORD start = GetTickCount();
    while (!done() && GetTickCount() - start < ms) {
        // Checked between messages too: a busy server keeps the queue from
        // ever running dry, and the condition may pass while it streams.
        MSG msg;
        while (!done() && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void NetTest_PumpFor(DWORD ms)
{
    NetTest_PumpUntil([] { return false; }, ms);
}

bool NetTest_WaitIdle(DWORD ms)
{
    NetTest_PumpUntil([] { return NetLib_GetOutstandingCount() == 0; }, ms);
    // A stray second completion or release would come right behind.
    NetTest_PumpFor(100);
    return NetLib_GetOutstandingCount() == 0;
}

int CRecordingRequest::OnComplete(int ok, const char* contentType, const char* body, size_t size)
{
    ++m_Record->Calls;
    m_Record->Ok = ok;
    m_Record->ContentType = contentType ? contentType : "(null)";
    m_Record->Body = body ? std::string(body, size) : std::string();
    m_Record->Size = size;
    m_Record->Tick = GetTickCount();
    return 1;
}

COwnerWindow::COwnerWindow()
{
    static const char kClass[] = "NetTestOwner";
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);
    m_Window = CreateWindowExA(0, kClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, this);
}

COwnerWindow::~COwnerWindow()
{
    Destroy();
}

void COwnerWindow::Destroy()
{
    if (m_Window)
        DestroyWindow(m_Window);
    m_Window = nullptr;
}

LRESULT CALLBACK COwnerWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA, (LONG_PTR)((CREATESTRUCTA*)lParam)->lpCreateParams);
    COwnerWindow* self = (COwnerWindow*)GetWindowLongPtrA(window, GWLP_USERDATA);
    if (self && message == self->Message) {
        self->Received.emplace_back(wParam, lParam);
        if (self->ReadText)
            self->Texts.push_back(lParam ? (const char*)lParam : "(null)");
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
