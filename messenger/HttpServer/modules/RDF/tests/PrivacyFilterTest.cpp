// The privacy filter over the lists in the store, and what a status query
// tells a sender it keeps out.
#include "PeerServerFixture.h"

#include "PrivacyFilter.h"

#include <string>

namespace {

class PrivacyFilterTest : public PeerServerTest {
protected:
    void SetUp() override
    {
        PeerServerTest::SetUp();
        RDF_DB db = RDFLib_GetDB();
        m_Privacy = RDF_GetResource(db, "QP:PrivacyList", 1);
        RDF_RemoveChildren(m_Privacy);
        RDF_SetProperty(m_Privacy, "AllowRange", "AllMessages");
        m_Buddies = RDF_GetResource(db, "QP:PBuddyList", 1);
        RDF_RemoveChildren(m_Buddies);
        RDF_Resource group = RDF_GetResource(db, "http://groups/work", 1);
        RDF_AppendChild(m_Buddies, group);
        RDF_AppendChild(group, RDF_GetResource(db, "pmtp:///kim@quill.test", 1));
        RDF_AppendChild(m_Buddies, RDF_GetResource(db, "pmtp:///park@quill.test", 1));
        m_Allowed = RDF_GetResource(db, "QP:AllowList", 1);
        RDF_RemoveChildren(m_Allowed);
        RDF_AppendChild(m_Allowed, RDF_GetResource(db, "pmtp:///lee@quill.test", 1));
        RDF_AppendChild(m_Privacy, RDF_GetResource(db, "pmtp:///mallory@quill.test", 1));
    }

    RDF_Resource m_Privacy = nullptr;
    RDF_Resource m_Buddies = nullptr;
    RDF_Resource m_Allowed = nullptr;
};

TEST_F(PrivacyFilterTest, SendersAgainstTheLists)
{
    struct Case {
        const char* option;
        const char* sender;
        int blocked;
    } cases[] = {
        {"AllowMyFriends", "kim@quill.test", 0},             // in a group of the buddy list
        {"AllowMyFriends", "pmtp:///park@quill.test", 0},    // given as a user URL
        {"AllowMyFriends", "http://10.0.0.9:7979/park@quill.test", 0},
        {"AllowMyFriends", "lee@quill.test", 1},
        {"AllowMyFriends", "KIM@quill.test", 1},             // ids compare exactly
        {"AllowMyFriends", nullptr, 1},
        {"OnlyAllowList", "lee@quill.test", 0},
        {"OnlyAllowList", "kim@quill.test", 1},
        {"OnlyBlockList", "mallory@quill.test", 1},
        {"OnlyBlockList", "kim@quill.test", 0},
        {"OnlyBlockList", nullptr, 0},
        {"BlockAllUsers", "kim@quill.test", 1},
        {"AllowAllUsers", "mallory@quill.test", 0},
    };
    for (const Case& c : cases) {
        RDF_SetProperty(m_Privacy, "Option", c.option);
        EXPECT_EQ(c.blocked, HttpSvr_IsSenderBlocked(c.sender, nullptr))
            << c.option << ", sender " << (c.sender ? c.sender : "(none)");
    }
}

TEST_F(PrivacyFilterTest, FolderSearchReachesNestedGroups)
{
    EXPECT_EQ(1, HttpSvr_FolderHoldsId("kim@quill.test", m_Buddies));
    EXPECT_EQ(0, HttpSvr_FolderHoldsId("kim@quill.test", m_Allowed));
    EXPECT_EQ(0, HttpSvr_FolderHoldsId("", m_Buddies));
    EXPECT_EQ(0, HttpSvr_FolderHoldsId("kim@quill.test", nullptr));
}

TEST_F(PrivacyFilterTest, StatusQueryShowsBlockedSendersOffline)
{
    struct Case {
        const char* option;
        TokenKind token;
        const char* status;
    } cases[] = {
        {"AllowMyFriends", TOKEN_FRESH, "Online"},     // kim is a buddy
        {"OnlyAllowList", TOKEN_FRESH, "Offline"},
        {"BlockAllUsers", TOKEN_FRESH, "Offline"},
        {"AllowMyFriends", TOKEN_NUMBERS, "Offline"},  // a number is on no list
    };
    for (const Case& c : cases) {
        RDF_SetProperty(m_Privacy, "Option", c.option);
        CHttpResult r = SendPeer("GET", "/GetInfo", c.token);
        ASSERT_EQ(200, r.Status) << c.option;
        EXPECT_NE(std::string::npos, r.Body.find(std::string("Status=\"") + c.status + "\""))
            << c.option << ": " << r.Body;
    }
    // A header naming a buddy does not count without a token that says so.
    RDF_SetProperty(m_Privacy, "Option", "OnlyBlockList");
    RDF_AppendChild(m_Privacy, RDF_GetResource(RDFLib_GetDB(), "pmtp:///kim@quill.test", 1));
    EXPECT_NE(std::string::npos, SendPeer("GET", "/GetInfo", TOKEN_FRESH).Body.find("Status=\"Offline\""))
        << "kim is on the block list";
}

}  // namespace
