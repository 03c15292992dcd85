// Contact records: status words, display styles, reachability, ids.
#include "Contact.h"
#include "ContactRules.h"

#include "ItemsFixture.h"
#include "rdflib.h"

#include <gtest/gtest.h>

TEST(ContactRules, StatusWordsGiveCodeAndText)
{
    struct Case {
        const char* Word;
        int Status;
        const char* Text;
    } cases[] = {
        {"Online", CONTACT_ONLINE, "Online"},     {"online", CONTACT_ONLINE, "online"},
        {"Offline", CONTACT_OFFLINE, "Off"},      {"Removed", CONTACT_REMOVED, "NotExists"},
        {"Busy", CONTACT_BUSY, "Busy"},           {"Absent", CONTACT_ABSENT, "Absent"},
        {"Sad", CONTACT_SAD, "Sad"},              {"Waiting", CONTACT_WAITING, "Waiting"},
        {"Question", CONTACT_QUESTION, "Question"}, {"Sleeping", CONTACT_UNDETERMINED, "Offline"},
        {nullptr, CONTACT_UNDETERMINED, "Offline"},
    };
    for (const Case& c : cases) {
        const ContactStatusWord word = Contact_StatusFromWord(c.Word);
        EXPECT_EQ(c.Status, word.Status) << (c.Word ? c.Word : "(none)");
        EXPECT_EQ(c.Text, word.Text) << (c.Word ? c.Word : "(none)");
    }
}

TEST(ContactRules, DisplayStyles)
{
    struct Case {
        int Style;
        const char* AbNick;
        const char* AbNotes;
        const char* Expected;
    } cases[] = {
        {1099, "Bobby", "", "Bobby"},         {1099, "", "", "bob"},
        {1100, "", "friend", "friend"},       {1100, "Bobby", "", "bob"},
        {1101, "Bobby", "friend", "bob"},     {1102, "Bobby", "", "[Bobby] bob"},
        {1102, "", "", "bob"},                {1103, "", "", "[bob] bob@quill.co.kr"},
        {1104, "", "friend", "[friend] bob"}, {1104, "Bobby", "", "bob"},
        {1105, "Bobby", "friend", "[friend] Bobby"}, {1105, "", "friend", "[friend] bob"},
        {1105, "Bobby", "", "Bobby"},         {1106, "Bobby", "", "bob@quill.co.kr"},
        {4242, "Bobby", "friend", "bob"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Expected, Contact_StyledName(c.Style, "bob", c.AbNick, c.AbNotes, "bob@quill.co.kr"))
            << "style " << c.Style << " nick '" << c.AbNick << "' notes '" << c.AbNotes << "'";
}

TEST(ContactRules, Reachability)
{
    const char* kMine = "http://10.1.2.3:7979";
    struct Case {
        int Status, MyNet, ItsNet;
        const char* ItsUrl;
        bool Reachable, ReachableUndetermined, Connect, ReachMe;
    } cases[] = {
        // A public contact is reached from a public or private address,
        // never while the own network is undetermined (a proxy).
        {CONTACT_ONLINE, 0, 0, "http://1.2.3.4:7979", true, true, true, true},
        {CONTACT_ONLINE, 5, 0, "http://1.2.3.4:7979", true, true, true, false},
        {CONTACT_ONLINE, -1, 0, "http://1.2.3.4:7979", false, false, false, false},
        // The same private network and address prefix.
        {CONTACT_ONLINE, 5, 5, "http://10.1.9.9:7979", true, true, true, true},
        {CONTACT_ONLINE, 5, 5, "http://10.2.0.1:7979", false, false, false, false},
        {CONTACT_ONLINE, 5, 6, "http://10.1.9.9:7979", false, false, false, false},
        // A private contact from a public address: it can connect to me.
        {CONTACT_ONLINE, 0, 5, "http://10.1.9.9:7979", false, false, true, true},
        // Undetermined presence is enough without the online requirement.
        {CONTACT_UNDETERMINED, 0, 0, "http://1.2.3.4:7979", false, true, false, false},
        {CONTACT_OFFLINE, 0, 0, "http://1.2.3.4:7979", false, false, false, false},
        {CONTACT_ONLINE, 0, -1, "http://1.2.3.4:7979", false, false, false, false},
    };
    for (const Case& c : cases) {
        const ContactReach reach = {c.Status, true, c.MyNet, c.ItsNet, kMine, c.ItsUrl};
        const std::string which = "status " + std::to_string(c.Status) + " mine " + std::to_string(c.MyNet) +
                                  " its " + std::to_string(c.ItsNet) + " " + c.ItsUrl;
        EXPECT_EQ(c.Reachable, Contact_ReachIsReachable(reach, 1)) << which;
        EXPECT_EQ(c.ReachableUndetermined, Contact_ReachIsReachable(reach, 0)) << which;
        EXPECT_EQ(c.Connect, Contact_ReachCanConnect(reach)) << which;
        EXPECT_EQ(c.ReachMe, Contact_ReachCanReachMe(reach)) << which;
    }
    EXPECT_FALSE(Contact_UrlsSamePrefix("http://localhost:7979", "http://localhost:7979"));
    EXPECT_FALSE(Contact_UrlsSamePrefix(kMine, nullptr));
    EXPECT_TRUE(Contact_NetReachable(3, 3));
    EXPECT_TRUE(Contact_NetReachable(3, 0));
    EXPECT_FALSE(Contact_NetReachable(-1, 0));
    EXPECT_FALSE(Contact_NetReachable(3, 4));
}

class ContactTest : public CItemsTest {};

TEST_F(ContactTest, ParsesPresenceProperties)
{
    struct Case {
        const char* Status;  // null: no property
        const char* Url;     // null: no property
        int Code;
        const char* Text;
        const char* PeerUrl;  // null: none stored
        int Icon;
    } cases[] = {
        {"Online", "pmtp://10.0.0.2:7979", CONTACT_ONLINE, "Online", "http://10.0.0.2:7979", 2},
        {"Online", "", CONTACT_OFFLINE, "Offline", "", 3},
        {"Online", nullptr, CONTACT_UNDETERMINED, "Offline", nullptr, 3},
        {"Offline", "http://10.0.0.2:7979", CONTACT_OFFLINE, "Off", "http://10.0.0.2:7979", 3},
        {"Removed", "http://10.0.0.2:7979", CONTACT_REMOVED, "NotExists", "http://10.0.0.2:7979", 16},
        {"Busy", "http://10.0.0.2:7979", CONTACT_BUSY, "Busy", "http://10.0.0.2:7979", 13},
        {"Absent", "http://10.0.0.2:7979", CONTACT_ABSENT, "Absent", "http://10.0.0.2:7979", 15},
        {"Sad", "http://10.0.0.2:7979", CONTACT_SAD, "Sad", "http://10.0.0.2:7979", 14},
        {"Waiting", "http://10.0.0.2:7979", CONTACT_WAITING, "Waiting", "http://10.0.0.2:7979", 12},
        {"Question", "http://10.0.0.2:7979", CONTACT_QUESTION, "Question", "http://10.0.0.2:7979", 2},
        {nullptr, "http://10.0.0.2:7979", CONTACT_UNDETERMINED, "Offline", "http://10.0.0.2:7979", 3},
        {"OnPhone", nullptr, CONTACT_ON_PHONE, "OnPhone", nullptr, 30},
        {"Online", "ftp://10.0.0.2", CONTACT_ONLINE, "Online", "", 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "pmtp:///parse" + std::to_string(++n) + "@quill.co.kr";
        RDF_Resource r = Resource(id, {});
        if (c.Status)
            RDF_SetProperty(r, "Status", c.Status);
        if (c.Url)
            RDF_SetProperty(r, "url", c.Url);
        CContact* contact = Contact_FromResource(r);
        ASSERT_NE(nullptr, contact) << id;
        const std::string which = std::string(c.Status ? c.Status : "(none)") + " / " + (c.Url ? c.Url : "(none)");
        EXPECT_EQ(c.Code, contact->GetStatus()) << which;
        EXPECT_STREQ(c.Text, contact->GetStatusText()) << which;
        if (c.PeerUrl)
            EXPECT_STREQ(c.PeerUrl, contact->GetUrl() ? contact->GetUrl() : "(null)") << which;
        else
            EXPECT_EQ(nullptr, contact->GetUrl()) << which;
        EXPECT_EQ(c.Icon, contact->GetStatusIcon()) << which;
    }
}

TEST_F(ContactTest, OnPhoneKeepsTheEarlierUrl)
{
    RDF_Resource r = Resource("pmtp:///phone@quill.co.kr", {{"Status", "Online"}, {"url", "http://10.0.0.9:7979"}});
    ASSERT_NE(nullptr, Contact_FromResource(r));
    RDF_SetProperty(r, "Status", "OnPhone");
    CContact* contact = Contact_FromResource(r);
    EXPECT_EQ(CONTACT_ON_PHONE, contact->GetStatus());
    EXPECT_STREQ("http://10.0.0.9:7979", contact->GetUrl());
    EXPECT_EQ(30, contact->GetStatusIcon());
}

TEST_F(ContactTest, NickNameFallsBackToNameThenId)
{
    RDF_Resource r = Resource("pmtp:///nick@quill.co.kr", {{"name", "Nick Name"}});
    CContact* contact = Contact_FromResource(r);
    EXPECT_STREQ("Nick Name", contact->GetNickName(1));
    RDF_SetProperty(r, "NickName", "Nicky");
    EXPECT_STREQ("Nicky", Contact_FromResource(r)->GetNickName(1));
    RDF_Resource bare = Resource("pmtp:///bare@quill.co.kr", {});
    EXPECT_STREQ("bare@quill.co.kr", Contact_FromResource(bare)->GetNickName(1));
}

TEST_F(ContactTest, GivenNameComesFirst)
{
    RDF_Resource r = Resource("pmtp:///given@quill.co.kr", {{"NickName", "Given"}, {"UserDefName", "My friend"}});
    char name[64];
    Contact_FromResource(r)->GetDisplayName(name, sizeof name);
    EXPECT_STREQ("My friend", name);
    char tiny[4] = "xx";
    EXPECT_EQ(0, Contact_FromResource(r)->GetDisplayName(tiny, sizeof tiny)) << "a buffer under 5 bytes is refused";
}

TEST_F(ContactTest, LongIdsAreRefusedNotCut)
{
    const std::string stem(200, 'a');
    RDF_Resource owner = Resource("pmtp:///" + stem, {{"Status", "Online"}, {"url", "http://10.0.0.3:7979"}});
    ASSERT_NE(nullptr, Contact_FromResource(owner));
    EXPECT_NE(nullptr, Contact_FindById(stem.c_str())) << "an id of exactly 200 characters is looked up";
    const std::string longer = stem + "@quill.co.kr";
    EXPECT_EQ(nullptr, Contact_FindById(longer.c_str())) << "a longer id must not find the user of its first 200";
    EXPECT_EQ(nullptr, Contact_FindById(""));
    EXPECT_EQ(nullptr, Contact_FindById(nullptr));
}

TEST_F(ContactTest, OwnAndContactStatusOrders)
{
    const int own[] = {0, 1, 2, 3, 4, 5};
    const int contact[] = {CONTACT_OFFLINE, CONTACT_ONLINE, CONTACT_BUSY, CONTACT_SAD, CONTACT_ABSENT, CONTACT_WAITING};
    const char* names[] = {"Offline", "Online", "Busy", "Sad", "Absent", "Waiting"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(contact[i], Presence_OwnToContactStatus(own[i])) << "own " << own[i];
        EXPECT_EQ(own[i], Presence_ContactToOwnStatus(contact[i])) << "contact " << contact[i];
        EXPECT_STREQ(names[i], Presence_StatusName(own[i]));
    }
    EXPECT_EQ(nullptr, Presence_StatusName(6));
    EXPECT_EQ(nullptr, Presence_StatusName(-1));
}
