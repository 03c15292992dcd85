#include "PresenceDoubles.h"
#include "PresenceHarness.h"
#include "PresenceInternal.h"
#include "PresenceSync.h"

#include "LangResIds.h"
#include "MainMessages.h"
#include "ResString.h"
#include "ServerClock.h"
#include "Session.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

RDF_Resource Resource(const std::string& id)
{
    return RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
}

RDF_Resource Buddy(const char* name)
{
    return Resource(std::string("pmtp:///") + name + "@127.0.0.1");
}

class PresenceFlowTest : public CStandinPresenceTest {
protected:
    void TearDown() override
    {
        RDF_RemoveChildren(BuddyListRoot());
        CStandinPresenceTest::TearDown();
    }

    static RDF_Resource BuddyListRoot() { return Resource(Util_GetResString(IDS_RES_BUDDYLIST, 0)); }

    void Post(UINT step, LPARAM lParam = 0) { PostMessageA(m_Main->Handle(), WM_PRESENCECOMMAND, step, lParam); }

    bool WaitFor(UINT step, int count)
    {
        return Test_PumpUntil([this, step, count] { return m_Main->Count(WM_PRESENCECOMMAND, step) >= count; }, 8000);
    }

    // The stand-in's answer to a watcher's status query, seen by bob.
    std::string StatusSeenByBob(const char* id)
    {
        const std::string bob = LoginCookie("bob", "bob-pw");
        return Test_Attribute(Send("GET", "/Status", {bob, std::string("idList: ") + id}).Body, "Status");
    }

    // Whether `user` is told of alice's status (alice listed the user).
    bool Watches(const char* user, const char* password)
    {
        const CHttpReply reply = Send("GET", "/WatcherList", {LoginCookie(user, password)});
        return reply.Body.find("pmtp:///alice@127.0.0.1") != std::string::npos;
    }
};

TEST_F(PresenceFlowTest, BuddyStatusIsAskedInRequestsOfAtMostHundred)
{
    LogInAs("alice", "alice-pw");
    RDF_Resource folder = Resource(Test_UniqueId("friends-"));
    for (int i = 0; i < 249; ++i)
        RDF_AddChild(folder, Resource("pmtp:///guest" + std::to_string(i) + "@127.0.0.1"));
    RDF_AddChild(folder, Buddy("bob"));

    Post(40178, reinterpret_cast<LPARAM>(folder));
    EXPECT_TRUE(WaitFor(40174, 3)) << "status replies: " << m_Main->Count(WM_PRESENCECOMMAND, 40174);
    Test_PumpFor(300);
    EXPECT_EQ(3, CountServed("GET /Status 200 alice@127.0.0.1"));
    EXPECT_EQ(3, m_Main->Count(WM_PRESENCECOMMAND, 40174)) << "one reply per request";
    for (const CPostedMessage& posted : m_Main->Posted) {
        if (posted.Id == 40174) {
            EXPECT_GT(posted.LParam, 1) << "every reply came as a resource";
        }
    }
}

TEST_F(PresenceFlowTest, OwnStatusUploadReachesWatchersAndRebasesTheClock)
{
    LogInAs("alice", "alice-pw");
    g_Session.SetOnlineState(2);
    Post(40381);
    ASSERT_TRUE(WaitFor(40522, 1));
    EXPECT_EQ(1, CountServed("POST /Status 200 alice@127.0.0.1"));
    EXPECT_EQ("Busy", StatusSeenByBob("alice"));
    const long long skew = static_cast<long long>(Login_GetServerTime()) - static_cast<long long>(time(nullptr));
    EXPECT_TRUE(skew >= -2 && skew <= 2) << "server clock off by " << skew << " s";
    EXPECT_EQ(1, g_Doubles.BuddyListUploads);
    EXPECT_TRUE(KillTimer(m_Main->Handle(), 40498)) << "status update timer restarted";
    EXPECT_TRUE(KillTimer(m_Main->Handle(), 40552)) << "online-search timer restarted";

    g_Session.SetOnlineState(4);
    Post(40382);
    ASSERT_TRUE(WaitFor(40522, 2));
    EXPECT_EQ("Absent", StatusSeenByBob("alice")) << "own code 4 is absent";

    // A code no server knows sends nothing.
    g_Session.SetOnlineState(9);
    Post(40381);
    Test_PumpFor(500);
    EXPECT_EQ(2, CountServed("POST /Status "));
}

// Quick changes, each uploaded at once, could reach the server out of
// order: the server must end with the last one.
TEST_F(PresenceFlowTest, QuickChangesEndWithTheLastStatusAtTheServer)
{
    LogInAs("alice", "alice-pw");
    const struct {
        const char* Name;
        std::vector<int> Codes;
        int Uploads;
        const char* Seen;
    } cases[] = {
        {"busy then online", {2, 1}, 2, "Online"},
        {"three changes, the middle one overtaken", {4, 2, 1}, 2, "Online"},
        {"online then busy", {1, 2}, 2, "Busy"},
    };
    for (const auto& c : cases) {
        const int before = CountServed("POST /Status 200 alice@127.0.0.1");
        const int replies = m_Main->Count(WM_PRESENCECOMMAND, 40522);
        for (int code : c.Codes) {
            g_Session.SetOnlineState(code);
            Presence_UploadOwnStatus();
        }
        EXPECT_TRUE(WaitFor(40522, replies + c.Uploads)) << c.Name;
        Test_PumpFor(300);
        EXPECT_EQ(c.Uploads, CountServed("POST /Status 200 alice@127.0.0.1") - before) << c.Name;
        EXPECT_EQ(c.Seen, StatusSeenByBob("alice")) << c.Name;
    }
}

TEST_F(PresenceFlowTest, OnlineStepUploadsAndAsksWatchers)
{
    LogInAs("alice", "alice-pw");
    Post(40415);
    ASSERT_TRUE(WaitFor(40522, 1));
    EXPECT_EQ(1, g_Session.GetOnlineState());
    EXPECT_EQ("Online", StatusSeenByBob("alice"));
    EXPECT_TRUE(WaitFor(40412, 1)) << "the watcher list is asked";

    Post(40416);
    Test_PumpFor(100);
    EXPECT_EQ(0, g_Session.GetOnlineState());
}

TEST_F(PresenceFlowTest, WatcherListLeadsToStatusOfTheWatchers)
{
    const std::string alice = LogInAs("alice", "alice-pw");
    RDF_AddChild(BuddyListRoot(), Buddy("bob"));
    Main_QueueWatcherUpload();
    ASSERT_TRUE(WaitFor(2316, 1));
    ASSERT_TRUE(Test_PumpUntil([this] { return CountServed("POST /WatcherList 200 alice") == 1; }, 5000));

    LogInAs("bob", "bob-pw");
    Post(40413);
    ASSERT_TRUE(WaitFor(40412, 1));
    EXPECT_TRUE(WaitFor(40559, 1)) << "the watchers' status comes back as 40559";
    const std::vector<std::string> served = Served();
    std::vector<std::string> bobs;
    for (const std::string& line : served)
        if (line.find("bob@127.0.0.1") != std::string::npos && line.compare(0, 11, "POST /Login") != 0)
            bobs.push_back(line.substr(0, line.find(' ', 5)));
    EXPECT_EQ((std::vector<std::string>{"GET /WatcherList", "GET /Status"}), bobs);

    // Alice no longer lists bob: the next list is empty and nobody is asked.
    ASSERT_EQ(200, Send("POST", "/WatcherList", {alice, "Operation: Set"}, "idList:carol ").Status);
    Post(40413);
    ASSERT_TRUE(WaitFor(40412, 2));
    Test_PumpFor(300);
    EXPECT_EQ(1, CountServed("GET /Status 200 bob")) << "an earlier list is not asked again";
}

TEST_F(PresenceFlowTest, WatcherListIsSetOnceThenAddedTo)
{
    const std::string alice = LogInAs("alice", "alice-pw");
    ASSERT_EQ(200, Send("POST", "/WatcherList", {alice, "Operation: Set"}, "idList:carol ").Status);
    ASSERT_TRUE(Watches("carol", "carol-pw"));

    // The first upload of the run replaces what the server held.
    Post(40419, reinterpret_cast<LPARAM>(Buddy("bob")));
    ASSERT_TRUE(Test_PumpUntil([this] { return CountServed("POST /WatcherList 200 alice") == 2; }, 5000));
    EXPECT_TRUE(Watches("bob", "bob-pw"));
    EXPECT_FALSE(Watches("carol", "carol-pw")) << "a first upload is a full set";

    // Later ones add.
    Post(40419, reinterpret_cast<LPARAM>(Buddy("carol")));
    ASSERT_TRUE(Test_PumpUntil([this] { return CountServed("POST /WatcherList 200 alice") == 3; }, 5000));
    EXPECT_TRUE(Watches("bob", "bob-pw"));
    EXPECT_TRUE(Watches("carol", "carol-pw"));

    // The periodic renewal sets the whole list again.
    RDF_AddChild(BuddyListRoot(), Buddy("carol"));
    Main_QueueWatcherUpload();
    ASSERT_TRUE(Test_PumpUntil([this] { return CountServed("POST /WatcherList 200 alice") == 4; }, 5000));
    EXPECT_FALSE(Watches("bob", "bob-pw"));
    EXPECT_TRUE(Watches("carol", "carol-pw"));
}

TEST_F(PresenceFlowTest, PrivateAddressSendsNoWatcherUpdateForANewBuddy)
{
    LogInAs("alice", "alice-pw");
    RDF_Resource login = Resource(Test_UniqueId("http://login.test/Login#me"));
    RDF_SetProperty(login, "IsPrivateIP", "1");
    g_Session.ApplyLoginInfo(login);
    ASSERT_EQ(1, g_Session.GetPrivateIpFlag());

    Post(40419, reinterpret_cast<LPARAM>(Buddy("bob")));
    Test_PumpFor(800);
    RDF_SetProperty(login, "IsPrivateIP", "0");
    g_Session.ApplyLoginInfo(login);
    EXPECT_EQ(0, CountServed("POST /WatcherList ")) << "nothing was buffered to send";
    EXPECT_EQ(0, m_Main->Count(WM_PRESENCECOMMAND, 2316)) << "the upload ran at once, not posted";
}

}  // namespace
