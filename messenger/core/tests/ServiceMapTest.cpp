#include "ServiceConfig.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "SessionLink.h"
#include "TempProgramFolder.h"
#include "UserIdForms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Sections and keys in another case than the code asks for, as servers
// write them.
const char kConfigIni[] =
    "[server]\r\n"
    "config=http://cfg.home.net\r\n"
    "Buddy=http://buddy.home.net:8080/svc\r\n"
    "MESSAGE=http://msg.home.net\r\n"
    "Channel=http://chan.home.net\r\n"
    "Sitepal=http://pal.home.net\r\n"
    "[Partner]\r\n"
    "DomainName=home.net\r\n"
    "[url]\r\n"
    "MyChannel=http://my.home.net/channel\r\n"
    "ChannelDir=\r\n"
    "NewAccount=\r\n"
    "UpdateAccount=http://acc.home.net/update\r\n"
    "AuthUser=http://auth.home.net/AuthUser\r\n"
    "GetMyProfile=http://acc.home.net/profile\r\n"
    "PushNews=http://news.home.net/push\r\n"
    "PushNews12=http://news.home.net/push12\r\n"
    "EMailCheck=http://mail.home.net/check\r\n"
    "[PARTNER.NET]\r\n"
    "systemmessage=http://relay.partner.net/msg\r\n"
    "UserStatus=http://presence.partner.net/status\r\n"
    "UserProfile=http://www.partner.net/profile?id=\r\n"
    "[Option]\r\n"
    "AuthURLType=3\r\n"
    "[Chat]\r\n"
    "AgentServerIP=10.1.1.1\r\n"
    "AgentServerPortMin=5000\r\n"
    "AgentServerPortMax=5000\r\n";

const char* LoginId()
{
    return "kim";
}

const char* Password()
{
    return "p%40ss";
}

// A program folder with the fixture config.ini, Resource.inf and program
// ini, the map installed and a session that reads "kim".
class ServiceMapTest : public ::testing::Test {
protected:
    explicit ServiceMapTest(const std::string& resourceInf = "[Default]\r\nTitle=Quill\r\n")
        : m_Folder(resourceInf)
    {
    }

    void SetUp() override
    {
        Test_WriteFile(m_Folder.File("config.ini"), kConfigIni);
        SvcUrl_Install();
        SESSIONLINK session = {};
        session.GetLoginId = LoginId;
        session.GetPassword = Password;
        SessionLink_Install(&session);
        SvcUrl_LoadBases();
    }

    void TearDown() override
    {
        ServiceLink_Install(nullptr);
        SessionLink_Install(nullptr);
    }

    static std::string Url(int id, const char* text = nullptr, int* method = nullptr)
    {
        char buffer[kServiceUrlSize];
        const char* url = SvcUrl_GetUrl(buffer, sizeof(buffer), id, text, method);
        return url ? url : "(null)";
    }

    CTempProgramFolder m_Folder;
};

class PartnerServiceMapTest : public ServiceMapTest {
protected:
    PartnerServiceMapTest() : ServiceMapTest("[Default]\r\nName=Other\r\n") {}
};

TEST_F(ServiceMapTest, NumberedServices)
{
    struct Case {
        int Id;
        const char* Text;
        const char* Url;
        int Method;
    };
    const Case cases[] = {
        {0x000, nullptr, "http://cfg.home.net/CheckConfig", SVCURL_GET},
        {0x200, nullptr, "http://buddy.home.net:8080/svc/Login", SVCURL_POST},
        {0x203, nullptr, "http://buddy.home.net:8080/svc/Status", SVCURL_GET},
        {0x2029, nullptr, "http://buddy.home.net:8080/svc/Login", SVCURL_POST},
        {0x301, nullptr, "http://msg.home.net/Message", SVCURL_POST},
        // No Resource base: the Config base stands in.
        {0x400, nullptr, "http://cfg.home.net/Resource", SVCURL_GET},
        {0x1300, nullptr, "http://cfg.home.net", SVCURL_GET},
        {0x500, nullptr, "http://my.home.net/channel", SVCURL_GET},
        {0x501, nullptr, "http://chan.home.net/ChannelDir", SVCURL_GET},
        {0x801, nullptr, "http://cfg.home.net/Categroy", SVCURL_GET},
        {0x1000, nullptr, "(null)", SVCURL_GET},
        {0x1001, nullptr, "http://acc.home.net/update", SVCURL_GET},
        {0x601, "http://room.home.net/enter", "http://room.home.net/enter", SVCURL_POST},
        {0x602, nullptr, "(null)", SVCURL_GET},
        {0x2102, nullptr, "http://pal.home.net/sitepal", SVCURL_POST},
        {0x1003, nullptr, "http://mail.home.net/check", SVCURL_GET},
        {0x2051, nullptr, "http://mail.home.net/check", SVCURL_GET},
        {0x1200, nullptr, "http://news.home.net/push", SVCURL_GET},
        {0x2101, nullptr, "http://cfg.home.net/WatcherList", SVCURL_GET},
        {0x100, nullptr, "http://auth.home.net/AuthUser?dummy=7979&id=kim&pw=p%40ss", SVCURL_GET},
        {0x102, nullptr, "http://acc.home.net/profile?id=kim&pw=p%40ss", SVCURL_GET},
        {0x105, "lee@partner.net", "http://www.partner.net/profile?id=lee", SVCURL_GET},
        {0x105, "lee", "(null)", SVCURL_GET},
        {0x9999, nullptr, "(null)", SVCURL_GET},
    };
    for (const Case& c : cases) {
        int method = -1;
        EXPECT_EQ(c.Url, Url(c.Id, c.Text, &method)) << "service 0x" << std::hex << c.Id;
        EXPECT_EQ(c.Method, method) << "method of service 0x" << std::hex << c.Id;
    }
}

TEST_F(ServiceMapTest, NewsModeSelectsTheKey)
{
    Test_WriteFile(m_Folder.File("KeloMsgr.ini"), "[OPTION]\r\nNewsMode=12\r\n");
    EXPECT_EQ("http://news.home.net/push12", Url(0x1200));
}

TEST_F(ServiceMapTest, UrlsThatWouldBeCutAreRefused)
{
    char small[20];
    EXPECT_EQ(nullptr, SvcUrl_GetUrl(small, sizeof(small), 0x200, nullptr, nullptr));
    EXPECT_STREQ("", small);
    EXPECT_EQ(nullptr, SvcUrl_GetUrl(nullptr, 0, 0x200, nullptr, nullptr));
}

TEST_F(PartnerServiceMapTest, CredentialsFollowAuthUrlType)
{
    EXPECT_EQ(0, Config_IsOwnEdition());
    EXPECT_EQ("http://auth.home.net/AuthUser?vType=1&arg1=1&arg2=kim&arg3=p%40ss", Url(0x100));
    EXPECT_EQ("http://acc.home.net/profile?vType=1&arg1=1&arg2=kim&arg3=p%40ss", Url(0x102));
}

TEST(ServiceMapDefaults, EveryBaseIsTheBuiltInOneWithoutConfiguration)
{
    CTempProgramFolder folder;
    SvcUrl_LoadBases();
    char buffer[kServiceUrlSize];
    int method = -1;
    ASSERT_NE(nullptr, SvcUrl_GetUrl(buffer, sizeof(buffer), 0x200, nullptr, &method));
    EXPECT_STREQ("http://127.0.0.1:8080/Login", buffer);
    EXPECT_EQ(SVCURL_POST, method);
    Test_WriteFile(folder.File("Resource.inf"), "[Config]\r\nServer=http://inf.home.net\r\n");
    SvcUrl_LoadBases();
    EXPECT_STREQ("http://inf.home.net/Message", SvcUrl_GetUrl(buffer, sizeof(buffer), 0x300, nullptr, nullptr));
    Test_WriteFile(folder.File("KeloMsgr.ini"), "[Server]\r\nConfig=http://ini.home.net\r\n");
    SvcUrl_LoadBases();
    EXPECT_STREQ("http://ini.home.net/Message", SvcUrl_GetUrl(buffer, sizeof(buffer), 0x300, nullptr, nullptr))
        << "the program ini names the Config base first";

    Test_WriteFile(folder.File("config.ini"), "[Chat]\r\nAgentServerPortMin=5000\r\nAgentServerPortMax=5002\r\n");
    for (int i = 0; i < 20; ++i) {
        const int port = SvcUrl_GetAgentPort("chat.home.net");
        EXPECT_TRUE(port >= 5000 && port <= 5002) << "port " << port << " outside the configured range";
    }
}

TEST_F(ServiceMapTest, PerDomainUrls)
{
    typedef int (*DomainUrlProc)(char*, size_t, const char*);
    struct Case {
        const char* Name;
        DomainUrlProc Proc;
        const char* Id;
        const char* Url;
    };
    const Case cases[] = {
        {"system message", SvcUrl_GetSystemMessageUrl, "lee@partner.net", "http://relay.partner.net/msg"},
        {"system message by domain", SvcUrl_GetSystemMessageUrl, "Partner.Net", "http://relay.partner.net/msg"},
        {"offline message", SvcUrl_GetOfflineMessageUrl, "lee@partner.net", "http://msg.home.net/Message"},
        {"user status", SvcUrl_GetUserStatusUrl, "lee@partner.net", "http://presence.partner.net/status"},
        {"user status ex", SvcUrl_GetUserStatusExUrl, "lee@partner.net", "http://buddy.home.net:8080/svc/StatusEx"},
        {"watcher list", SvcUrl_GetWatcherListUrl, "lee@partner.net", "http://cfg.home.net/WatcherList"},
        {"numeric system message", SvcUrl_GetSystemMessageUrl, "12345678@QNET.example",
         "http://msg.qnet.example:8080/Message"},
        {"numeric user status", SvcUrl_GetUserStatusUrl, "12345678@qnet.example",
         "http://msg.qnet.example:8080/UserAddress"},
        {"numeric watcher list", SvcUrl_GetWatcherListUrl, "12345678@qnet.example", "http://cfg.home.net/WatcherList"},
    };
    for (const Case& c : cases) {
        char buffer[kServiceUrlSize] = "stale";
        EXPECT_EQ(1, c.Proc(buffer, sizeof(buffer), c.Id)) << c.Name;
        EXPECT_STREQ(c.Url, buffer) << c.Name << " for " << c.Id;
    }
}

TEST_F(ServiceMapTest, OwnDomainAndServiceUrls)
{
    struct Case {
        const char* Url;
        int OwnDomain;
        int Service;
    };
    const Case cases[] = {
        {"http://www.home.net/x", 1, 0},
        {"http://HOME.net", 1, 0},
        {"http://user@www.home.net:8080/", 1, 0},
        {"http://evilhome.net/", 0, 0},
        {"http://home.net.evil.com/", 0, 0},
        {"http://evil.com/www.home.net", 0, 0},
        {"http://evil.com?x=.home.net", 0, 0},
        {"http://evil.com#.home.net", 0, 0},
        {"http://www.home.net@evil.com/", 0, 0},
        {"http://mail.quill.example/inbox", 1, 0},
        {"http://buddy.home.net:8080/svc/Login", 1, 1},
        {"http://CFG.home.net/CheckConfig", 1, 1},
        {"http://cfg.home.net.evil.com/", 0, 0},
        {"http://msg.home.net", 1, 1},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.OwnDomain, SvcUrl_IsOwnDomainUrl(c.Url)) << "own domain: " << c.Url;
        EXPECT_EQ(c.Service, SvcUrl_IsServiceUrl(c.Url)) << "service: " << c.Url;
    }
    EXPECT_EQ(0, SvcUrl_IsOwnDomainUrl(nullptr));
    EXPECT_EQ(1, SvcUrl_IsServiceHost("chan.home.net"));
    EXPECT_EQ(0, SvcUrl_IsServiceHost("pal.home.net")) << "the Sitepal server is no service base";
    EXPECT_EQ(0, SvcUrl_IsServiceHost("home.net"));
}

TEST_F(PartnerServiceMapTest, PortalDomainsAreOwnOnlyInTheOwnEdition)
{
    EXPECT_EQ(0, SvcUrl_IsOwnDomainUrl("http://mail.quill.example/inbox"));
    EXPECT_EQ(1, SvcUrl_IsOwnDomainUrl("http://www.home.net/"));
}

TEST_F(ServiceMapTest, AgentServer)
{
    char host[64];
    EXPECT_EQ(1, SvcUrl_GetAgentHost(host, sizeof(host), "chat.home.net:7000"));
    EXPECT_STREQ("chat.home.net", host);
    EXPECT_EQ(7000, SvcUrl_GetAgentPort("chat.home.net:7000"));
    EXPECT_EQ(5000, SvcUrl_GetAgentPort("chat.home.net:0")) << "a port of 0 takes the configured range";
    EXPECT_EQ(5000, SvcUrl_GetAgentPort(nullptr));
    EXPECT_EQ(1, SvcUrl_GetAgentHost(host, sizeof(host), nullptr));
    EXPECT_STREQ("10.1.1.1", host);
    char tiny[5];
    SvcUrl_GetAgentHost(tiny, sizeof(tiny), "chat.home.net:7000");
    EXPECT_STREQ("chat", tiny);
}

TEST_F(ServiceMapTest, UserIdsTakeTheConfiguredDomains)
{
    struct Case {
        const char* Id;
        const char* Qualified;
    };
    const Case cases[] = {
        {"kim", "kim@home.net"},
        {"kim@partner", "kim@partner.home.net"},
        {"kim@partner.net", "kim@partner.net"},
        {"12345678", "12345678@qnet.example"},
        {"123456789", "123456789@home.net"},
        {"1234567a", "1234567a@home.net"},
    };
    for (const Case& c : cases) {
        char id[64];
        snprintf(id, sizeof(id), "%s", c.Id);
        Config_QualifyUserId(id, sizeof(id));
        EXPECT_STREQ(c.Qualified, id) << "qualifying " << c.Id;
    }
    char list[200] = "kim, lee;park@x.net";
    EXPECT_EQ(1, Config_QualifyIdList(list, sizeof(list)));
    EXPECT_STREQ("kim@home.net lee@home.net park@x.net ", list);
    char shortList[20] = "kim, lee";
    EXPECT_EQ(0, Config_QualifyIdList(shortList, sizeof(shortList)));
    EXPECT_STREQ("kim, lee", shortList) << "a list that does not fit stays as it was";
    EXPECT_STREQ("home.net", Config_GetHomeDomain());
    EXPECT_EQ(1, Config_IsHomeDomain("Home.Net"));
}

TEST(UserIdForms, DomainsAreAppendedAndStripped)
{
    struct Case {
        const char* Id;
        const char* Home;
        const char* Stripped;
    };
    const Case cases[] = {
        {"kim@home.net", "home.net", "kim"},
        {"kim@HOME.net", "home.net", "kim"},
        {"kim@mail.home.net", "home.net", "kim@mail"},
        {"kim@other.net", "home.net", "kim@other.net"},
        {"kim", "home.net", "kim"},
        {"kim@quillmail.example", "quill.example", "kim"},
        {"kim@mail.quill.example", "quillmail.example", "kim@mail.quill.example"},
        {"kim@home.net", "", "kim@home.net"},
    };
    for (const Case& c : cases) {
        char id[64];
        snprintf(id, sizeof(id), "%s", c.Id);
        UserId_StripDomain(id, c.Home, "quill.example", "quillmail.example");
        EXPECT_STREQ(c.Stripped, id) << "stripping " << c.Home << " from " << c.Id;
    }
    char id[12] = "kim";
    EXPECT_EQ(0, UserId_AppendDomain(id, sizeof(id), "home.net")) << "no room for the domain";
    EXPECT_STREQ("kim", id);
    EXPECT_EQ(1, UserId_AppendDomain(id, sizeof(id), ""));
    EXPECT_STREQ("kim", id) << "an empty domain adds nothing";
}

TEST(UserIdForms, LocalPartsNumbersAndTokens)
{
    const char* first = Config_GetIdLocalPart("kim@home.net");
    const char* second = Config_GetIdLocalPart("lee");
    EXPECT_STREQ("kim", first);
    EXPECT_STREQ("lee", second);
    Config_GetIdLocalPart("park@x.net");
    EXPECT_STREQ("park", first) << "the third call reuses the first buffer";
    EXPECT_STREQ("lee", second);
    EXPECT_EQ(259u, strlen(Config_GetIdLocalPart(std::string(400, 'a').c_str())));

    for (const char* id : {"12345678", "00000000"})
        EXPECT_EQ(1, Config_IsNumericId(id)) << id;
    for (const char* id : {"1234567", "123456789", "1234567a", "12345678@x.net", ""})
        EXPECT_EQ(0, Config_IsNumericId(id)) << id;

    char token[8];
    EXPECT_EQ(1, Config_NextListToken(token, sizeof(token), "kim,lee"));
    EXPECT_STREQ("kim", token);
    EXPECT_EQ(1, Config_NextListToken(token, sizeof(token), "averylongname lee"));
    EXPECT_STREQ("averylo", token);
    EXPECT_EQ(0, Config_NextListToken(token, sizeof(token), nullptr));
}

}  // namespace

TEST_F(ServiceMapTest, AnEmptyHomeDomainIsKeptUntilTheConfigurationIsLoadedAgain)
{
    Test_WriteFile(m_Folder.File("config.ini"), "[Partner]\r\n");
    SvcUrl_LoadBases();
    EXPECT_STREQ("", Config_GetHomeDomain());
    Test_WriteFile(m_Folder.File("config.ini"), kConfigIni);
    EXPECT_STREQ("", Config_GetHomeDomain()) << "the tree asks per row: the file is not read again";
    SvcUrl_LoadBases();
    EXPECT_STREQ("home.net", Config_GetHomeDomain());
}
