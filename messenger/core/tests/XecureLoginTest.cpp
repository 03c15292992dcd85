// The REZUVER login through the registered XecureWeb component: the sealed
// credentials query, the sealed names of the reply, and a failing component.
#include "LogFile.h"
#include "LogSink.h"
#include "MessageBoxAnswer.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SessionLink.h"
#include "SkinRes.h"
#include "TempProgramFolder.h"
#include "UrlCoding.h"
#include "XecureLogin.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

namespace {

const char kBoxCaption[] = "XecureWeb Error_Message";

int StartPeer(int port, const char*)
{
    return port;
}

// A REZUVER program folder whose config.ini names the gateway, with the
// session and the RDF store ready for a login reply.
class XecureLoginTest : public ::testing::Test {
protected:
    XecureLoginTest() : m_Folder("[Default]\r\nName=REZUVER\r\n") {}

    void SetUp() override
    {
        UseGateway("gw.rezuver.test:443:7443");
        SvcUrl_Install();
        ASSERT_EQ(1, RDFLib_Initialize());
        SESSIONPEERSERVER peer = {StartPeer, nullptr, nullptr};
        Session_SetPeerServer(&peer);
        Session_Install();
        g_Session.SetLoginId("kim");
        g_Session.SetCredentials("kim", "p%40ss word");
    }

    void TearDown() override
    {
        g_Session.HandleLoginResult(nullptr);
        g_Session.ClearCredentials();
        g_Session.SetLoginId("");
        SessionLink_Install(nullptr);
        ServiceLink_Install(nullptr);
        Session_SetPeerServer(nullptr);
        RDFLib_Shutdown();
        g_LogFile.Close();
        SetLogFilePtr(nullptr);
        LogSink_Set(nullptr);
        Login_ReleaseXecure();
    }

    void UseGateway(const std::string& gateway)
    {
        Test_WriteFile(m_Folder.File("config.ini"), "[Server]\r\nXecureWeb=" + gateway + "\r\n");
        SvcUrl_LoadBases();
    }

    // A block as the service would send it: sealed by the component.
    static std::string Seal(const std::string& text)
    {
        char query[kXecureQuerySize];
        EXPECT_EQ(1, Login_XecureEncrypt(text.c_str(), query, sizeof(query))) << text;
        char block[kXecureQuerySize];
        Util_UrlDecode(block, sizeof(block), query);
        return block;
    }

    CTempProgramFolder m_Folder;
};

TEST(XecureEdition, NameFromResourceInf)
{
    struct Case {
        const char* ResourceInf;
        int Expected;
    };
    const Case cases[] = {
        {"[Default]\r\nName=REZUVER\r\n", 1},
        {"[Default]\r\nName=rezuver\r\n", 1},
        {"[Default]\r\nVersion=Rezuver\r\n", 1},
        {"[Default]\r\nName=REZUVER2\r\n", 0},
        {"[Default]\r\nName=VREL\r\nVersion=REZUVER\r\n", 0},
        {"[Other]\r\nName=REZUVER\r\n", 0},
    };
    for (const Case& c : cases) {
        CTempProgramFolder folder(c.ResourceInf);
        EXPECT_EQ(c.Expected, Config_IsTalvoEdition()) << c.ResourceInf;
    }
}

TEST(XecureEscape, QueryCharactersOnlyAndNeverCut)
{
    struct Case {
        const char* Name;
        std::string Block;
        size_t Size;
        int Result;
        std::string Expected;
    };
    const std::string longBlock(600, '+');
    std::string longEscaped;
    for (size_t i = 0; i < kXecureBlockChars; ++i)
        longEscaped += "%2B";
    const Case cases[] = {
        {"base64 signs", "ab+/cd==", 64, 1, "ab%2B/cd%3D%3D"},
        {"query words", "a b%c&d?e", 64, 1, "a%20b%25c%26d%3Fe"},
        {"exactly fits", "a+", 5, 1, "a%2B"},
        {"one byte short", "a+", 4, 0, ""},
        {"longest block", longBlock, kXecureQuerySize, 1, longEscaped},
    };
    for (const Case& c : cases) {
        char output[kXecureQuerySize] = "junk";
        EXPECT_EQ(c.Result, Login_EscapeXecureBlock(c.Block.c_str(), output, c.Size)) << c.Name;
        EXPECT_EQ(c.Expected, output) << c.Name;
    }
}

TEST_F(XecureLoginTest, RoundTripThroughTheComponent)
{
    const std::string plain = "id=kim&password=p%40ss word";
    char query[kXecureQuerySize];
    ASSERT_EQ(1, Login_XecureEncrypt(plain.c_str(), query, sizeof(query)));
    EXPECT_EQ(nullptr, strpbrk(query, " &+=?")) << query;
    EXPECT_EQ(nullptr, strstr(query, "kim")) << "the id travels sealed: " << query;
    char block[kXecureQuerySize];
    Util_UrlDecode(block, sizeof(block), query);
    char opened[kXecurePlainSize];
    ASSERT_EQ(1, Login_XecureDecrypt(block, opened));
    EXPECT_EQ(plain, opened);

    char url[kServiceUrlSize];
    ASSERT_NE(nullptr, SvcUrl_GetUrl(url, sizeof(url), 0x100, nullptr, nullptr));
    const char* q = strstr(url, "?q=");
    ASSERT_NE(nullptr, q) << url;
    Util_UrlDecode(block, sizeof(block), q + 3);
    ASSERT_EQ(1, Login_XecureDecrypt(block, opened)) << url;
    EXPECT_STREQ("id=kim&password=p%40ss word", opened) << "the session's id and password, sealed";

    // The reply's names come back sealed; each is opened in place.
    RDF_Resource reply = RDF_GetResource(RDFLib_GetDB(), "http://auth.rezuver.test/AuthUser#1", 1);
    RDF_SetProperty(reply, "NickName", Seal("kimmy").c_str());
    RDF_SetProperty(reply, "RealName", Seal("Kim Minsu").c_str());
    RDF_SetProperty(reply, "auth", Seal("A9").c_str());
    EXPECT_EQ(1, g_Session.HandleLoginResult(reply));
    EXPECT_STREQ("kimmy", RDF_GetProperty(reply, "NickName"));
    EXPECT_STREQ("Kim Minsu", RDF_GetProperty(reply, "RealName"));
    EXPECT_STREQ("A9", RDF_GetProperty(reply, "auth"));
    EXPECT_STREQ("kimmy", g_Session.GetNickName());
}

TEST_F(XecureLoginTest, FailingComponentIsShownLoggedAndFails)
{
    Test_WriteFile(m_Folder.File("KeloMsgr.ini"), "[Default]\r\nLog=1\r\n");
    const std::string log = m_Folder.File("run.log");
    g_LogFile.Open(log.c_str());
    CMessageBoxAnswer boxes(kBoxCaption, IDOK);

    RDF_Resource reply = RDF_GetResource(RDFLib_GetDB(), "http://auth.rezuver.test/AuthUser#2", 1);
    RDF_SetProperty(reply, "NickName", Seal("kimmy").c_str());
    RDF_SetProperty(reply, "auth", "bm90IGEgYmxvY2s=");
    EXPECT_EQ(0, g_Session.HandleLoginResult(reply)) << "a damaged block fails the login";

    UseGateway("no-ports-here");
    char query[kXecureQuerySize] = "junk";
    EXPECT_EQ(0, Login_XecureEncrypt("id=kim&password=secret1", query, sizeof(query)));
    EXPECT_STREQ("", query);
    char url[kServiceUrlSize];
    EXPECT_EQ(nullptr, SvcUrl_GetUrl(url, sizeof(url), 0x100, nullptr, nullptr))
        << "without a sealed query there is no authentication URL";

    const auto texts = boxes.GetTexts();
    ASSERT_EQ(3u, texts.size()) << "one box per failing call";
    for (const std::string& text : texts)
        EXPECT_FALSE(text.empty()) << "the component's own message is shown";
    g_LogFile.Close();
    const std::string logged = Test_ReadFile(log);
    EXPECT_NE(std::string::npos, logged.find(" m_pIXecure->BlockDec Error : " + texts[0])) << logged;
    EXPECT_NE(std::string::npos, logged.find(" m_pIXecure->BlockEnc Error : " + texts[1])) << logged;
    EXPECT_EQ(std::string::npos, logged.find("secret1")) << "no password reaches the log";
    EXPECT_EQ(std::string::npos, logged.find("p%40ss")) << "no password reaches the log";
}

}  // namespace
