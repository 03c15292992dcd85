#include "AuthToken.h"
#include "CipherKey.h"
#include "LogFile.h"
#include "LogSink.h"
#include "ServerClock.h"
#include "ServiceUrl.h"
#include "MainMessages.h"
#include "MainState.h"
#include "Session.h"
#include "SessionKey.h"
#include "SessionLink.h"
#include "SessionText.h"
#include "SkinRes.h"
#include "TempProgramFolder.h"
#include "TokenCodec.h"
#include "TokenKit.h"
#include "ValueCipher.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const unsigned int kServerSeconds = 1766000000;
const unsigned char kNonce[kTokenNonceSize] = {1, 2, 3, 4, 5, 6, 7, 8};

// A session text sealed the way the login service seals it.
std::string Seal(const std::string& text)
{
    return Token_Seal(kTokenKitDefaultSecret, kTokenSession, kNonce, text);
}

std::string TimeKey(unsigned int seconds)
{
    return Token_MakeTimeKey(kTokenKitDefaultSecret, kNonce, seconds);
}

std::string CookieLine(const std::string& item)
{
    return "Set-Cookie: " + item + "; path=/\r\n";
}

int g_PeerStops;

int StartPeer(int port, const char*)
{
    return port;
}

int StopPeer()
{
    ++g_PeerStops;
    return 1;
}

// A program folder with config.ini, the RDF store, the real tokenkit.dll
// and a peer server that starts on the port asked for.
class SessionKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_WriteFile(m_Folder.File("config.ini"), "[Partner]\r\nDomainName=home.net\r\n");
        SvcUrl_LoadBases();
        ASSERT_EQ(1, RDFLib_Initialize());
        SESSIONPEERSERVER peer = {StartPeer, StopPeer, nullptr};
        g_PeerStops = 0;
        Session_SetPeerServer(&peer);
    }

    void TearDown() override
    {
        g_LogFile.Close();
        SetLogFilePtr(nullptr);
        LogSink_Set(nullptr);
        Session_SetPeerServer(nullptr);
        RDFLib_Shutdown();
    }

    // The authentication reply with the sealed text as its "key".
    static RDF_Resource Reply(const std::string& key)
    {
        static int count;
        const std::string id = "http://auth.home.net/AuthUser#reply" + std::to_string(++count);
        RDF_Resource reply = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
        if (!key.empty())
            RDF_SetProperty(reply, "key", key.c_str());
        return reply;
    }

    static std::string Prop(RDF_Resource r, const char* name)
    {
        const char* value = RDF_GetProperty(r, name);
        return value ? value : "(none)";
    }

    CTempProgramFolder m_Folder;
};

TEST_F(SessionKeyTest, GoodLoginRoundTrip)
{
    Test_WriteFile(m_Folder.File("KeloMsgr.ini"), "[Default]\r\nLog=1\r\n");
    g_LogFile.Open(m_Folder.File("run.log").c_str());
    const std::string timeKey = TimeKey(kServerSeconds);
    const std::string text = CookieLine("TM_ID=kim") + CookieLine("TM_SESSION=" + timeKey)
        + CookieLine("TM_SERVER=mail.home.net") + CookieLine("TM_KELONAME=Star+Kim")
        + CookieLine("TM_REALNAME=Kim+Real") + CookieLine("TM_TOKEN=5e55f00d") + CookieLine("TM_HOME=a+b%2Fc");
    const std::string sealed = Seal(text);
    g_Session.SetLocalAddress("10.0.0.5");

    ASSERT_EQ(1, g_Session.HandleLoginResult(Reply(sealed)));
    RDF_Resource result = g_Session.GetLoginResult();
    EXPECT_STREQ("http://KeloAuthResult", RDF_GetResourceId(result));
    EXPECT_EQ("mail.home.net", Prop(result, "KeloServer"));
    EXPECT_EQ("Star Kim", Prop(result, "NickName"));
    EXPECT_EQ("Kim Real", Prop(result, "RealName"));
    EXPECT_EQ("a+b/c", Prop(result, "Home")) << "blanks of the home value turn back into '+'";
    EXPECT_EQ("Kim Real", Prop(RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0), "RealName"));
    EXPECT_STREQ("Star Kim", g_Session.GetNickName());
    EXPECT_EQ(7979, g_Session.GetLocalPort());
    EXPECT_STREQ("http://10.0.0.5:7979", g_Session.GetLocalUrl());
    EXPECT_EQ(text, Login_GetSessionText());

    const unsigned int now = Login_GetSessionTime();
    EXPECT_GE(now, kServerSeconds);
    EXPECT_LE(now, kServerSeconds + 5);

    char cookie[1024];
    ASSERT_EQ(1, BuildSessionCookie(cookie, sizeof(cookie)));
    const std::string cookies = cookie;
    char small[64];
    EXPECT_EQ(0, BuildSessionCookie(small, sizeof(small)));
    EXPECT_STREQ("", small) << "a cookie that does not fit is not cut";
    const std::string head = "TM_SESSION=";
    ASSERT_EQ(0u, cookies.find(head)) << cookies;
    const size_t keyEnd = cookies.find(';', head.size());
    ASSERT_NE(std::string::npos, keyEnd) << cookies;
    EXPECT_EQ("TM_ID=kim;TM_SERVER=mail.home.net;TM_KELONAME=Star+Kim;TM_REALNAME=Kim+Real;TM_TOKEN=5e55f00d;"
              "TM_HOME=a+b%2Fc;",
              cookies.substr(keyEnd + 1));
    // The service accepts keys from 300 seconds before to 900 after its
    // clock; fresh keys are made 300 seconds ahead.
    unsigned int keySeconds = 0;
    const std::string freshKey = cookies.substr(head.size(), keyEnd - head.size());
    ASSERT_EQ(1, Token_ReadTimeKey(kTokenKitDefaultSecret, freshKey.c_str(), &keySeconds)) << freshKey;
    EXPECT_GE(keySeconds, kServerSeconds + 300);
    EXPECT_LE(keySeconds, kServerSeconds + 305);

    g_LogFile.Close();
    const std::string log = Test_ReadFile(m_Folder.File("run.log"));
    EXPECT_NE(std::string::npos, log.find("KELOSystemTime=1766000000")) << log;
    for (const std::string& secret : {sealed, timeKey, std::string("5e55f00d"), freshKey})
        EXPECT_EQ(std::string::npos, log.find(secret)) << "the log holds " << secret;
}

TEST_F(SessionKeyTest, RefusedAndBrokenLogins)
{
    struct Case {
        const char* Name;
        std::string Key;
        int Result;
    };
    const Case cases[] = {
        {"refused with 500", Seal("X-Login-Error: 500\r\n"), IDS_LOGIN_SERVER_BUSY},
        {"refused with 403", Seal("X-Login-Error: 403\r\n"), IDS_LOGIN_FAILED},
        {"neither id nor error", Seal(CookieLine("TM_CU=x1")), IDS_LOGIN_FAILED},
        {"not sealed by the service", "bm90IHNlYWxlZA", IDS_LOGIN_FAILED},
        {"no key", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Result, g_Session.HandleLoginResult(Reply(c.Key))) << c.Name;
        char cookie[1024];
        EXPECT_EQ(0, BuildSessionCookie(cookie, sizeof(cookie))) << c.Name << ": a session cookie without a login";
    }
    EXPECT_EQ(0, g_Session.HandleLoginResult(nullptr));
    EXPECT_EQ(nullptr, g_Session.GetLoginResult());
}

TEST_F(SessionKeyTest, PeerServerRestartsOnEveryLogin)
{
    Test_WriteFile(m_Folder.File("KeloMsgr.ini"), "[OPTION]\r\nWebServerPort=8181\r\n");
    const std::string sealed = Seal(CookieLine("TM_ID=kim") + CookieLine("TM_SESSION=" + TimeKey(kServerSeconds)));
    CSession session;
    ASSERT_EQ(1, session.HandleLoginResult(Reply(sealed)));
    EXPECT_EQ(8181, session.GetLocalPort());
    EXPECT_EQ(0, g_PeerStops) << "a server that was not running was stopped";
    ASSERT_EQ(1, session.HandleLoginResult(Reply(sealed)));
    EXPECT_EQ(1, g_PeerStops) << "the running server was not stopped before the new start";
}

std::vector<int> g_ShownStatus;

int ShowStatus(int statusIndex)
{
    g_ShownStatus.push_back(statusIndex);
    return 1;
}

TEST_F(SessionKeyTest, OnlineStateKeepsTheCustomPresenceAndTellsTheMainWindow)
{
    // A reply without a key fails the login but names the own node.
    g_Session.HandleLoginResult(Reply(""));
    RDF_Resource own = g_Session.GetLoginResult();
    ASSERT_NE(nullptr, own);
    RDF_SetProperty(own, "UserDefined", "Char:cat&State:happy&StateClr:(1,2,3)");
    g_ShownStatus.clear();
    Session_SetOwnStatusDisplay(ShowStatus);
    HWND main = CreateWindowExA(0, "STATIC", "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    Main_SetWindow(main);

    g_Session.SetOnlineState(-1, 0);
    EXPECT_EQ(1, g_Session.GetOnlineState()) << "-1 is online";
    EXPECT_EQ("Char:cat&StateClr:(1,2,3)", Prop(own, "UserDefined")) << "the custom state goes, the rest stays";
    RDF_Resource option = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0);
    ASSERT_NE(nullptr, option);
    EXPECT_EQ("Char:cat&StateClr:(1,2,3)", Prop(option, "UserDefined")) << "kept for the next session";
    MSG posted;
    EXPECT_FALSE(PeekMessageA(&posted, main, WM_PRESENCECOMMAND, WM_PRESENCECOMMAND, PM_REMOVE))
        << "without notify nothing goes out";

    RDF_SetProperty(own, "UserDefined", "State:happy");
    g_Session.SetOnlineState(1, 1);
    EXPECT_EQ("State:happy", Prop(own, "UserDefined")) << "online keeps the custom state";
    EXPECT_EQ("State:happy", Prop(option, "UserDefined"));
    std::vector<WPARAM> steps;
    while (PeekMessageA(&posted, main, WM_PRESENCECOMMAND, WM_PRESENCECOMMAND, PM_REMOVE))
        steps.push_back(posted.wParam);
    EXPECT_EQ((std::vector<WPARAM>{40381, 40413}), steps) << "upload, then the watchers";

    g_Session.SetOnlineState(2, 0);
    EXPECT_EQ("", Prop(own, "UserDefined")) << "busy drops the state";
    EXPECT_EQ("State:happy", Prop(option, "UserDefined")) << "an empty text leaves the kept one";
    EXPECT_EQ((std::vector<int>{1, 1, 2}), g_ShownStatus) << "the display follows every change";

    Main_SetWindow(nullptr);
    DestroyWindow(main);
    Session_SetOwnStatusDisplay(nullptr);
    g_Session.SetOnlineState(0, 0);
}

TEST(SessionText, FieldsResultsAndCookies)
{
    const char text[] = "Set-Cookie: TM_SESSION=k+ey; path=/\r\nSet-Cookie: TM_CU=x1; path=/\r\n"
                        "Set-Cookie: TM_EMPTY=\r\nSet-Cookie: TM_NAME=%EA%B9%80+A;\r\n";
    struct FieldCase {
        const char* Key;
        int Found;
        const char* Value;
    };
    const FieldCase fields[] = {
        {"TM_SESSION=", 1, "k ey"}, {"TM_CU=", 1, "x1"},  {"TM_EMPTY=", 1, ""},
        {"TM_NAME=", 1, "\xEA\xB9\x80 A"}, {"TM_ID=", 0, ""},
    };
    for (const FieldCase& f : fields) {
        char value[16] = "stale";
        EXPECT_EQ(f.Found, Login_GetSessionField(text, f.Key, value, sizeof(value))) << f.Key;
        EXPECT_STREQ(f.Value, value) << f.Key;
    }
    char tiny[4];
    EXPECT_EQ(1, Login_GetSessionField("TM_CU=abcdefgh;", "TM_CU=", tiny, sizeof(tiny)));
    EXPECT_STREQ("abc", tiny);

    char* cookies = Login_CollectSessionCookies(text);
    ASSERT_NE(nullptr, cookies);
    EXPECT_STREQ("TM_CU=x1;TM_NAME=%EA%B9%80+A;", cookies) << "the session key item and one without ';' stay out";
    free(cookies);

    struct ResultCase {
        const char* Text;
        int Result;
    };
    const ResultCase results[] = {
        {"Set-Cookie: TM_ID=kim; path=/\r\n", 1},
        {"X-Login-Error: 200\r\n", 1},
        {"X-Login-Error:500\r\n", IDS_LOGIN_SERVER_BUSY},
        {"X-Login-Error: 5000\r\n", IDS_LOGIN_SERVER_BUSY},
        {"X-Login-Error: 401\r\n", IDS_LOGIN_FAILED},
        {"Set-Cookie: TM_CU=x1; path=/\r\n", IDS_LOGIN_FAILED},
        {"", IDS_LOGIN_FAILED},
    };
    for (const ResultCase& r : results)
        EXPECT_EQ(r.Result, Login_GetSessionResult(r.Text)) << r.Text;
}

TEST(ServerClock, TimeAndDummyKeyReachTheCipher)
{
    ASSERT_EQ(1, RDFLib_Initialize());
    const char base[] = "abcdefghijklmnopqrstuvw";
    ASSERT_EQ(1, Crypt_SetKeySettings(base, "Pq3"));
    RDF_Resource reply = RDF_GetResource(RDFLib_GetDB(), "http://cfg.home.net/CheckConfig#clock", 1);
    RDF_SetProperty(reply, "SystemTime", "1766000000");
    RDF_SetProperty(reply, "DummyKey", "a1b2");
    EXPECT_EQ(1, Login_SetServerClock(reply));

    const long long tokenTime = Crypt_GetServerTime();
    EXPECT_GE(tokenTime, 1766000000LL);
    EXPECT_LE(tokenTime, 1766000005LL);
    EXPECT_GE(Login_GetServerTime(), kServerSeconds);

    char value[128];
    ASSERT_LE(Crypt_EncryptedSize(5), sizeof(value));
    ASSERT_EQ(1, Crypt_EncryptValue(value, "hello", nullptr));
    char serverKey[64], phraseKey[64];
    ASSERT_NE(0u, Crypt_BuildKeyText(base, "a1b2", serverKey, sizeof(serverKey)));
    ASSERT_NE(0u, Crypt_BuildKeyText(base, "Pq3", phraseKey, sizeof(phraseKey)));
    char plain[sizeof(value)];
    EXPECT_EQ(1, Crypt_DecryptValue(plain, value, serverKey)) << "the built-in key is not the DummyKey's";
    EXPECT_STREQ("hello", plain);
    EXPECT_EQ(0, Crypt_DecryptValue(plain, value, phraseKey)) << "the pass phrase still builds the key";

    RDF_Resource empty = RDF_GetResource(RDFLib_GetDB(), "http://cfg.home.net/CheckConfig#empty", 1);
    RDF_SetProperty(empty, "DummyKey", "");
    Login_SetServerClock(empty);
    ASSERT_EQ(1, Crypt_EncryptValue(value, "hello", nullptr));
    EXPECT_EQ(1, Crypt_DecryptValue(plain, value, serverKey)) << "an empty DummyKey replaced the edit text";

    Crypt_SetKeyEditText(nullptr);
    Crypt_SetKeySettings(nullptr, nullptr);
    Crypt_SetServerClock(nullptr);
    RDFLib_Shutdown();
}

class SessionObjectTest : public ::testing::Test {
protected:
    void SetUp() override { UseHomeDomain("home.net"); }
    void TearDown() override { Session_SetProxyInUse(0); }

    void UseHomeDomain(const char* domain)
    {
        Test_WriteFile(m_Folder.File("config.ini"), std::string("[Partner]\r\nDomainName=") + domain
                                                        + "\r\n[Server]\r\nMessage=http://msg.home.net\r\n");
        SvcUrl_LoadBases();
    }

    CTempProgramFolder m_Folder;
};

TEST_F(SessionObjectTest, FullIdFollowsTheLoginId)
{
    struct Case {
        const char* LoginId;
        const char* FullId;
    };
    const Case cases[] = {
        {"kim", "kim@home.net"}, {"kim@partner", "kim@partner.home.net"}, {"kim@partner.net", "kim@partner.net"},
        {"", ""},
    };
    for (const Case& c : cases) {
        CSession session;
        session.SetLoginId(c.LoginId);
        EXPECT_STREQ(c.FullId, session.GetFullId()) << c.LoginId;
    }
    CSession session;
    session.SetLoginId("kim");
    EXPECT_STREQ("kim@home.net", session.GetFullId());
    session.SetLoginId("lee");
    EXPECT_STREQ("lee@home.net", session.GetFullId()) << "a new login id drops the kept full id";
    UseHomeDomain("QNET.example");
    EXPECT_STREQ("lee", session.GetFullId()) << "ids of the number-login domain stay as typed";

    UseHomeDomain("home.net");
    Session_Install();
    g_Session.SetLoginId("park");
    EXPECT_STREQ("park", Session_GetLoginId());
    EXPECT_STREQ("park@home.net", Session_GetFullId()) << "the utilities read the session";
    g_Session.SetLoginId("");
    SessionLink_Install(nullptr);
}

TEST_F(SessionObjectTest, ServerBaseCredentialsAndLoginInfo)
{
    CSession session;
    EXPECT_STREQ("http://msg.home.net", session.GetServerBase());
    CSession configured;
    Test_WriteFile(m_Folder.File("KeloMsgr.ini"), "[Default]\r\nMessageServer=http://ini.home.net\r\n");
    EXPECT_STREQ("http://ini.home.net", configured.GetServerBase());

    session.SetCredentials("kim", "p%40ss");
    EXPECT_STREQ("kim", session.GetUserNumber()) << "the user number is the authenticated id";
    session.ClearCredentials();
    EXPECT_STREQ("", session.GetAuthId());
    EXPECT_STREQ("", session.GetPassword());

    ASSERT_EQ(1, RDFLib_Initialize());
    RDF_Resource result = RDF_GetResource(RDFLib_GetDB(), "http://login.home.net:8080/Buddy/Login#r1", 1);
    RDF_SetProperty(result, "LoginTime", "42");
    RDF_SetProperty(result, "IsPrivateIP", "1");
    EXPECT_EQ(1, session.ApplyLoginInfo(result));
    EXPECT_EQ(42, session.GetLoginTime());
    EXPECT_STREQ("http://login.home.net:8080", session.GetServerBase());
    EXPECT_EQ(1, session.GetPrivateIpFlag());
    Session_SetProxyInUse(1);
    EXPECT_EQ(-1, session.GetPrivateIpFlag()) << "a proxy hides whatever the reply said";
    RDFLib_Shutdown();

    session.SetOnlineState(-1);
    EXPECT_EQ(1, session.GetOnlineState());
}

}  // namespace
