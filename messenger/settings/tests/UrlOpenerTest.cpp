#include "ServiceLink.h"
#include "SessionLink.h"
#include "SettingsLink.h"
#include "TempProgramFolder.h"
#include "UrlHost.h"
#include "UrlMacros.h"
#include "UrlOpener.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

TEST(UrlMacros, MacrosAreReplacedAndEverythingElseCopied)
{
    const UrlMacroValues values = {"kim", "kim@home.net", "Kimmy", "p%40ss", nullptr};
    struct Case {
        const char* Template;
        const char* Expected;
    };
    const Case cases[] = {
        {"http://h/?id=$(ID)&nick=$(NICKNAME)", "http://h/?id=kim&nick=Kimmy"},
        {"$(FULLID)/$(PASSWORD)", "kim@home.net/p%40ss"},
        {"$(IDX) $(ID)a", "$(IDX) kima"},
        {"to=$(TARGETID);", "to=;"},
        {"cost $5 $", "cost $5 $"},
        {"$(id) $(ID", "$(id) $(ID"},
    };
    for (const Case& c : cases) {
        char out[128];
        EXPECT_EQ(1, Cmd_ExpandMacrosWith(out, sizeof(out), c.Template, values)) << c.Template;
        EXPECT_STREQ(c.Expected, out) << c.Template;
    }
    char small[8];
    Cmd_ExpandMacrosWith(small, sizeof(small), "$(FULLID)", values);
    EXPECT_STREQ("kim@hom", small) << "cut at the buffer";
    EXPECT_EQ(0, Cmd_ExpandMacrosWith(small, sizeof(small), nullptr, values));
    EXPECT_STREQ("", small);
}

const char* LoginId(void)
{
    return "svc";
}

const char* NickName(void)
{
    return "evil.com";
}

const char* Password(void)
{
    return "p%40ss";
}

int IsServiceHost(const char* host)
{
    return strcmp(host, "svc.home.net") == 0 || strcmp(host, "login.home.net") == 0;
}

class UrlSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SESSIONLINK session = {};
        session.GetLoginId = LoginId;
        session.GetNickName = NickName;
        session.GetPassword = Password;
        SessionLink_Install(&session);
        SERVICELINK service = {};
        service.IsServiceHost = IsServiceHost;
        ServiceLink_Install(&service);
    }
    void TearDown() override
    {
        SessionLink_Install(nullptr);
        ServiceLink_Install(nullptr);
    }
};

TEST_F(UrlSessionTest, PasswordGoesOnlyToTheServicesOwnHosts)
{
    struct Case {
        const char* Url;
        bool Gets;
    };
    const Case cases[] = {
        {"http://svc.home.net/login?pw=$(PASSWORD)", true},
        {"https://SVC.home.net:443/x?p=$(PASSWORD)", true},
        {"http://$(ID).home.net/?p=$(PASSWORD)", true},
        {"http://login.home.net./?p=$(PASSWORD)", true},
        {"http://evil?.svc.home.net/?p=$(PASSWORD)", false},
        {"http://evil#.svc.home.net/?p=$(PASSWORD)", false},
        {"http://svc.home.net@evil.com/?p=$(PASSWORD)", false},
        {"http://svc.home.net:80@evil.com/?p=$(PASSWORD)", false},
        {"http://evil.com\\@svc.home.net/?p=$(PASSWORD)", false},
        {"http://svc.home.net.evil.com/?p=$(PASSWORD)", false},
        {"http://evilsvc.home.net/?p=$(PASSWORD)", false},
        {"http://$(NICKNAME)/?p=$(PASSWORD)", false},
        {"http://svc.home.net$(PASSWORD)/", false},
        {"ftp://svc.home.net/$(PASSWORD)", false},
        {"javascript:alert('$(PASSWORD)')//svc.home.net", false},
        {"svc.home.net/?p=$(PASSWORD)", false},
    };
    for (const Case& c : cases) {
        char out[kUrlMacroSize];
        EXPECT_EQ(1, Cmd_ExpandUrlMacros(out, sizeof(out), c.Url, nullptr)) << c.Url;
        EXPECT_EQ(c.Gets, strstr(out, "p%40ss") != nullptr) << c.Url << " -> " << out;
        EXPECT_EQ(nullptr, strstr(out, "$(PASSWORD)")) << c.Url << " -> " << out;
    }
}

TEST_F(UrlSessionTest, NoServiceMapMeansNoPassword)
{
    ServiceLink_Install(nullptr);
    char out[kUrlMacroSize];
    Cmd_ExpandUrlMacros(out, sizeof(out), "http://svc.home.net/?p=$(PASSWORD)&id=$(ID)", "bob");
    EXPECT_STREQ("http://svc.home.net/?p=&id=svc", out);
}

TEST_F(UrlSessionTest, DisplayTextsNeverGetThePassword)
{
    char out[kUrlMacroSize];
    Cmd_ExpandTextMacros(out, sizeof(out), "http://svc.home.net/ $(NICKNAME) $(PASSWORD) $(TARGETID)", "bob");
    EXPECT_STREQ("http://svc.home.net/ evil.com  bob", out);
}

TEST(UrlOpener, OnlyWebAndMailSchemesOpenThroughTheShell)
{
    struct Case {
        const char* Url;
        int Openable;
    };
    const Case cases[] = {
        {"http://svc.home.net/", 1},    {"HTTPS://svc.home.net/", 1}, {"ftp://files.home.net/a", 1},
        {"mailto:kim@home.net", 1},     {"quill://chat?room=1", 1},   {"quill:open", 1},
        {"file:///C:/Windows/x.exe", 0}, {"javascript:alert(1)", 0},  {"C:\\Windows\\notepad.exe", 0},
        {"notepad.exe", 0},             {"\\\\server\\share\\x.exe", 0}, {"about:blank", 0},
        {"shell:startup", 0},           {"ms-settings:", 0},           {"httpx://a", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Openable, Cmd_IsShellOpenable(c.Url)) << c.Url;
    EXPECT_EQ(0, Cmd_IsShellOpenable(nullptr));
}

TEST(UrlOpener, NoticeDateIsAppended)
{
    struct Case {
        const char* Url;
        size_t Size;
        const char* Expected;
        int Result;
    };
    const Case cases[] = {
        {"http://n/x", 64, "http://n/x?date=20020304", 1},
        {"http://n/x?a=1", 64, "http://n/x?a=1&date=20020304", 1},
        {"http://n/x", 20, "http://n/x", 0},
    };
    for (const Case& c : cases) {
        char url[64];
        snprintf(url, sizeof(url), "%s", c.Url);
        EXPECT_EQ(c.Result, Cmd_AppendNoticeDate(url, c.Size, 2002, 3, 4)) << c.Url;
        EXPECT_STREQ(c.Expected, url) << c.Url << " size " << c.Size;
    }
}

// What the opener asked of the web library, recorded instead of opening.
struct Opened {
    std::string How;
    std::string Url;
    int Modal;
    int SignedIn;
    int Notice;
};

std::vector<Opened> g_Opened;
std::map<std::string, std::string> g_Properties;
bool g_NeverShown;

const char* ItemProperty(RDF_ResourceStruct*, const char* name)
{
    auto found = g_Properties.find(name);
    return found == g_Properties.end() ? nullptr : found->second.c_str();
}

int ShowBrowserDialog(const char*, const char* url, const char*, int modal, int signedIn, int notice)
{
    g_Opened.push_back({"dialog", url, modal, signedIn, notice});
    return 1;
}

int ShowStreaming(const char* url)
{
    g_Opened.push_back({"streaming", url, 0, 0, 0});
    return 1;
}

int OpenSignedIn(const char* url, const char*)
{
    g_Opened.push_back({"signed-in", url, 0, 1, 0});
    return 1;
}

int IsNeverShown(const char*)
{
    return g_NeverShown;
}

void MarkShown(const char* url)
{
    g_Opened.push_back({"marked", url, 0, 0, 0});
}

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Opened.clear();
        g_Properties.clear();
        g_NeverShown = false;
        SETTINGSLINK link = {};
        link.GetItemProperty = ItemProperty;
        link.ShowBrowserDialog = ShowBrowserDialog;
        link.ShowStreamingBrowser = ShowStreaming;
        link.OpenUrlSignedIn = OpenSignedIn;
        link.IsUrlNeverShown = IsNeverShown;
        link.MarkUrlShown = MarkShown;
        SettingsLink_Install(&link);
    }
    void TearDown() override { SettingsLink_Install(nullptr); }
    // Any non-null pointer stands for the item; its properties are in g_Properties.
    RDF_ResourceStruct* Item() { return reinterpret_cast<RDF_ResourceStruct*>(&g_Properties); }
};

TEST_F(UrlOpenerTest, ItemPropertiesChooseTheWindow)
{
    struct Case {
        std::map<std::string, std::string> Properties;
        const char* How;
        int Modal;
        int SignedIn;
    };
    const Case cases[] = {
        {{{"BrowserType", "internal"}}, "dialog", 0, 0},
        {{{"BrowserType", "Internal"}, {"Mode", "modal"}, {"AuthInfo", "yes"}}, "dialog", 1, 1},
        {{{"BrowserType", "TARGET"}}, "streaming", 0, 0},
        {{{"AuthInfo", "Yes"}}, "signed-in", 0, 1},
    };
    for (const Case& c : cases) {
        g_Opened.clear();
        g_Properties = c.Properties;
        EXPECT_EQ(1, Cmd_OpenUrl("  \thttp://svc.home.net/page", Item(), nullptr)) << c.How;
        ASSERT_EQ(1u, g_Opened.size()) << c.How;
        EXPECT_EQ(c.How, g_Opened[0].How);
        EXPECT_EQ("http://svc.home.net/page", g_Opened[0].Url) << c.How;
        EXPECT_EQ(c.Modal, g_Opened[0].Modal) << c.How;
        EXPECT_EQ(c.SignedIn, g_Opened[0].SignedIn) << c.How;
    }
}

TEST_F(UrlOpenerTest, NoticesOpenOnceAndCarryTheDate)
{
    g_Properties = {{"BrowserType", "Internal"}, {"DoNotShowNextTime", "1"}, {"DailyNotice", "1"}};
    SYSTEMTIME today;
    GetLocalTime(&today);
    char date[32];
    snprintf(date, sizeof(date), "?date=%04d%02d%02d", today.wYear, today.wMonth, today.wDay);
    EXPECT_EQ(1, Cmd_OpenUrl("http://svc.home.net/notice", Item(), nullptr));
    ASSERT_EQ(2u, g_Opened.size());
    EXPECT_EQ("marked", g_Opened[0].How);
    EXPECT_EQ(std::string("http://svc.home.net/notice") + date, g_Opened[1].Url);
    EXPECT_EQ(1, g_Opened[1].Notice);

    g_Opened.clear();
    g_NeverShown = true;
    EXPECT_EQ(0, Cmd_OpenUrl("http://svc.home.net/notice", Item(), nullptr));
    EXPECT_TRUE(g_Opened.empty()) << "a notice marked never to show again opened";
}

TEST_F(UrlOpenerTest, LinksThatAreNoWebLinksOpenNothing)
{
    g_Properties = {{"BrowserType", "Internal"}};
    for (const char* url : {"file:///C:/Windows/system32/calc.exe", "C:\\Windows\\notepad.exe", "javascript:x()", "",
                            "   "}) {
        EXPECT_EQ(0, Cmd_OpenUrl(url, Item(), nullptr)) << url;
        EXPECT_EQ(0, Cmd_OpenUrl(url, nullptr, nullptr)) << url;
    }
    EXPECT_TRUE(g_Opened.empty());
    EXPECT_EQ(0, Cmd_OpenUrl(nullptr, nullptr, nullptr));
}

std::string g_MailAddress;

int RecordMail(const char* address)
{
    g_MailAddress = address;
    return 1;
}

TEST(UrlOpener, MailToTakesTheAddress)
{
    SETTINGSLINK link = {};
    link.OpenMailWrite = RecordMail;
    SettingsLink_Install(&link);
    EXPECT_EQ(0, Cmd_WriteMailTo(""));
    EXPECT_EQ(1, Cmd_WriteMailTo("mailto:kim@home.net"));
    EXPECT_EQ("kim@home.net", g_MailAddress);
    EXPECT_EQ(1, Cmd_WriteMailTo("lee@home.net"));
    EXPECT_EQ("lee@home.net", g_MailAddress);
    SettingsLink_Install(nullptr);
}

}  // namespace
