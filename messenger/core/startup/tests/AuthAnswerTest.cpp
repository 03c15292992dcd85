// What an accepted answer carries of a real login: the full id, the names
// and the session cookies the login reply brought.
#include "HandOverFixture.h"

#include "MainMessages.h"
#include "TokenCodec.h"
#include "SessionKey.h"
#include "TokenKit.h"

#include <string>

namespace {

int StartPeer(int port, const char*)
{
    return port;
}

int StopPeer()
{
    return 1;
}

class AuthAnswerTest : public HandOverTest {
protected:
    void SetUp() override
    {
        HandOverTest::SetUp();
        // The session loads tokenkit searching the program folder only, so
        // its system imports must already be in the process.
        LoadLibraryA("bcrypt.dll");
        SESSIONPEERSERVER peer = {StartPeer, StopPeer, nullptr};
        Session_SetPeerServer(&peer);
    }

    void TearDown() override
    {
        Session_SetPeerServer(nullptr);
        HandOverTest::TearDown();
    }

    // Logs the session in with a login reply whose session text holds
    // these cookie items.
    void LogIn(const std::string& items)
    {
        static const unsigned char kNonce[kTokenNonceSize] = {9, 8, 7, 6, 5, 4, 3, 2};
        const std::string text = "Set-Cookie: TM_ID=kim; path=/\r\n" + items;
        const std::string key = Token_Seal(kTokenKitDefaultSecret, kTokenSession, kNonce, text);
        RDF_Resource reply = RDF_GetResource(RDFLib_GetDB(), "http://auth.home.net/AuthUser#reply", 1);
        RDF_SetProperty(reply, "key", key.c_str());
        g_Session.SetLoginId("kim");
        ASSERT_EQ(1, g_Session.HandleLoginResult(reply));
        g_Session.SetOnlineState(1);
    }

    const AuthRequestRecord& AnswerOne()
    {
        SendRequest(Request(0, 1).get());
        g_AuthCheckDialogAnswer = 1;
        PostMessageA(m_Main.GetHandle(), WM_LOGINCOMMAND, LOGINSTEP_ASK_AUTH, 0);
        Test_PumpMessages();
        EXPECT_EQ(1u, m_Helper.GetReceived().size());
        return m_Helper.GetReceived().back().Record;
    }
};

TEST_F(AuthAnswerTest, AcceptedAnswerCarriesTheSession)
{
    LogIn("Set-Cookie: TM_KELONAME=Star+Kim; path=/\r\nSet-Cookie: TM_REALNAME=Kim+Real; path=/\r\n"
          "Set-Cookie: TM_CU=cu42; path=/\r\nSet-Cookie: TM_X=1; path=/\r\n");
    const AuthRequestRecord& answer = AnswerOne();
    EXPECT_EQ(AUTH_RESULT_ACCEPTED, answer.Result);
    EXPECT_STREQ("kim@home.net", answer.Id);
    EXPECT_STREQ("Star Kim", answer.NickName);
    EXPECT_STREQ("Kim Real", answer.RealName) << "RealName of QP:OnlineOption";
    EXPECT_STREQ("cu42", answer.CuValue);
    EXPECT_STREQ(Login_GetSessionCookies(), answer.Cookies);
    EXPECT_NE(std::string::npos, std::string(answer.Cookies).find("TM_CU=cu42;TM_X=1;")) << answer.Cookies;
    EXPECT_EQ(1, answer.ReturnParam);
    EXPECT_EQ(30, answer.TimeOut);
}

TEST_F(AuthAnswerTest, WithoutCuItemTheSentValueStays)
{
    LogIn("Set-Cookie: TM_X=1; path=/\r\n");
    std::unique_ptr<AuthRequestRecord> request = Request(0, 1);
    strcpy(request->CuValue, "from helper");
    SendRequest(request.get());
    g_AuthCheckDialogAnswer = 1;
    PostMessageA(m_Main.GetHandle(), WM_LOGINCOMMAND, LOGINSTEP_ASK_AUTH, 0);
    Test_PumpMessages();
    ASSERT_EQ(1u, m_Helper.GetReceived().size());
    EXPECT_STREQ("from helper", m_Helper.GetReceived()[0].Record.CuValue);
    EXPECT_STREQ("TM_ID=kim;TM_X=1;", m_Helper.GetReceived()[0].Record.Cookies);
}

TEST_F(AuthAnswerTest, LongNicknameIsCut)
{
    LogIn("Set-Cookie: TM_KELONAME=" + std::string(180, 'N') + "; path=/\r\n");
    const AuthRequestRecord& answer = AnswerOne();
    EXPECT_EQ(std::string(kAuthTextSize - 1, 'N'), answer.NickName);
}

} // namespace
