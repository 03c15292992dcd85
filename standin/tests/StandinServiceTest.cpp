// The stand-in over real HTTP, as the client talks to it.
#include "StandinFixture.h"

#include "ConfigTemplate.h"
#include "StandinFiles.h"
#include "StandinServer.h"
#include "TokenCodec.h"
#include "TokenKit.h"

#include <windows.h>

#include <ctime>
#include <sstream>

namespace {

unsigned int Now()
{
    return static_cast<unsigned int>(time(nullptr));
}

// Key and value pairs of one section of an ini text.
std::vector<std::pair<std::string, std::string>> IniSection(const std::string& text, const std::string& section)
{
    std::vector<std::pair<std::string, std::string>> keys;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inside = line == "[" + section + "]";
        } else if (inside && line.find('=') != std::string::npos && line[0] != ';') {
            keys.emplace_back(line.substr(0, line.find('=')), line.substr(line.find('=') + 1));
        }
    }
    return keys;
}

}  // namespace

TEST_F(CStandinFixture, ConfigurationCheckNamesTheConfigurationOfThisStandin)
{
    const CHttpReply check = Send("GET", "/CheckConfig");
    ASSERT_EQ(200, check.Status);
    EXPECT_EQ(0u, check.Body.find("<RDF:RDF>\n<Topic id=\"ResultList\" >\n")) << check.Body;
    const long systemTime = atol(Test_Attribute(check.Body, "SystemTime").c_str());
    EXPECT_LE(labs(systemTime - static_cast<long>(Now())), 5) << check.Body;
    EXPECT_EQ("test dummy key", Test_Attribute(check.Body, "DummyKey"));
    EXPECT_EQ(BaseUrl() + "/config.ini", Test_Attribute(check.Body, "ConfigURL"));

    const CHttpReply config = Send("GET", "/config.ini");
    ASSERT_EQ(200, config.Status);
    EXPECT_EQ(ConfigIni_VersionOf(config.Body), Test_Attribute(check.Body, "ConfigVersion"));
    EXPECT_EQ(std::string::npos, config.Body.find("$(")) << config.Body;
    const auto bases = IniSection(config.Body, "Server");
    EXPECT_EQ(19u, bases.size()) << "the Config base, the 17 service bases and the Sitepal server";
    for (const auto& base : bases)
        EXPECT_EQ(BaseUrl(), base.second) << "base " << base.first;
    const auto partner = IniSection(config.Body, "Partner");
    ASSERT_EQ(2u, partner.size());
    EXPECT_EQ("DomainName", partner[0].first);
    EXPECT_EQ("127.0.0.1", partner[0].second) << "the home domain must be the stand-in's host";
    EXPECT_EQ("ProfileViewType", partner[1].first);
    EXPECT_EQ("1", partner[1].second) << "profiles the stand-in serves open in the profile dialog";
    for (const auto& url : IniSection(config.Body, "127.0.0.1"))
        EXPECT_EQ(0u, url.second.find(BaseUrl() + "/")) << url.first << "=" << url.second;
}

TEST_F(CStandinFixture, VersionCheckOffersNoModules)
{
    const CHttpReply reply = Send("GET", "/CheckVersion");
    ASSERT_EQ(200, reply.Status);
    EXPECT_EQ(0, Test_CountChildren(reply.Body));
    EXPECT_EQ(std::string::npos, reply.Body.find("ModuleList"));
}

TEST_F(CStandinFixture, AuthenticationAnswersWithASessionTextOrARefusal)
{
    const struct {
        const char* id;
        const char* password;
        bool good;
    } cases[] = {
        {"alice", "alice-pw", true},
        {"alice%40127.0.0.1", "alice-pw", true},
        {"ALICE", "alice-pw", true},
        {"alice", "bob-pw", false},
        {"alice", "", false},
        {"alice", "alice-pw2", false},
        {"nobody", "alice-pw", false},
    };
    for (const auto& c : cases) {
        std::string text;
        const std::string key = AuthKey(c.id, c.password);
        ASSERT_TRUE(Token_Open(Test_Secret(), kTokenSession, key.c_str(), &text)) << c.id << "/" << c.password;
        if (!c.good) {
            EXPECT_EQ("X-Login-Error: 401\r\n", text) << c.id << "/" << c.password;
            continue;
        }
        EXPECT_NE(std::string::npos, text.find("Set-Cookie: TM_ID=alice@127.0.0.1; path=/\r\n")) << c.id << "\n" << text;
        EXPECT_NE(std::string::npos, text.find("TM_KELONAME=Alice+%3CA%26B%3E;")) << c.id << "\n" << text;
        EXPECT_NE(std::string::npos, text.find("TM_SERVER=127.0.0.1:" + std::to_string(m_Port) + ";")) << text;
        const size_t at = text.find("TM_SESSION=");
        ASSERT_NE(std::string::npos, at) << text;
        const std::string timeKey = text.substr(at + 11, text.find(';', at) - at - 11);
        unsigned int seconds = 0;
        ASSERT_TRUE(Token_ReadTimeKey(Test_Secret(), timeKey.c_str(), &seconds)) << timeKey;
        EXPECT_LE(Now() - seconds, 5u) << "the session clock starts at the server time";
    }
}

TEST_F(CStandinFixture, RequestsAfterLoginNeedALiveSessionKey)
{
    const std::string alice = LoginCookie("alice", "alice-pw");
    ASSERT_FALSE(alice.empty());
    const std::string token = alice.substr(alice.find("TM_TOKEN="));
    const std::string freshKey = "TM_SESSION=" + Test_TimeKey(Test_Secret(), Now() + 300) + ";";
    const struct {
        const char* name;
        std::string cookie;
        int status;
    } cases[] = {
        {"as the client sends it", alice, 200},
        {"no cookie", "", 401},
        {"no token", "Cookie: " + freshKey, 401},
        {"no time key", "Cookie: " + token, 401},
        {"a made-up token", "Cookie: " + freshKey + "TM_TOKEN=00112233445566778899aabbccddeeff;", 401},
        {"a stale time key", "Cookie: TM_SESSION=" + Test_TimeKey(Test_Secret(), Now() - 3600) + ";" + token, 401},
        {"a time key far ahead", "Cookie: TM_SESSION=" + Test_TimeKey(Test_Secret(), Now() + 7200) + ";" + token, 401},
        {"a time key of another secret", "Cookie: TM_SESSION=" + Test_TimeKey("other", Now() + 300) + ";" + token, 401},
        {"the password instead", "Cookie: id=alice;pw=alice-pw;" + freshKey, 401},
    };
    for (const auto& c : cases) {
        std::vector<std::string> headers;
        if (!c.cookie.empty())
            headers.push_back(c.cookie);
        EXPECT_EQ(c.status, Send("GET", "/Resource", headers).Status) << c.name;
    }
    // Open before login are only the configuration and the authentication.
    EXPECT_EQ(401, Send("GET", "/Message").Status);
    EXPECT_EQ(401, Send("POST", "/Login", {}, " ").Status);

    EXPECT_EQ(200, Send("POST", "/Logout", {alice}, "Logout").Status);
    EXPECT_EQ(401, Send("GET", "/Resource", {alice}).Status) << "the session ends with the logout";
    const std::string again = LoginCookie("alice", "alice-pw");
    EXPECT_EQ(200, Send("GET", "/Resource", {again}).Status);
    EXPECT_EQ(401, Send("GET", "/Resource", {alice}).Status) << "an earlier session stays ended";
}

// What the client asks for from its login to its main window, each behind
// the session; the services with nothing to offer answer an empty list,
// the banner list one banner with its link and log id (the notice check's
// search menu is looked at with the login).
TEST_F(CStandinFixture, EveryRequestOfTheAfterLoginChainIsServedBehindTheSession)
{
    const std::string alice = LoginCookie("alice", "alice-pw");
    ASSERT_FALSE(alice.empty());
    const struct {
        const char* method;
        const char* path;
        const char* body;
        bool empty;
    } cases[] = {
        {"GET", "/Resource", "", false},
        {"GET", "/MyChannel", "", false},
        {"GET", "/Message", "", true},
        {"GET", "/MyProfile", "", false},
        {"GET", "/Mail-bin/nimb_newmail.cgi", "", true},
        {"GET", "/MainBanner", "", false},
        {"POST", "/CheckNotice", " ", false},
        {"POST", "/Log", "log", true},
        {"GET", "/WatcherList", "", true},
        {"POST", "/Status", "Status:Online\r\nPrivacy:0\r\nNickName:A\r\nRealName:A", false},
    };
    for (const auto& c : cases) {
        const CHttpReply anonymous = Send(c.method, c.path, {}, c.body);
        EXPECT_EQ(401, anonymous.Status) << c.method << " " << c.path << " without a session";
        const CHttpReply reply = Send(c.method, c.path, {alice}, c.body);
        EXPECT_EQ(200, reply.Status) << c.method << " " << c.path;
        EXPECT_NE(std::string::npos, reply.Body.find("<Topic id=\"ResultList\" >")) << c.path << ": " << reply.Body;
        if (c.empty) {
            EXPECT_EQ(std::string::npos, reply.Body.find("<child")) << c.path << ": " << reply.Body;
        }
    }
    const std::string banners = Send("GET", "/MainBanner", {alice}).Body;
    EXPECT_EQ(1, Test_CountChildren(banners)) << banners;
    EXPECT_NE(std::string::npos, banners.find("LogID=\"HOME0001\"")) << banners;
    EXPECT_NE(std::string::npos, banners.find("url=\"" + BaseUrl() + "/\"")) << banners;
}

TEST_F(CStandinFixture, BuddyListComesFromTheSeedUntilTheClientUploadsItsOwn)
{
    const std::string alice = LoginCookie("alice", "alice-pw");
    const std::string bob = LoginCookie("bob", "bob-pw");

    const CHttpReply seeded = Send("GET", "/Resource", {alice});
    ASSERT_EQ(200, seeded.Status);
    EXPECT_NE(std::string::npos, seeded.Body.find("    <Topic id=\"QP:PBuddyList\" type=\"PBuddy\">\n")) << seeded.Body;
    EXPECT_NE(std::string::npos, seeded.Body.find("<Topic id=\"QP:PGroup2\" name=\"Work\" type=\"PBuddy\">")) << seeded.Body;
    EXPECT_NE(std::string::npos,
              seeded.Body.find("            <child href=\"pmtp:///carol@127.0.0.1\" NickName=\"Carol\" type=\"PBuddy\" />\n"))
        << seeded.Body;
    EXPECT_EQ(2, Test_CountChildren(seeded.Body));

    const std::string saved = "<RDF:RDF>\n<Topic id=\"ResultList\" >\n    <child>\n    <Topic id=\"QP:PBuddyList\" "
                              "type=\"PBuddy\">\n        <child href=\"pmtp:///bob@127.0.0.1\" NickName=\"B\" "
                              "type=\"PBuddy\" />\n    </Topic>\n    </child>\n\n</Topic>\n</RDF:RDF>\n";
    EXPECT_EQ(200, Send("PUT", "/Resource", {alice}, saved).Status);
    EXPECT_EQ(saved, Send("GET", "/Resource", {alice}).Body);
    EXPECT_EQ(400, Send("PUT", "/Resource", {alice}, "not a list").Status);
    EXPECT_EQ(saved, Send("GET", "/Resource", {alice}).Body) << "a refused upload keeps the list";
    EXPECT_EQ(1, Test_CountChildren(Send("GET", "/Resource", {bob}).Body)) << "bob's list is his own";
}

TEST_F(CStandinFixture, StatusUploadShowsInTheStatusLists)
{
    const std::string alice = LoginCookie("alice", "alice-pw");
    const std::string bob = LoginCookie("bob", "bob-pw");
    const CHttpReply upload = Send("POST", "/Status", {alice, "LocalPort: 7979"},
                                   "Status:Busy\r\nPrivacy:AllowAllUsers\r\nNickName:Alice\r\nRealName:Alice\r\n"
                                   "UserDefined:Char:cat&State:away\r\nRedirCS:1234");
    ASSERT_EQ(200, upload.Status);
    EXPECT_LE(labs(atol(Test_Attribute(upload.Body, "LoginTime").c_str()) - static_cast<long>(Now())), 5);

    const CHttpReply list = Send("GET", "/Status", {bob, "idList: alice@127.0.0.1 carol nobody "});
    ASSERT_EQ(200, list.Status);
    ASSERT_EQ(2, Test_CountChildren(list.Body)) << list.Body;
    const std::string aliceEntry = list.Body.substr(list.Body.find("pmtp:///alice@127.0.0.1"));
    EXPECT_EQ("Busy", Test_Attribute(aliceEntry, "Status"));
    EXPECT_EQ("http://127.0.0.1:7979", Test_Attribute(aliceEntry, "url"));
    EXPECT_EQ("1234", Test_Attribute(aliceEntry, "RedirCS"));
    EXPECT_EQ("0", Test_Attribute(aliceEntry, "IsPrivateIP"));
    EXPECT_EQ("Alice", Test_Attribute(aliceEntry, "NickName"));
    EXPECT_EQ(std::string::npos, list.Body.find("UserDefined")) << "only the full status list carries it";
    const std::string carolEntry = list.Body.substr(list.Body.find("pmtp:///carol@127.0.0.1"));
    EXPECT_EQ("Offline", Test_Attribute(carolEntry, "Status")) << "carol never logged in";
    EXPECT_EQ("", Test_Attribute(carolEntry, "url"));

    const CHttpReply full = Send("GET", "/StatusEx", {bob, "idList: alice"});
    EXPECT_EQ("Char:cat&amp;State:away", Test_Attribute(full.Body, "UserDefined")) << full.Body;

    EXPECT_EQ(400, Send("POST", "/Status", {alice}, "Status:Sleeping").Status);
    EXPECT_EQ(200, Send("POST", "/Status", {alice}, "Status:Offline\r\nPrivacy:AllowAllUsers").Status);
    const CHttpReply offline = Send("GET", "/Status", {bob, "idList: alice"});
    EXPECT_EQ("Offline", Test_Attribute(offline.Body, "Status"));
    EXPECT_EQ("0", Test_Attribute(offline.Body, "RedirCS")) << "no custom presence any more";
}

// A user behind a private network is told so at login, and every status
// list names that network, so that peers outside send through the relay.
TEST_F(CStandinFixture, APrivateUsersNetworkShowsInItsLoginAndInTheStatusLists)
{
    ASSERT_EQ(1, Standin_SetPrivateNetwork("BOB", 3));
    EXPECT_EQ(0, Standin_SetPrivateNetwork("nobody", 3));
    const std::string alice = LoginCookie("alice", "alice-pw");
    const std::string bob = LoginCookie("bob", "bob-pw");
    const struct {
        const char* who;
        const std::string& cookie;
        const char* network;
    } logins[] = {{"bob", bob, "3"}, {"alice", alice, "0"}};
    for (const auto& login : logins) {
        const CHttpReply reply = Send("POST", "/Login", {login.cookie, "LocalPort: 7979"}, " ");
        ASSERT_EQ(200, reply.Status) << login.who;
        EXPECT_EQ(login.network, Test_Attribute(reply.Body, "IsPrivateIP")) << login.who << ": " << reply.Body;
    }
    for (const char* path : {"/Status", "/StatusEx"}) {
        const CHttpReply list = Send("GET", path, {alice, "idList: bob alice"});
        ASSERT_EQ(2, Test_CountChildren(list.Body)) << path << ": " << list.Body;
        const std::string bobEntry = list.Body.substr(list.Body.find("pmtp:///bob@127.0.0.1"));
        const std::string aliceEntry = list.Body.substr(list.Body.find("pmtp:///alice@127.0.0.1"));
        EXPECT_EQ("3", Test_Attribute(bobEntry, "IsPrivateIP")) << path;
        EXPECT_EQ("0", Test_Attribute(aliceEntry, "IsPrivateIP")) << path;
    }
    ASSERT_EQ(1, Standin_SetPrivateNetwork("bob", 0));
    EXPECT_EQ("0", Test_Attribute(Send("GET", "/Status", {alice, "idList: bob"}).Body, "IsPrivateIP"))
        << "a public address again";
}

TEST_F(CStandinFixture, WatcherListNamesTheUsersWhoListedMe)
{
    const std::string alice = LoginCookie("alice", "alice-pw");
    const std::string bob = LoginCookie("bob", "bob-pw");
    EXPECT_EQ(200, Send("POST", "/WatcherList", {alice, "Operation: Set"}, "idList:bob@127.0.0.1 ").Status);
    EXPECT_EQ(200, Send("POST", "/WatcherList", {alice, "Operation: Add"}, "idList:carol ").Status);
    EXPECT_NE(std::string::npos, Send("GET", "/WatcherList", {bob}).Body.find("pmtp:///alice@127.0.0.1"));
    EXPECT_EQ(0, Test_CountChildren(Send("GET", "/WatcherList", {alice}).Body));
    // Logging out empties the list with an empty "Set".
    EXPECT_EQ(200, Send("POST", "/WatcherList", {alice, "Operation: Set"}, "idList:").Status);
    EXPECT_EQ(0, Test_CountChildren(Send("GET", "/WatcherList", {bob}).Body));
    EXPECT_EQ(400, Send("POST", "/WatcherList", {alice, "Operation: Drop"}, "idList:bob").Status);
}

TEST_F(CStandinFixture, RelayedAndOfflineRecordsReachTheRecipientOnce)
{
    const std::string alice = LoginCookie("alice", "alice-pw");
    const std::string bob = LoginCookie("bob", "bob-pw");
    const std::string notice = "<child href=\"SetInfo:///4242\" url=\"http://127.0.0.1:7979\" Fromid=\"alice@127.0.0.1\" "
                               "Toid=\"bob@127.0.0.1\" From=\"alice\" To=\"bob\" Time=\"2026-12-17 4:5\" "
                               "MsgType=\"SetInfo\" MsgParam=\"on\" IsPrivateIP=\"0\" BuddyType=\"1\" "
                               "NickName=\"A&quot;B\" tv=\"delete\" Content=\"b24=\" Attach=\"\" />";
    EXPECT_EQ(200, Send("PUT", "/SystemMessage", {alice, "ToQPN: bob", "Toid: bob@127.0.0.1"}, notice).Status);
    const std::string message = "<child href=\"alice@127.0.0.11766000000\" Fromid=\"alice@127.0.0.1\" "
                                "Toid=\"bob\" MsgType=\"MESSAGE\" Content=\"aGk=\" Attach=\"\" />";
    EXPECT_EQ(200, Send("PUT", "/OfflineMessage", {alice}, message).Status);

    const CHttpReply batch = Send("GET", "/Message", {bob});
    ASSERT_EQ(200, batch.Status);
    EXPECT_EQ(2, Test_CountChildren(batch.Body)) << batch.Body;
    EXPECT_NE(std::string::npos, batch.Body.find("<child href=\"SetInfo:///4242\" url=")) << batch.Body;
    EXPECT_EQ("A&quot;B", Test_Attribute(batch.Body, "NickName")) << "decoded once, escaped again";
    EXPECT_EQ(std::string::npos, batch.Body.find("tv=")) << "no sender may delete anything";
    EXPECT_NE(std::string::npos, batch.Body.find("<child href=\"alice@127.0.0.11766000000\"")) << batch.Body;
    EXPECT_EQ(0, Test_CountChildren(Send("GET", "/Message", {bob}).Body)) << "each record is handed over once";
    EXPECT_EQ(0, Test_CountChildren(Send("GET", "/Message", {alice}).Body));
}

TEST_F(CStandinFixture, DepositsAreRefusedUnlessSafeAndFromTheSessionUser)
{
    const std::string alice = LoginCookie("alice", "alice-pw");
    const std::string bob = LoginCookie("bob", "bob-pw");
    const struct {
        const char* name;
        std::string body;
        int status;
        std::string header = std::string();
    } cases[] = {
        {"a peer token", "<child href=\"x1\" Fromid=\"alice\" Toid=\"bob\" />", 400, "AuthKey: 0123abcd"},
        {"a forged sender", "<child href=\"x1\" Fromid=\"carol@127.0.0.1\" Toid=\"bob\" />", 403},
        {"no sender", "<child href=\"x1\" Toid=\"bob\" />", 403},
        {"an unknown recipient", "<child href=\"x1\" Fromid=\"alice\" Toid=\"nobody\" />", 404},
        {"an href into the store", "<child href=\"QP:PBuddyList\" Fromid=\"alice\" Toid=\"bob\" />", 400},
        {"an href of a user", "<child href=\"pmtp:///bob@127.0.0.1\" Fromid=\"alice\" Toid=\"bob\" />", 400},
        {"an href with a fragment", "<child href=\"a#b\" Fromid=\"alice\" Toid=\"bob\" />", 400},
        {"two elements", "<child href=\"x1\" Fromid=\"alice\" Toid=\"bob\" /><child href=\"x2\" />", 400},
        {"a nested element", "<child href=\"x1\" Fromid=\"alice\" Toid=\"bob\"><child href=\"x2\" /></child>", 400},
        {"a whole document", "<RDF:RDF><child href=\"x1\" Fromid=\"alice\" Toid=\"bob\" /></RDF:RDF>", 400},
    };
    for (const auto& c : cases) {
        std::vector<std::string> headers = {alice};
        if (!c.header.empty())
            headers.push_back(c.header);
        EXPECT_EQ(c.status, Send("PUT", "/Message", headers, c.body).Status) << c.name;
    }
    EXPECT_EQ(0, Test_CountChildren(Send("GET", "/Message", {bob}).Body)) << "nothing refused was queued";
}

// The report names its reporter by the session alone; the reported user
// hears of it from the service, never from the reporter's client.
TEST_F(CStandinFixture, SpamReportsAreTheSessionUsersAndTheServiceTellsTheReported)
{
    const std::string alice = LoginCookie("alice", "alice-pw");
    const std::string bob = LoginCookie("bob", "bob-pw");
    const std::string report = "From: bob\r\nNickname: bob(Bob)\r\nContent: YnV5\r\nSpamType: Message\r\nReason: YWRz";
    const struct {
        const char* name;
        std::string method;
        std::vector<std::string> headers;
        std::string body;
        int status;
    } refusals[] = {
        {"no session", "POST", {}, report, 401},
        {"a GET", "GET", {alice}, "", 405},
        {"no reason", "POST", {alice}, "From: bob\r\nContent: YnV5\r\nReason: ", 400},
        {"no reported user", "POST", {alice}, "From: \r\nReason: YWRz", 400},
        {"an unknown user", "POST", {alice}, "From: bob nobody\r\nReason: YWRz", 404},
        {"the caller himself", "POST", {alice}, "From: alice\r\nReason: YWRz", 400},
    };
    for (const auto& c : refusals)
        EXPECT_EQ(c.status, Send(c.method, "/SpamReport", c.headers, c.body).Status) << c.name;
    EXPECT_EQ(0, Test_CountChildren(Send("GET", "/Message", {bob}).Body)) << "a refused report tells nobody";

    EXPECT_EQ(200, Send("POST", "/SpamReport", {alice}, report).Status);
    const CHttpReply batch = Send("GET", "/Message", {bob});
    ASSERT_EQ(1, Test_CountChildren(batch.Body)) << batch.Body;
    EXPECT_EQ("SYSTEMMESSAGE", Test_Attribute(batch.Body, "MsgType"));
    EXPECT_EQ("system", Test_Attribute(batch.Body, "Fromid")) << "written by the service";
    EXPECT_EQ(std::string::npos, batch.Body.find("alice")) << "the reporter is not named: " << batch.Body;
    EXPECT_EQ(0, Test_CountChildren(Send("GET", "/Message", {alice}).Body));
}

TEST_F(CStandinFixture, ServedRequestsAreRecordedWithoutSecrets)
{
    const std::string key = AuthKey("alice", "alice-pw");
    const std::string alice = LoginCookie("alice", "alice-pw");
    Send("GET", "/Resource", {alice});
    Send("GET", "/Resource");
    Send("GET", "/NoSuchService");
    Send("GET", "/Forged%0AGET%20/Resource%20200%20alice@127.0.0.1");
    std::string log;
    ASSERT_TRUE(Standin_ReadFile(m_ServedLog, &log));
    const char* expected[] = {
        "GET /AuthUser 200 -\n",
        "POST /Login 200 alice@127.0.0.1\n",
        "GET /Resource 200 alice@127.0.0.1\nGET /Resource 401 -\nGET /NoSuchService 404 -\n"
        "GET /Forged?GET /Resource 200 alice@127.0.0.1 404 -\n",
    };
    for (const char* line : expected)
        EXPECT_NE(std::string::npos, log.find(line)) << "missing: " << line << "\nin:\n" << log;
    const std::string token = alice.substr(alice.find("TM_TOKEN=") + 9, 32);
    for (const std::string& secret : {std::string("alice-pw"), key, token, std::string("TM_"), std::string("pw=")})
        EXPECT_EQ(std::string::npos, log.find(secret)) << "secret in the record: " << secret << "\n" << log;
}

TEST_F(CStandinFixture, LoginReplyNamesTheStandinAndTheProfileTheUser)
{
    const std::string alice = LoginCookie("alice", "alice-pw");
    const CHttpReply login = Send("POST", "/Login", {alice, "LocalPort: 7979"}, " ");
    ASSERT_EQ(200, login.Status);
    EXPECT_NE(std::string::npos, login.Body.find("<child href=\"" + BaseUrl() + "/Login#alice@127.0.0.1\"")) << login.Body;
    EXPECT_EQ("0", Test_Attribute(login.Body, "IsPrivateIP"));
    const CHttpReply profile = Send("GET", "/MyProfile", {alice});
    EXPECT_EQ("Alice &lt;A&amp;B&gt;", Test_Attribute(profile.Body, "NickName")) << profile.Body;
    EXPECT_EQ(0, Test_CountChildren(Send("GET", "/Log", {alice}).Body));
    // The login's notice check brings no notice but the search menu.
    const CHttpReply notice = Send("GET", "/CheckNotice", {alice});
    EXPECT_NE(std::string::npos, notice.Body.find("<Topic id=\"QP:SearchMenu\"")) << notice.Body;
    EXPECT_EQ(2, Test_CountChildren(notice.Body)) << notice.Body;
    EXPECT_NE(std::string::npos, notice.Body.find("GuideText=\"Name or id\"")) << notice.Body;
    const CHttpReply channels = Send("GET", "/MyChannel", {alice});
    EXPECT_EQ(1, Test_CountChildren(channels.Body)) << "the buddy-list channel: " << channels.Body;
    EXPECT_NE(std::string::npos, channels.Body.find("href=\"Channel:BuddyList\"")) << channels.Body;
    EXPECT_EQ(405, Send("PUT", "/Login", {alice}, " ").Status);
}

// The client reads the key with tokenkit.dll, loaded by name as it does.
TEST_F(CStandinFixture, SessionKeyOpensWithTheClientsLibrary)
{
    HMODULE library = LoadLibraryA("tokenkit.dll");
    ASSERT_NE(nullptr, library) << "tokenkit.dll beside the tests";
    auto decodeAll = reinterpret_cast<TokenKitDecodeAllProc>(reinterpret_cast<void*>(GetProcAddress(library, "DecodeAll")));
    auto keyToTime = reinterpret_cast<TokenKitKey2TimeProc>(reinterpret_cast<void*>(GetProcAddress(library, "key2time")));
    ASSERT_TRUE(decodeAll != nullptr && keyToTime != nullptr);

    const char* text = decodeAll(AuthKey("bob", "bob-pw").c_str());
    ASSERT_NE(nullptr, text);
    const std::string session = text;
    EXPECT_NE(std::string::npos, session.find("TM_ID=bob@127.0.0.1;")) << session;
    const size_t at = session.find("TM_SESSION=");
    ASSERT_NE(std::string::npos, at) << session;
    const std::string timeKey = session.substr(at + 11, session.find(';', at) - at - 11);
    EXPECT_LE(Now() - keyToTime(timeKey.c_str()), 5u) << timeKey;

    const char* refusal = decodeAll(AuthKey("bob", "alice-pw").c_str());
    ASSERT_NE(nullptr, refusal);
    EXPECT_STREQ("X-Login-Error: 401\r\n", refusal);
    FreeLibrary(library);
}

// An upload needs a session and a plain file name; the reply names where
// the file is kept, each upload under an address of its own.
TEST_F(CStandinFixture, UploadsTakeAPlainNameFromAUserAndAnswerTheirAddress)
{
    const std::string alice = LoginCookie("alice", "alice-pw");
    const struct {
        const char* name;
        std::string method;
        std::vector<std::string> headers;
        std::string target;
        int status;
    } refusals[] = {
        {"no session", "POST", {}, "/Upload?name=board.jpg", 401},
        {"a GET", "GET", {alice}, "/Upload?name=board.jpg", 405},
        {"no name", "POST", {alice}, "/Upload", 400},
        {"an empty name", "POST", {alice}, "/Upload?name=", 400},
        {"a parent folder", "POST", {alice}, "/Upload?name=..", 400},
        {"a folder part", "POST", {alice}, "/Upload?name=..%2Fboard.jpg", 400},
        {"a Windows folder part", "POST", {alice}, "/Upload?name=a%5Cboard.jpg", 400},
        {"a drive", "POST", {alice}, "/Upload?name=c%3Aboard.jpg", 400},
        {"a line break", "POST", {alice}, "/Upload?name=board%0A.jpg", 400},
    };
    for (const auto& c : refusals)
        EXPECT_EQ(c.status, Send(c.method, c.target, c.headers, "bytes").Status) << c.name;

    const CHttpReply first = Send("POST", "/Upload?name=my+board.jpg", {alice}, std::string("\xFF\xD8\0x", 4));
    ASSERT_EQ(200, first.Status);
    const CHttpReply second = Send("POST", "/Upload?name=my+board.jpg", {alice}, "other");
    ASSERT_EQ(200, second.Status);
    const std::string prefix = BaseUrl() + "/Uploaded/";
    EXPECT_EQ(0u, first.Body.find(prefix)) << first.Body;
    EXPECT_NE(std::string::npos, first.Body.find("/my+board.jpg")) << first.Body;
    EXPECT_NE(first.Body, second.Body) << "two uploads of one name share an address";
}
