// Winsock wants to come before windows.h.
#include "LoopbackServer.h"

#include "MainWndDoubles.h"
#include "MainWndFixture.h"

#include "Base64.h"
#include "NetLib.h"
#include "ProgramIni.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "Session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const char kMessages[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"msg1\" Kind=\"MESSAGE\" />\n</Topic>\n</RDF:RDF>\n";

std::string Ok(const std::string& body)
{
    return "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

void UseConfig(const std::string& text)
{
    std::ofstream(std::string(Test_ProgramFolder()) + "\\config.ini", std::ios::binary) << text;
    Config_Forget();
    SvcUrl_LoadBases();
}

// Requests of the main window come back as its WM_COMMAND replies: the
// service points at a loopback server of the test.
class RequestCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(1, NetLib_Initialize());
        SvcUrl_Install();
    }
    static void TearDownTestSuite()
    {
        UseConfig("");
        NetLib_Shutdown();
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_Server.Start([this](CServerConnection& c) {
            CRecordedRequest request;
            if (!c.ReadHttpRequest(&request))
                return;
            m_Server.Record(request);
            c.Send(Ok(kMessages));
        }));
        UseConfig("[Server]\r\nMessage=" + m_Server.BaseUrl() + "\r\n");
        m_Main.reset(new CMainWindowFixture());
        ASSERT_NE(nullptr, m_Main->Window());
        Double_Reset();
    }
    void TearDown() override
    {
        g_Session.SetOnlineState(0);
        m_Main.reset();
        m_Server.Stop();
    }

    // Runs messages until the double was called or the time is up.
    bool WaitForCall(const char* name, DWORD milliseconds)
    {
        const DWORD end = GetTickCount() + milliseconds;
        while (GetTickCount() < end) {
            Test_PumpMessages();
            if (!Double_CallsOf(name).empty())
                return true;
        }
        return false;
    }

    CLoopbackServer m_Server;
    std::unique_ptr<CMainWindowFixture> m_Main;
};

TEST_F(RequestCommandTest, ThePollAsksTheMessageServerOnlyWhileOnline)
{
    g_Session.SetOnlineState(0);
    SendMessageA(m_Main->Window(), WM_COMMAND, 40124, 0);
    EXPECT_FALSE(WaitForCall("Main_UploadBuddyList", 1000));
    EXPECT_TRUE(m_Server.Requests().empty()) << "offline: no request";

    g_Session.SetOnlineState(1);
    SendMessageA(m_Main->Window(), WM_COMMAND, 40124, 0);
    ASSERT_TRUE(WaitForCall("Main_UploadBuddyList", 10000)) << "the reply arrives as 40125";
    const std::vector<CRecordedRequest> requests = m_Server.Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_NE(std::string::npos, requests[0].RequestLine().find("/Message")) << requests[0].RequestLine();
    EXPECT_TRUE(IsWindow(m_Main->Window())) << "a reply without purge keeps the window";
}

TEST_F(RequestCommandTest, TheMailCheckNeedsEveryValueItReads)
{
    char section[260];
    ASSERT_EQ(1, Util_GetUserSection("alice", section, sizeof(section)));
    g_Session.SetLoginId("alice");
    char password[16];
    Base64_EncodeString("secret", password);
    Util_WriteIniInt(section, "CheckEMail", 1);
    Util_WriteIniInt(section, "EMailCheckInterval", 5);
    Util_WriteIniString(section, "EMailUser", "alice");
    Util_WriteIniString(section, "EMailPassword", password);
    Util_WriteIniString(section, "Pop3Server", "");
    SendMessageA(m_Main->Window(), WM_COMMAND, 40464, 0);
    // A running check timer would have replaced this one, and a new
    // timer of that id returns its id again.
    EXPECT_FALSE(KillTimer(m_Main->Window(), 40464)) << "no POP3 server: no check and no timer";

    Util_WriteIniString(section, "Pop3Server", "127.0.0.1:1");
    SendMessageA(m_Main->Window(), WM_COMMAND, 40464, 0);
    EXPECT_TRUE(KillTimer(m_Main->Window(), 40464)) << "the check starts its timer again";
    ASSERT_TRUE(WaitForCall("Main_UploadBuddyList", 10000)) << "the failed check still answers 40125";
    Util_WriteIniInt(section, "CheckEMail", 0);
}

} // namespace
