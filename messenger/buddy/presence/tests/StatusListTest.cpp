// Status lists: the users' presence, and their custom presence fetched
// only when its checksum changed.
#include "PresenceFixture.h"

#include "PresenceNotices.h"
#include "rdflib.h"

#include <cstring>

namespace {

using StatusListTest = CPresenceTest;

RDF_Resource Reply(const std::string& url, const std::string& children)
{
    const std::string text = "<RDF:RDF><Topic id=\"ResultList\">" + children + "</Topic></RDF:RDF>";
    return RDF_MakeResource(url.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
}

std::string Entry(const std::string& id, const std::string& attributes)
{
    return "<child href=\"pmtp:///" + id + "\" " + attributes + " />";
}

TEST_F(StatusListTest, PresenceAndChecksumRules)
{
    const std::string url = m_Service.BaseUrl() + "/Status";
    RDF_Resource bob = Buddy("bob@127.0.0.1", {});
    RDF_Resource carol = Buddy("carol@127.0.0.1", {{"UserDefined", "State:old"}, {"RedirCS", "5"}});
    Presence_OnStatusList(Reply(url, Entry("bob@127.0.0.1", "Status=\"Busy\" url=\"\" RedirCS=\"77\"")
                                         + Entry("carol@127.0.0.1", "Status=\"Busy\" url=\"http://127.0.0.1:9\" RedirCS=\"0\"")
                                         + Entry("nobody@127.0.0.1", "Status=\"Busy\" RedirCS=\"3\"")));
    EXPECT_EQ("Offline", Prop(bob, "Status")) << "without an address a user is offline, whatever it says";
    EXPECT_EQ("Busy", Prop(carol, "Status"));
    EXPECT_EQ("", Prop(carol, "UserDefined")) << "checksum 0 clears the custom presence";
    WaitForRequests(1);
    ASSERT_EQ(1u, m_Service.Requests().size());
    EXPECT_EQ("GET /StatusEx HTTP/1.1", m_Service.Requests()[0].RequestLine());
    EXPECT_EQ("bob@127.0.0.1 ", m_Service.Requests()[0].Header("idList")) << "only the changed checksum is asked";

    Presence_OnStatusList(Reply(url, Entry("bob@127.0.0.1", "Status=\"Busy\" url=\"http://127.0.0.1:9\" RedirCS=\"77\" "
                                                          "UserDefined=\"State:new\"")));
    EXPECT_EQ("Busy", Prop(bob, "Status"));
    EXPECT_EQ("State:new", Prop(bob, "UserDefined"));
    Test_Pump(300);
    EXPECT_EQ(1u, m_Service.Requests().size()) << "the same checksum asks nothing";
}

TEST_F(StatusListTest, LongListsOfChangedUsersAreAskedInChunks)
{
    std::string children;
    const int kUsers = 120;
    for (int i = 0; i < kUsers; ++i) {
        const std::string id = "user-with-a-long-name-" + std::to_string(i) + "@127.0.0.1";
        Buddy(id, {});
        children += Entry(id, "Status=\"Online\" url=\"http://127.0.0.1:9\" RedirCS=\"" + std::to_string(i + 1) + "\"");
    }
    Presence_OnStatusList(Reply(m_Service.BaseUrl() + "/Status", children));
    WaitForRequests(5);
    Test_Pump(200);
    size_t ids = 0;
    for (const CRecordedRequest& request : m_Service.Requests()) {
        const std::string list = request.Header("idList");
        EXPECT_LE(list.size(), kPresenceIdListLimit) << "a header that fits";
        for (size_t at = list.find('@'); at != std::string::npos; at = list.find('@', at + 1))
            ++ids;
    }
    EXPECT_GT(m_Service.Requests().size(), 1u);
    EXPECT_EQ(static_cast<size_t>(kUsers), ids) << "every changed user is asked once";
}

}  // namespace
