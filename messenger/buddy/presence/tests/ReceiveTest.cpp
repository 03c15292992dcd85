// Notices in: a buddy's notice changes only that buddy, and only its
// presence.
#include "PresenceFixture.h"

#include "Contact.h"
#include "MainMessages.h"
#include "PresenceNotices.h"
#include "rdflib.h"

namespace {

using PresenceReceiveTest = CPresenceTest;

// The notice as the peer server reads a body: under the message base.
RDF_Resource PeerNotice(const std::string& attributes)
{
    static int count;
    const std::string body = "<RDF:RDF><Topic id=\"ResultList\"><child " + attributes + " /></Topic></RDF:RDF>";
    const std::string base = "http://127.0.0.1/Message" + std::to_string(++count);
    RDF_Resource root = RDF_MakePeerResource(base.c_str(), body.c_str(), static_cast<ptrdiff_t>(body.size()));
    RDF_Cursor children = root ? RDF_GetChildren(RDF_GetResultList(root)) : nullptr;
    RDF_Resource notice = children ? RDF_Next(children) : nullptr;
    if (children)
        RDF_DisposeCursor(children);
    return notice;
}

TEST_F(PresenceReceiveTest, OnlyTheSenderItselfCanChangeItsPresence)
{
    const std::string bobUrl = "http://127.0.0.1:7001";
    struct Case {
        const char* Name;
        const char* Href;
        const char* Fromid;
        const char* Verified;  // null: a server batch, vouched for by the relay
        const char* MsgParam;
        int Result;
        const char* BobStatus;
        const char* CarolStatus;
    } cases[] = {
        {"direct busy", "pmtp:///bob@127.0.0.1", "bob@127.0.0.1", "bob@127.0.0.1", "StatusBusy", 1, "Busy", "Online"},
        {"relayed sad", "SetInfo:///123", "bob@127.0.0.1", nullptr, "StatusSad", 1, "Sad", "Online"},
        {"href of another user", "pmtp:///carol@127.0.0.1", "bob@127.0.0.1", "bob@127.0.0.1", "StatusAbsent", 0,
         "Sad", "Online"},
        {"named sender not the verified one", "pmtp:///carol@127.0.0.1", "carol@127.0.0.1", "bob@127.0.0.1",
         "StatusOffline", 0, "Sad", "Online"},
        {"relayed as another user", "SetInfo:///124", "carol@127.0.0.1", "bob@127.0.0.1", "StatusOffline", 0, "Sad",
         "Online"},
        {"href of no notice form", "anything", "bob@127.0.0.1", "bob@127.0.0.1", "StatusBusy", 0, "Sad", "Online"},
        {"unknown word", "SetInfo:///125", "bob@127.0.0.1", nullptr, "Hello", 1, "Sad", "Online"},
        {"offline", "pmtp:///bob@127.0.0.1", "bob@127.0.0.1", "bob@127.0.0.1", "StatusOffline", 1, "Offline",
         "Online"},
        {"back online", "pmtp:///bob@127.0.0.1", "bob@127.0.0.1", "bob@127.0.0.1", "StatusOnline", 1, "Online",
         "Online"},
    };
    RDF_Resource bob = Buddy("bob@127.0.0.1", {{"Status", "Online"}, {"url", bobUrl}, {"RealName", "Bob"}});
    RDF_Resource carol = Buddy("carol@127.0.0.1", {{"Status", "Online"}, {"url", "http://127.0.0.1:7002"}});
    const std::string carolDefined = Prop(carol, "UserDefined");
    for (const Case& c : cases) {
        const std::string attributes = std::string("href=\"") + c.Href + "\" url=\"" + bobUrl + "\" Fromid=\""
            + c.Fromid + "\" MsgType=\"SetInfo\" MsgParam=\"" + c.MsgParam
            + "\" NickName=\"Bobby\" RealName=\"Mallory\" Status=\"Waiting\" UserDefined=\"State:x\"";
        RDF_Resource notice = PeerNotice(attributes);
        ASSERT_NE(nullptr, notice) << c.Name;
        EXPECT_EQ(c.Result, Presence_OnStatusMessageFrom(notice, c.Verified)) << c.Name;
        EXPECT_EQ(c.BobStatus, Prop(bob, "Status")) << c.Name;
        EXPECT_EQ(c.CarolStatus, Prop(carol, "Status")) << c.Name;
        EXPECT_EQ("http://127.0.0.1:7002", Prop(carol, "url")) << c.Name << ": nobody moves carol's address";
        EXPECT_EQ("Bob", Prop(bob, "RealName")) << c.Name << ": only presence fields are copied";
    }
    EXPECT_EQ("State:x", Prop(bob, "UserDefined")) << "the custom presence comes with the notice";
    EXPECT_EQ(carolDefined, Prop(carol, "UserDefined"));
    CContact* contact = Contact_FromResource(bob);
    ASSERT_NE(nullptr, contact);
    EXPECT_EQ(CONTACT_ONLINE, contact->GetStatus()) << "the tree items follow";
}

TEST_F(PresenceReceiveTest, OfflineClearsTheAddressAndListChangesSaveTheList)
{
    RDF_Resource bob = Buddy("bob@127.0.0.1", {{"Status", "Online"}, {"url", "http://127.0.0.1:7001"}});
    RDF_Resource offline = PeerNotice("href=\"SetInfo:///9\" url=\"http://127.0.0.1:7001\" Fromid=\"bob@127.0.0.1\" "
                                      "MsgParam=\"StatusOffline\"");
    EXPECT_EQ(1, Presence_OnStatusMessage(offline));
    EXPECT_EQ("", Prop(bob, "url"));
    EXPECT_EQ("Offline", Prop(bob, "Status"));
    RDF_Resource added = PeerNotice("href=\"SetInfo:///10\" Fromid=\"bob@127.0.0.1\" MsgParam=\"AddBuddy\"");
    Presence_OnStatusMessage(added);
    EXPECT_EQ(1, CountPosted(WM_COMMAND, 40157)) << "the buddy list is saved";
    EXPECT_EQ(0, Presence_OnStatusMessage(PeerNotice("href=\"SetInfo:///11\" MsgParam=\"StatusBusy\"")))
        << "a notice without a sender";
}

TEST_F(PresenceReceiveTest, AWriterShownOfflineIsAskedForAgain)
{
    const struct {
        const char* Name;
        const char* Id;
        const char* Status;
        const char* Url;
        int Asked;
    } cases[] = {
        {"offline in the tree", "bob@127.0.0.1", "Offline", "", 1},
        {"online in the tree", "carol@127.0.0.1", "Online", "http://127.0.0.1:7001", 0},
        {"busy in the tree", "dave@127.0.0.1", "Busy", "http://127.0.0.1:7002", 0},
    };
    for (const auto& c : cases) {
        RDF_Resource bob = Buddy(c.Id, {{"Status", c.Status}, {"url", c.Url}});
        const int before = CountPosted(WM_PRESENCECOMMAND, 40178);
        EXPECT_EQ(c.Asked, Presence_RefreshIfShownOffline(c.Id)) << c.Name;
        EXPECT_EQ(before + c.Asked, CountPosted(WM_PRESENCECOMMAND, 40178)) << c.Name;
        std::vector<CPosted> posted = Posted();
        if (c.Asked) {
            ASSERT_FALSE(posted.empty()) << c.Name;
            EXPECT_EQ(reinterpret_cast<LPARAM>(bob), posted.back().LParam) << c.Name << ": the writer's resource";
        }
    }
    EXPECT_EQ(0, Presence_RefreshIfShownOffline("stranger@127.0.0.1")) << "not in the buddy list";
    EXPECT_EQ(0, Presence_RefreshIfShownOffline("")) << "no sender";
}

}  // namespace
