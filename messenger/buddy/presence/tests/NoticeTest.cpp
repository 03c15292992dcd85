// Notices out: the exact element of each kind, and who gets it how.
#include "PresenceFixture.h"

#include "BuddyPresenceIds.h"
#include "PresenceNotices.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "SetInfoMsg.h"
#include "Session.h"
#include "SkinBranding.h"
#include "TextReplace.h"
#include "rdflib.h"

#include <regex>
#include <set>

namespace {

// The element with its Time value checked against the clock and replaced
// by "T", so that the rest compares byte for byte.
std::string WithoutTime(const std::string& element)
{
    static const std::regex time("Time=\"(\\d{4})-(\\d{1,2})-(\\d{1,2}) (\\d{1,2}):(\\d{1,2})\"");
    std::smatch match;
    if (!std::regex_search(element, match, time))
        return "(no Time in) " + element;
    SYSTEMTIME now;
    GetLocalTime(&now);
    if (std::stoi(match[1]) != now.wYear || std::stoi(match[2]) != now.wMonth || match[2].str()[0] == '0'
        || match[4].str().size() > 1 && match[4].str()[0] == '0')
        return "(bad Time in) " + element;
    return std::regex_replace(element, time, "Time=\"T\"", std::regex_constants::format_first_only);
}

std::string Expected(const std::string& href, const std::string& word, const std::string& content,
                     const std::string& tail)
{
    return "<child href=\"" + href
        + "\" url=\"http://127.0.0.1:0\" Fromid=\"alice@127.0.0.1\" Toid=\"bob@127.0.0.1\" From=\"alice\" "
          "To=\"bob\" Time=\"T\" MsgType=\"SetInfo\" MsgParam=\""
        + word + "\" IsPrivateIP=\"0\" BuddyType=\"0\" NickName=\"Alice &amp; &quot;Co&quot; &lt;3&gt;\" Content=\""
        + Test_Base64(content) + "\" " + tail + "Attach=\"\" />";
}

using PresenceNoticeTest = CPresenceTest;

TEST_F(PresenceNoticeTest, EachKindHasItsExactElement)
{
    struct Case {
        unsigned MsgParam;
        const char* Word;  // what peers compare
    } cases[] = {
        {IDS_NOTICE_OFFLINE, "StatusOffline"}, {IDS_NOTICE_ONLINE, "StatusOnline"}, {IDS_NOTICE_BUSY, "StatusBusy"},
        {IDS_NOTICE_SAD, "StatusSad"},         {IDS_NOTICE_ABSENT, "StatusAbsent"}, {IDS_NOTICE_WAITING, "StatusWaiting"},
        {IDS_NOTICE_REMOVED, "RemoveBuddy"},
    };
    for (const Case& c : cases) {
        CSetInfoMsg notice("bob@127.0.0.1", c.MsgParam, c.MsgParam + 1, nullptr);
        const std::string content = Util_GetResString(c.MsgParam + 1, 1);
        EXPECT_EQ(Expected("pmtp:///alice@127.0.0.1", c.Word, content, ""), WithoutTime(notice.BuildElement(true)))
            << "notice " << c.MsgParam << ", direct";
        const std::string relay = WithoutTime(notice.BuildElement(false));
        std::smatch number;
        ASSERT_TRUE(std::regex_search(relay, number, std::regex("^<child href=\"SetInfo:///(\\d+)\""))) << relay;
        EXPECT_EQ(Expected("SetInfo:///" + number[1].str(), c.Word, content, ""), relay)
            << "notice " << c.MsgParam << ", relay";
    }
    EXPECT_EQ(1, Presence_NoticeOfStatus(3) == IDS_NOTICE_SAD) << "own status 3 is sad";
    EXPECT_EQ(1, Presence_NoticeOfStatus(4) == IDS_NOTICE_ABSENT) << "own status 4 is absent";
    EXPECT_EQ(0u, Presence_NoticeOfStatus(6));
}

TEST_F(PresenceNoticeTest, TheCustomPresenceRidesAlongEscaped)
{
    RDF_SetProperty(g_Session.GetLoginResult(), "UserDefined", "State:x\"&Char:<cat>");
    CSetInfoMsg notice("bob@127.0.0.1", IDS_NOTICE_BUSY, IDS_NOTICE_BUSY_TEXT, "a\"b");
    std::string element = WithoutTime(notice.BuildElement(true));
    EXPECT_NE(std::string::npos, element.find(" UserDefined=\"State:x&quot;&amp;Char:&lt;cat&gt;\" Attach=\"a&quot;b\" />"))
        << element;
    RDF_SetProperty(g_Session.GetLoginResult(), "UserDefined", "");
    element = WithoutTime(notice.BuildElement(true));
    EXPECT_NE(std::string::npos, element.find(" UserDefined=\"\" Attach=")) << "an empty text is still sent: " << element;
}

TEST_F(PresenceNoticeTest, RelayHrefsNeverRepeat)
{
    CSetInfoMsg notice("bob@127.0.0.1", IDS_NOTICE_ONLINE, IDS_NOTICE_ONLINE_TEXT, nullptr);
    std::set<std::string> hrefs;
    for (int i = 0; i < 50; ++i) {
        const std::string element = notice.BuildElement(false);
        hrefs.insert(element.substr(0, element.find("\" url=")));
    }
    EXPECT_EQ(50u, hrefs.size()) << "notices of one tick must not share a resource at the recipient";
}

TEST_F(PresenceNoticeTest, AddNoticeTextIsFilledNeverFormatted)
{
    EXPECT_EQ("a 100% %d %n b %x", Util_FillTwoTexts("%s 100%% %d %n %s %x", "a", "b", 999));
    EXPECT_EQ("a b %s", Util_FillTwoTexts("%s %s %s", "a", "b", 999));
    EXPECT_EQ(999u, Util_FillTwoTexts("%s", std::string(2000, 'x').c_str(), "", 999).size());

    CSetInfoMsg notice("bob@quillmail.example", IDS_NOTICE_ADDED, IDS_NOTICE_ADDED_TEXT, nullptr);
    const std::string element = notice.BuildElement(false);
    char download[1024] = "";
    Skin_GetDownloadUrl(download, sizeof download);
    const std::string text = Util_FillTwoTexts(Util_GetResString(IDS_NOTICE_ADDED_FORMAT, 1), "alice@127.0.0.1",
                                               download, 999);
    EXPECT_NE(std::string::npos, element.find("Content=\"" + Test_Base64(text) + "\"")) << element;
    EXPECT_NE(std::string::npos, text.find("alice@127.0.0.1")) << text;

    CRdfOneWayRequest* request = notice.MakeRequest("");
    ASSERT_NE(nullptr, request);
    const std::string headers = request->GetHeaders();
    EXPECT_NE(std::string::npos, headers.find("Method: SMTP")) << "the relay mails it: " << headers;
    EXPECT_NE(std::string::npos, headers.find("ToQPN: bob")) << headers;
    EXPECT_NE(std::string::npos, headers.find("Toid: bob@quillmail.example")) << headers;
    delete request;
    CSetInfoMsg toSelf("alice@127.0.0.1", IDS_NOTICE_ONLINE, IDS_NOTICE_ONLINE_TEXT, nullptr);
    EXPECT_EQ(nullptr, toSelf.MakeRequest("http://127.0.0.1:1")) << "no notice to oneself";
    EXPECT_EQ(0, toSelf.Send("http://127.0.0.1:1"));
}

// Who gets what, and how: a table of buddies, each notified once.
TEST_F(PresenceNoticeTest, RoutingDirectRelayOrNothing)
{
    const std::string peer = m_Peer.BaseUrl();
    struct Case {
        const char* Id;
        const char* PrivateIp;  // null: none listed
        bool HasUrl;
        int Kind;  // 0 a status broadcast (no relay), 1 an add notice
        const char* Expected;  // "peer", "relay" or "none"
    } cases[] = {
        {"pub-broadcast@127.0.0.1", "0", true, 0, "peer"},
        {"unlisted-broadcast@127.0.0.1", nullptr, true, 0, "peer"},
        {"lan-broadcast@127.0.0.1", "5", true, 0, "none"},
        {"lan-add@127.0.0.1", "5", true, 1, "relay"},
        {"nourl-broadcast@127.0.0.1", "0", false, 0, "none"},
        {"nourl-add@127.0.0.1", "0", false, 1, "none"},
        {"alice@127.0.0.1", "0", true, 1, "none"},
        {"proxy-add@127.0.0.1", "-1", true, 1, "relay"},
    };
    size_t expected = 0;
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> properties;
        if (c.PrivateIp)
            properties.push_back({"IsPrivateIP", c.PrivateIp});
        properties.push_back({"url", c.HasUrl ? peer : ""});
        RDF_Resource buddy = Resource(std::string("pmtp:///") + c.Id, properties);
        if (c.Kind == 0) {
            g_Session.SetOnlineState(2, 0);
            Presence_BroadcastStatus(buddy);
        } else {
            Presence_NotifyBuddy(IDS_NOTICE_ADDED, IDS_NOTICE_ADDED_TEXT, buddy, 0);
        }
        expected += std::string(c.Expected) != "none";
    }
    WaitForRequests(expected);
    Test_Pump(200);
    for (const Case& c : cases) {
        std::string got = "none";
        int count = 0;
        for (const CRecordedRequest& r : m_Peer.Requests())
            if (r.Header("Toid") == c.Id)
                got = "peer", ++count;
        for (const CRecordedRequest& r : m_Service.Requests())
            if (r.Header("Toid") == c.Id)
                got = "relay", ++count;
        EXPECT_EQ(c.Expected, got) << c.Id;
        EXPECT_LE(count, 1) << c.Id << " is notified once";
    }
    for (const CRecordedRequest& r : m_Peer.Requests()) {
        EXPECT_EQ("PUT /Message HTTP/1.1", r.RequestLine()) << "direct notices go to the buddy's /Message";
        EXPECT_NE(std::string::npos, r.Body.find("href=\"pmtp:///alice@127.0.0.1\"")) << r.Body;
        EXPECT_NE(std::string::npos, r.Body.find("MsgParam=\"StatusBusy\"")) << r.Body;
    }
    for (const CRecordedRequest& r : m_Service.Requests()) {
        EXPECT_EQ("PUT /SystemMessage HTTP/1.1", r.RequestLine()) << "the relay of the buddy's domain";
        EXPECT_NE(std::string::npos, r.Body.find("href=\"SetInfo:///")) << r.Body;
    }
}

// The state words of the notices a server got for one watcher, in order.
std::vector<std::string> WordsFor(const std::vector<CRecordedRequest>& requests, const std::string& id)
{
    std::vector<std::string> words;
    for (const CRecordedRequest& r : requests) {
        const size_t at = r.Body.find("MsgParam=\"");
        if (r.Header("Toid") == id && at != std::string::npos)
            words.push_back(r.Body.substr(at + 10, r.Body.find('"', at + 10) - at - 10));
    }
    return words;
}

// Quick changes reach a watcher one at a time and in order: a change made
// while the last notice is on its way waits for it, and a later change
// replaces a waiting one, so a slow watcher ends with the last state; one
// watcher's slow server holds back no other watcher.
TEST_F(PresenceNoticeTest, QuickChangesReachEachWatcherInOrderAndTheLastWins)
{
    CLoopbackServer slow;
    ASSERT_TRUE(slow.Start([&slow](CServerConnection& c) {
        CRecordedRequest r;
        if (!c.ReadHttpRequest(&r))
            return;
        slow.Record(r);
        Sleep(1500);
        c.Send(HttpReply("200 OK", "", ""));
    }));
    RDF_Resource slowWatcher = Resource("pmtp:///slow@127.0.0.1", {{"IsPrivateIP", "0"}, {"url", slow.BaseUrl()}});
    RDF_Resource quickWatcher =
        Resource("pmtp:///quick@127.0.0.1", {{"IsPrivateIP", "0"}, {"url", m_Peer.BaseUrl()}});
    for (int state : {2, 4, 1}) {
        g_Session.SetOnlineState(state, 0);
        Presence_BroadcastStatus(slowWatcher);
        Presence_BroadcastStatus(quickWatcher);
    }
    const std::vector<std::string> busyThenOnline{"StatusBusy", "StatusOnline"};
    for (int i = 0; i < 500 && WordsFor(m_Peer.Requests(), "quick@127.0.0.1").size() < 2; ++i)
        Test_Pump(10);
    EXPECT_EQ(busyThenOnline, WordsFor(m_Peer.Requests(), "quick@127.0.0.1"));
    EXPECT_EQ(1u, slow.Requests().size()) << "the quick watcher waited for the slow one";
    for (int i = 0; i < 500 && slow.Requests().size() < 2; ++i)
        Test_Pump(10);
    Test_Pump(300);
    EXPECT_EQ(busyThenOnline, WordsFor(slow.Requests(), "slow@127.0.0.1"));
    slow.Stop();
}

// A buddy the own list gained or lost hears of it straight from a
// reachable buddy's server, else through the relay: the one way a buddy
// that cannot be reached learns it at once.
TEST_F(PresenceNoticeTest, ListChangesGoDirectToAReachableBuddyElseThroughTheRelay)
{
    const std::string peer = m_Peer.BaseUrl();
    struct Case {
        const char* Id;
        int Added;
        int Reachable;
        const char* PrivateIp;
        const char* Word;
        const char* Expected;  // "peer" or "relay"
    } cases[] = {
        {"near-add@127.0.0.1", 1, 1, "0", "AddBuddy", "peer"},
        {"near-remove@127.0.0.1", 0, 1, "0", "RemoveBuddy", "peer"},
        {"lan-add@127.0.0.1", 1, 0, "5", "AddBuddy", "relay"},
        {"lan-remove@127.0.0.1", 0, 0, "5", "RemoveBuddy", "relay"},
        {"away-remove@127.0.0.1", 0, 0, "0", "RemoveBuddy", "relay"},
    };
    for (const Case& c : cases) {
        RDF_Resource buddy = Buddy(c.Id,
                                   {{"Status", "Online"}, {"url", peer}, {"IsPrivateIP", c.PrivateIp}});
        EXPECT_EQ(1, Presence_AnnounceListChange(buddy, c.Added, c.Reachable)) << c.Id;
    }
    WaitForRequests(sizeof cases / sizeof cases[0]);
    Test_Pump(200);
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const CRecordedRequest& r : m_Peer.Requests())
            if (r.Header("Toid") == c.Id)
                got.push_back("peer " + r.RequestLine() + (r.Body.find("href=\"pmtp:///alice@") != std::string::npos ? "" : " (href?)"));
        for (const CRecordedRequest& r : m_Service.Requests())
            if (r.Header("Toid") == c.Id)
                got.push_back("relay " + r.RequestLine() + (r.Body.find("href=\"SetInfo:///") != std::string::npos ? "" : " (href?)"));
        const std::string line = std::string(c.Expected) == "peer" ? "PUT /Message HTTP/1.1" : "PUT /SystemMessage HTTP/1.1";
        EXPECT_EQ(std::vector<std::string>{std::string(c.Expected) + " " + line}, got) << c.Id;
        for (const CRecordedRequest& r : AllRequests())
            if (r.Header("Toid") == c.Id)
                EXPECT_NE(std::string::npos, r.Body.find(std::string("MsgParam=\"") + c.Word + "\"")) << c.Id << ": " << r.Body;
    }
}

}  // namespace
