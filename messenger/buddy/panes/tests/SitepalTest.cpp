// The Sitepal pane against a scripted service: a page shown adds its site
// with the members the service names, a site left removes it, and what is
// sent never carries the page's credentials.
#include "LoopbackServer.h"

#include "PanesFixture.h"
#include "TempProgramFolder.h"

#include "ChannelTabs.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "SessionLink.h"
#include "SitepalPane.h"
#include "SitepalUrls.h"
#include "TreeFactory.h"
#include "rdflib.h"

#include <string>

namespace {

// The watch registrations the pane made, and the slots it freed.
struct CWatchCall {
    HWND Window;
    UINT Message;
    int Change, Leave, Mode, Post;
};
std::vector<CWatchCall> g_Registered;
std::vector<int> g_Unregistered;

int WINAPI FakeRegister(HWND window, UINT message, int change, int leave, int mode, int post)
{
    g_Registered.push_back(CWatchCall{window, message, change, leave, mode, post});
    return static_cast<int>(g_Registered.size()) + 10;
}

int WINAPI FakeUnregister(int slot)
{
    g_Unregistered.push_back(slot);
    return slot;
}

const char* LoginId() { return "alice"; }
const char* FullId() { return "alice@quill.example"; }
const char* NickName() { return "Al & Ice"; }

std::string Reply(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Member lists name the page of the request; the introduction has one line.
CLoopbackServer::Script ServiceScript(CLoopbackServer* server)
{
    return [server](CServerConnection& c) {
        CRecordedRequest request;
        if (!c.ReadHttpRequest(&request))
            return;
        server->Record(request);
        std::string items;
        const std::string line = request.RequestLine();
        if (line.find("/intro") != std::string::npos)
            items = "<child>\n<Topic id=\"QP:SitepalIntro\">\n<child href=\"http://intro/1\" name=\"Intro\" />\n"
                    "</Topic>\n</child>\n";
        else if (line.compare(0, 4, "GET ") == 0)
            items = "<child>\n<Topic id=\"QP:SitepalList\" url=\"" + request.Header("TargetURL") +
                    "\">\n<child href=\"pmtp:///bob@quill.example\" name=\"Bob\" />\n</Topic>\n</child>\n";
        c.Send(Reply(Test_ResultList(items)));
    };
}

class SitepalTest : public CPanesTest {
protected:
    void SetUp() override
    {
        CPanesTest::SetUp();
        ASSERT_TRUE(m_Server.Start(ServiceScript(&m_Server)));
        const std::string base = m_Server.BaseUrl();
        Test_WriteFile(m_Folder.File("config.ini"), "[Server]\r\nSitepal=" + base + "\r\n[URL]\r\nSitepalIntro=" +
                                                        base + "/intro\r\nSitepalSite=" + base + "/site\r\n");
        SvcUrl_Install();
        SESSIONLINK session = {};
        session.GetLoginId = LoginId;
        session.GetFullId = FullId;
        session.GetNickName = NickName;
        SessionLink_Install(&session);
        SvcUrl_LoadBases();
        char url[kServiceUrlSize] = "";
        ASSERT_NE(nullptr, SvcUrl_GetUrl(url, sizeof url, 0x2103, "", nullptr)) << "the introduction's URL";
        ASSERT_EQ(base + "/intro", url);
        g_Registered.clear();
        g_Unregistered.clear();
        Sitepal_UseUrlWatch(FakeRegister, FakeUnregister);
        RDF_Resource channel = RDF_GetResource(RDFLib_GetDB(), "Channel:Sitepal", 1);
        m_Pane = new CSitepalPane(m_Tabs->GetWindow(), channel, 0);
    }
    void TearDown() override
    {
        delete m_Pane;
        m_Server.Stop();
        ServiceLink_Install(nullptr);
        SessionLink_Install(nullptr);
        CPanesTest::TearDown();
    }
    // Pumps until the server has the count of requests and their replies
    // had time to land.
    void WaitForRequests(size_t count)
    {
        Test_PumpUntil([&] { return m_Server.Requests().size() >= count; });
    }
    std::string Label(HTREEITEM item)
    {
        char text[260] = "";
        TVITEMA data = {};
        data.mask = TVIF_TEXT;
        data.hItem = item;
        data.pszText = text;
        data.cchTextMax = sizeof text;
        SendMessageA(m_Pane->GetTreeWindow(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
        return text;
    }

    CTempProgramFolder m_Folder;
    CLoopbackServer m_Server;
    CSitepalPane* m_Pane = nullptr;
};

}  // namespace

TEST(SitepalUrlsTest, PageUrlsLoseCredentialsAndValuesAreFormEncoded)
{
    struct Case {
        const char* Page;
        const char* Clean;
    } cases[] = {
        {"http://user:secret@www.site.example/a?b=1", "http://www.site.example/a?b=1"},
        {"http://www.site.example/p@q", "http://www.site.example/p@q"},     // '@' in the path stays
        {"https://me@host.example", "https://host.example"},
        {"http://host.example/x\r\nEvil: 1", "http://host.example/xEvil: 1"},  // no line ends
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Clean, Sitepal_CleanPageUrl(c.Page)) << c.Page;
    EXPECT_EQ("http://svc/site?UserID=al+ice&URL=http%3A%2F%2Fwww.site.example%2Fa%3Fb%3D1%26c%3D2"
              "&NickName=%B1%E8+%26&FullID=al+ice@home.example",
              Sitepal_BuildSitePageUrl("http://svc/site", "al ice", "http://u:p@www.site.example/a?b=1&c=2",
                                       "\xB1\xE8 &", "al ice@home.example"));
}

TEST_F(SitepalTest, PageShownAddsTheSiteWithItsMembersAndSiteLeftRemovesIt)
{
    m_Pane->Show(1);
    WaitForRequests(1);
    HWND tree = m_Pane->GetTreeWindow();
    HTREEITEM first = TreeView_GetRoot(tree);
    ASSERT_NE(nullptr, first) << "the introduction fills the empty tree";
    EXPECT_EQ("Intro", Label(first));

    const char* page = "http://user:secret@www.news.example/a";
    m_Pane->OnCommand(kSitepalPageShown, reinterpret_cast<LPARAM>(page));
    m_Pane->OnCommand(kSitepalPageShown, reinterpret_cast<LPARAM>(page));  // the same page again: nothing
    WaitForRequests(3);
    std::vector<CRecordedRequest> requests = m_Server.Requests();
    ASSERT_EQ(3u, requests.size());
    const CRecordedRequest* added = nullptr;
    const CRecordedRequest* members = nullptr;
    for (const CRecordedRequest& r : requests) {
        if (r.Header("Operation") == "Add")
            added = &r;
        if (r.RequestLine().compare(0, 13, "GET /sitepal ") == 0)
            members = &r;
    }
    ASSERT_NE(nullptr, added) << "the page is reported";
    EXPECT_EQ("TargetURL:http://www.news.example/a", added->Body);
    EXPECT_EQ(0u, added->RequestLine().find("POST /sitepal"));
    ASSERT_NE(nullptr, members) << "the members are asked for";
    EXPECT_EQ("http://www.news.example/a", members->Header("TargetURL"));
    for (const CRecordedRequest& r : requests)
        EXPECT_EQ(std::string::npos, (r.Head + r.Body).find("secret")) << r.Head << r.Body;

    HTREEITEM site = TreeView_GetRoot(tree);
    ASSERT_NE(nullptr, site);
    EXPECT_EQ(0u, Label(site).find("http://www.news.example/a")) << "the newest site is first, shown without "
                                                                     "credentials: "
                                                                  << Label(site);
    HTREEITEM member = TreeView_GetChild(tree, site);
    ASSERT_NE(nullptr, member) << "the service's members are listed under the site";
    EXPECT_EQ("Bob", Label(member));
    EXPECT_EQ("Intro", Label(TreeView_GetNextSibling(tree, site)));

    m_Pane->OnCommand(kSitepalSiteLeft | (4 << 16), reinterpret_cast<LPARAM>(page));
    WaitForRequests(4);
    EXPECT_EQ("Intro", Label(TreeView_GetRoot(tree))) << "the site left is gone";
    requests = m_Server.Requests();
    ASSERT_EQ(4u, requests.size());
    EXPECT_EQ("Delete", requests[3].Header("Operation"));
    EXPECT_EQ("SourceURL:http://www.news.example/a\r\nHit:4", requests[3].Body);
}

TEST_F(SitepalTest, HidingReleasesTheWatchAndShowingTakesANewOne)
{
    m_Pane->Show(1);
    m_Pane->Show(1);
    ASSERT_EQ(1u, g_Registered.size()) << "one watch while shown";
    const CWatchCall& call = g_Registered[0];
    EXPECT_EQ(m_Main, call.Window);
    EXPECT_EQ(0xA041u, call.Message);
    EXPECT_EQ(50068, call.Change);
    EXPECT_EQ(50069, call.Leave);
    EXPECT_EQ(0, call.Mode) << "site mode";
    EXPECT_EQ(0, call.Post) << "sent notices";
    EXPECT_EQ(11, m_Pane->GetWatchSlot());
    m_Pane->Show(0);
    EXPECT_EQ(std::vector<int>{11}, g_Unregistered);
    EXPECT_EQ(-1, m_Pane->GetWatchSlot());
    m_Pane->Show(1);
    EXPECT_EQ(12, m_Pane->GetWatchSlot()) << "a new slot at the next showing";
    delete m_Pane;
    m_Pane = nullptr;
    EXPECT_EQ((std::vector<int>{11, 12}), g_Unregistered) << "the pane's end frees its watch";
    EXPECT_EQ(nullptr, Sitepal_GetInstance());
}
