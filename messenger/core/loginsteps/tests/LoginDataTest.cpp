// What single steps make of the login data: the poll interval, the own
// profile, the web-mail box and the user class.
#include "StepsFixture.h"

#include "LoginSteps.h"
#include "LoginStepsDoubles.h"
#include "MainState.h"
#include "MainMessages.h"
#include "ProgramIni.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SessionLink.h"
#include "rdflib.h"

#include <algorithm>

namespace {

const int kPresenceUploadOwn = 40381;

typedef CStepsTest LoginDataTest;

// A reply as the service sends it: one result with the given attributes.
RDF_Resource Reply(const std::string& url, const std::string& attributes,
                   const std::string& href = "pmtp:///alice@127.0.0.1")
{
    const std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"" + href + "\"" +
                             attributes + "/>\n</Topic>\n</RDF:RDF>\n";
    return RDF_MakeResource(url.c_str(), text.c_str(), (ptrdiff_t)text.size());
}

std::string Attribute(const char* name, const char* value)
{
    return value ? std::string(" ") + name + "=\"" + value + "\"" : std::string();
}

std::string Prop(RDF_Resource r, const char* name)
{
    const char* value = RDF_GetProperty(r, name);
    return value ? value : "(missing)";
}

bool TakePresencePost(HWND window, WPARAM id)
{
    MSG msg;
    bool found = false;
    while (PeekMessageA(&msg, window, WM_PRESENCECOMMAND, WM_PRESENCECOMMAND, PM_REMOVE))
        found = found || msg.wParam == id;
    return found;
}

TEST_F(LoginDataTest, ServerMessagePollIntervalByIniAndAddress)
{
    struct Case {
        const char* IniValue;  // IdleTimeToGetServerMessage; null: missing
        const char* PrivateIp;
        int Proxy;
        UINT Expected;
    };
    const Case cases[] = {
        {"60000", "0", 0, 60000}, {"60000", "1", 0, 60000}, {nullptr, "0", 0, 180000}, {nullptr, "1", 0, 30000},
        {"0", "1", 0, 30000},     {"0", "0", 0, 180000},    {nullptr, "0", 1, 30000},
    };
    CreateMainWindow();
    int number = 0;
    for (const Case& c : cases) {
        SetProgramIni("Default", "IdleTimeToGetServerMessage", c.IniValue);
        RDF_Resource login = RDF_GetResource(RDFLib_GetDB(), (BaseUrl() + "/Login#case" + std::to_string(++number)).c_str(), 1);
        RDF_SetProperty(login, "IsPrivateIP", c.PrivateIp);
        RDF_SetProperty(login, "LoginTime", "1766000000");
        g_Session.ApplyLoginInfo(login);
        Session_SetProxyInUse(c.Proxy);
        g_Doubles.PollIntervals.clear();

        SendMessageA(m_Window, WM_LOGINCOMMAND, 40145, 0);

        EXPECT_EQ(std::vector<UINT>{c.Expected}, g_Doubles.PollIntervals)
            << "ini " << (c.IniValue ? c.IniValue : "(missing)") << ", IsPrivateIP " << c.PrivateIp << ", proxy "
            << c.Proxy;
    }
    Session_SetProxyInUse(0);
}

TEST_F(LoginDataTest, OwnProfileMergesNamesIntoTheLogin)
{
    struct Case {
        const char* Name;
        const char* LoginReal;
        const char* LoginNick;
        const char* ReplyReal;
        const char* ReplyNick;
        const char* ExpectReal;
        const char* ExpectNick;
        const char* ExpectSessionNick;
        bool ExpectUpload;
    };
    const Case cases[] = {
        {"both new", "Old Real", "Old Nick", "Kim Real", "Star", "Kim Real", "Star", "Star", true},
        {"same names", "Kim Real", "Star", "Kim Real", "Star", "Kim Real", "Star", "old", false},
        {"other nickname", "Kim Real", "Star", "Kim Real", "Moon", "Kim Real", "Moon", "Moon", true},
        {"empty login names stay", "", "", "Kim Real", "Moon", "", "", "old", false},
        {"empty reply nickname", "Kim Real", "Star", "Kim Real", "", "Kim Real", "Kim Real", "Kim Real", false},
        {"no reply nickname", "Kim Real", "Star", "Kim Real", nullptr, "Kim Real", "Kim Real", "Kim Real", false},
        {"other real name only", "Old Real", "Star", "New Real", "Star", "New Real", "Star", "old", true},
        {"empty reply", "Kim Real", "Star", "", "", "Kim Real", "Star", "old", false},
    };
    CreateMainWindow();
    RDF_Resource login = g_Session.GetLoginResult();
    ASSERT_TRUE(login);
    int number = 0;
    for (const Case& c : cases) {
        RDF_SetProperty(login, "RealName", c.LoginReal);
        RDF_SetProperty(login, "NickName", c.LoginNick);
        g_Session.SetNickName("old");
        RDF_Resource reply = Reply("http://profile.test/" + std::to_string(++number),
                                   Attribute("RealName", c.ReplyReal) + Attribute("NickName", c.ReplyNick));
        ASSERT_TRUE(reply) << c.Name;

        SendMessageA(m_Window, WM_LOGINCOMMAND, 40348, (LPARAM)reply);

        EXPECT_EQ(c.ExpectReal, Prop(login, "RealName")) << c.Name;
        EXPECT_EQ(c.ExpectNick, Prop(login, "NickName")) << c.Name;
        EXPECT_STREQ(c.ExpectSessionNick, g_Session.GetNickName()) << c.Name;
        EXPECT_EQ(c.ExpectUpload, TakePresencePost(m_Window, kPresenceUploadOwn)) << c.Name;
        char shown[64] = "";
        GetDlgItemTextA(m_Window, 40427, shown, sizeof shown);
        EXPECT_STREQ(c.ExpectSessionNick, shown) << c.Name;
    }
    EXPECT_EQ(1, Util_ReadIniInt("alice", "SetMsgrUser", 0)) << "service 0x102 asks for the own profile from now on";
}

TEST_F(LoginDataTest, OwnProfileReadsOnlyThisReply)
{
    CreateMainWindow();
    char url[kServiceUrlSize];
    ASSERT_TRUE(SvcUrl_GetUrl(url, sizeof url, 0x102, "", nullptr));
    // An earlier reply to the same URL left its result behind.
    ASSERT_TRUE(Reply(url, " NickName=\"Stale\" RealName=\"Stale Real\"", "pmtp:///stale@127.0.0.1"));
    RDF_Resource login = g_Session.GetLoginResult();
    RDF_SetProperty(login, "NickName", "Old Nick");
    RDF_SetProperty(login, "RealName", "Old Real");

    PostMessageA(m_Window, WM_LOGINCOMMAND, 40366, 0);
    ASSERT_TRUE(PumpUntil([&] { return !Posted(WM_PRESENCECOMMAND).empty(); }, 10000)) << ServedText();

    EXPECT_EQ("Alice", Prop(login, "NickName")) << url;
    EXPECT_EQ("Alice", Prop(login, "RealName")) << url;
    EXPECT_STREQ("Alice", g_Session.GetNickName());
    const std::vector<std::string> expected = {"GET /MyProfile 200 alice@127.0.0.1"};
    EXPECT_EQ(expected, Served()) << ServedText();
}

TEST_F(LoginDataTest, WebMailBoxForms)
{
    struct Case {
        const char* MailBox;
        const char* Expected;
    };
    const Case cases[] = {
        {"mail.example.net", "http://mail.example.net/"},
        {"mail.example.net/box/", "http://mail.example.net/box/"},
        {"http://mail.example.net/box", "http://mail.example.net/box/"},
        {"HTTP://Mail.Example.net/", "HTTP://Mail.Example.net/"},
        {"https://secure.example.net", "https://secure.example.net/"},
        {"mail.example.net/?back=http://other.example", "http://mail.example.net/?back=http://other.example/"},
        {"", "(kept)"},
    };
    CreateMainWindow();
    RDF_Resource login = g_Session.GetLoginResult();
    int number = 0;
    for (const Case& c : cases) {
        RDF_SetProperty(login, "WebMailBox", "(kept)");
        RDF_Resource reply = Reply("http://mailcheck.test/" + std::to_string(++number), Attribute("MailBox", c.MailBox));
        SendMessageA(m_Window, WM_LOGINCOMMAND, 40472, (LPARAM)reply);
        EXPECT_EQ(c.Expected, Prop(login, "WebMailBox")) << "MailBox \"" << c.MailBox << "\"";
    }
    RDF_SetProperty(login, "WebMailBox", "(kept)");
    SendMessageA(m_Window, WM_LOGINCOMMAND, 40472, 0);
    EXPECT_EQ("(kept)", Prop(login, "WebMailBox")) << "no reply";
}

TEST_F(LoginDataTest, UserClassFromTheLoginsAuth)
{
    struct Case {
        const char* Auth;
        int Expected;
    };
    const Case cases[] = {{"Consultant", 2}, {"CONSULTANT", 2}, {"Customer", 1}, {"customer", 1},
                          {"Member", 0},     {"", 0},           {"Consultants", 0}};
    RDF_Resource login = g_Session.GetLoginResult();
    ASSERT_TRUE(login);
    ASSERT_EQ(nullptr, RDF_GetProperty(login, "auth")) << "the stand-in's login names no class";
    EXPECT_EQ(0, Login_GetUserClass()) << "auth missing";
    for (const Case& c : cases) {
        RDF_SetProperty(login, "auth", c.Auth);
        EXPECT_EQ(c.Expected, Login_GetUserClass()) << "auth " << c.Auth;
    }
}

TEST_F(LoginDataTest, FinishPostsThePendingLinkAndAsksForTheOwnProfile)
{
    CreateMainWindow();
    SetProgramIni("Option", "ShowOnlyOnlineMembers", "2");
    Main_SetPendingLink("quill://chat?room=7");

    SendMessageA(m_Window, WM_LOGINCOMMAND, 40145, 0);
    PumpUntil([] { return false; }, 100);

    const std::vector<PostedMessage> links = Posted(WM_URLCOMMAND);
    ASSERT_EQ(1u, links.size());
    EXPECT_EQ(static_cast<WPARAM>(URLCOMMAND_RUN), links[0].WParam);
    EXPECT_STREQ("quill://chat?room=7", reinterpret_cast<const char*>(links[0].LParam))
        << "the text outlives the posted message";
    EXPECT_EQ(0, Main_PostPendingLink(m_Window)) << "the link is handed over once";
    bool onlyOnline = false;
    for (const PostedMessage& posted : Posted(WM_COMMAND))
        onlyOnline = onlyOnline || (posted.WParam == 40477 && posted.LParam == 2);
    EXPECT_TRUE(onlyOnline) << "ShowOnlyOnlineMembers goes to the main window with its value";
    const std::vector<WPARAM> steps = PostedIds(WM_LOGINCOMMAND);
    EXPECT_NE(steps.end(), std::find(steps.begin(), steps.end(), 40366u)) << "own edition: the own profile is asked";
}

TEST_F(LoginDataTest, ChannelReplyKeepsItsUrlsAndTheLocalChannelsLoad)
{
    CreateMainWindow();
    Test_WriteFile(m_Folder->File("localchannellist.rdf"),
                   "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"http://local.test/news\" name=\"News\"/>\n"
                   "</Topic>\n</RDF:RDF>\n");
    const std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\" HomeURL=\"/home/index.html\">\n"
                             "<child href=\"http://chan.test/c1\" DefaultChannel=\"Yes\"/>\n</Topic>\n</RDF:RDF>\n";
    RDF_Resource reply = RDF_MakeResource("http://chan.test/MyChannel", text.c_str(), (ptrdiff_t)text.size());
    ASSERT_TRUE(reply);

    SendMessageA(m_Window, WM_LOGINCOMMAND, 40143, (LPARAM)reply);

    EXPECT_STREQ("http://chan.test/home/index.html", Main_GetHomeUrl()) << "read relative to the reply";
    RDF_Resource local = RDF_GetResource(RDFLib_GetDB(), "http://LOCAHLCHANNELLIST#ResultList", 0);
    ASSERT_TRUE(local);
    EXPECT_EQ(1u, RDF_CountChildren(local));
    ASSERT_EQ(1u, g_Doubles.ChannelFills.size()) << "the tab host is filled once per reply";
    EXPECT_EQ((void*)reply, g_Doubles.ChannelFills[0].Reply);
    EXPECT_EQ((void*)RDF_GetResource(RDFLib_GetDB(), "QP:LocalChannelList", 0), g_Doubles.ChannelFills[0].Own);
    EXPECT_EQ((void*)local, g_Doubles.ChannelFills[0].Local) << "the local list's result list gives its tabs";
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, m_Window, WM_LOGINCOMMAND, WM_LOGINCOMMAND, PM_REMOVE));
    EXPECT_EQ(40174u, msg.wParam);
    ASSERT_TRUE(PeekMessageA(&msg, m_Window, WM_PRESENCECOMMAND, WM_PRESENCECOMMAND, PM_REMOVE));
    EXPECT_EQ(40178u, msg.wParam);

    // A missing reply skips only its own data.
    SendMessageA(m_Window, WM_LOGINCOMMAND, 40143, 0);
    EXPECT_STREQ("http://chan.test/home/index.html", Main_GetHomeUrl()) << "no reply: the kept URLs stay";
    ASSERT_EQ(2u, g_Doubles.ChannelFills.size());
    EXPECT_EQ(nullptr, g_Doubles.ChannelFills[1].Reply) << "the local tabs still come without a reply";
}

TEST_F(LoginDataTest, ContactImportRunsAtMostOnce)
{
    SetProgramIni("Option", "Migration", "1");
    Login_RunZDockMigration();
    EXPECT_EQ(0, Util_ReadIniInt("Option", "Migration", -1));
    // Without the browser library nothing was imported.
    EXPECT_EQ(nullptr, RDF_GetResource(RDFLib_GetDB(), "http://zdockresource#QP:ReplyRoot", 0));
}

}  // namespace
