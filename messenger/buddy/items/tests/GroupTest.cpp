// Group labels and counts, and own buddies shown and hidden by presence.
#include "BuddyItems.h"
#include "BuddyTree.h"
#include "Contact.h"
#include "ItemsFixture.h"
#include "ServiceDomains.h"
#include "TreeBatch.h"
#include "TreeFactory.h"
#include "rdflib.h"

class GroupTest : public CItemsTest {
protected:
    RDF_Resource Group(const std::string& id, const char* name, const char* type = "PBuddyGroup")
    {
        RDF_Resource group = Resource(id, {{"name", name}, {"type", type}});
        RDF_SetContainer(group, 1);
        return group;
    }
    RDF_Resource Buddy(const std::string& id, bool online, const char* type = "PBuddyItem")
    {
        return Resource("pmtp:///" + id, {{"type", type},
                                          {"NickName", id},
                                          {"Status", online ? "Online" : "Offline"},
                                          {"url", "http://10.0.0.1:7979"}});
    }
    void SetOnline(RDF_Resource buddy, bool online)
    {
        RDF_SetProperty(buddy, "Status", online ? "Online" : "Offline");
        Contact_FromResource(buddy)->Update(buddy);
    }
};

TEST_F(GroupTest, OwnGroupsCountThroughNestedGroupsAndMemberFolders)
{
    CTreeItem* friends = Insert(&m_Pane, Group("http://x/friends", "Friends"));
    CTreeItem* nested = Insert(&m_Pane, Group("http://x/nested", "Nested"), friends->GetHandle());
    CTreeItem* members = Insert(&m_Pane, Group("http://x/members", "Members", "ClubMembers"), friends->GetHandle());
    Insert(&m_Pane, Buddy("g1@quill.co.kr", true), friends->GetHandle());
    Insert(&m_Pane, Buddy("g2@quill.co.kr", false), friends->GetHandle());
    Insert(&m_Pane, Buddy("g3@quill.co.kr", true), nested->GetHandle());
    Insert(&m_Pane, Buddy("g4@quill.co.kr", false, "ClubBuddy"), members->GetHandle());
    friends->Refresh();
    EXPECT_EQ("Friends(2/4)", Text(friends->GetHandle()));
    nested->Refresh();
    EXPECT_EQ("Nested(1/1)", Text(nested->GetHandle()));

    g_PaneLink.ShowOnlyOnline = 1;
    friends->Refresh();
    EXPECT_EQ("Friends(2)", Text(friends->GetHandle())) << "only the online count when offline buddies are hidden";
}

TEST_F(GroupTest, SearchFoldersCountTheirDirectChildren)
{
    CTreeItem* folder = Insert(&m_Pane, Group("http://x/condi", "Found", "CondiBuddyFolder"));
    CTreeItem* inner = Insert(&m_Pane, Group("http://x/condi-inner", "Inner", "CondiBuddyFolder"), folder->GetHandle());
    Insert(&m_Pane, Buddy("s1@quill.co.kr", true, "CondiBuddy"), folder->GetHandle());
    Insert(&m_Pane, Buddy("s2@quill.co.kr", false, "CondiBuddy"), inner->GetHandle());
    Insert(&m_Pane, Buddy("s3@quill.co.kr", false, "CondiBuddy"), inner->GetHandle());
    folder->Refresh();
    EXPECT_EQ("Found(1/2)", Text(folder->GetHandle())) << "the inner folder is one child, online with none online";
}

TEST_F(GroupTest, OfflineOwnBuddyHidesAndComesBackAfterTheGroups)
{
    g_PaneLink.ShowOnlyOnline = 1;
    CTreeItem* group = Insert(&m_Pane, Group("http://x/hide", "Hide"));
    Insert(&m_Pane, Group("http://x/hide-sub", "Sub"), group->GetHandle());
    RDF_Resource a = Buddy("h1@quill.co.kr", true);
    RDF_Resource b = Buddy("h2@quill.co.kr", true);
    RDF_Resource c = Buddy("h3@quill.co.kr", true);
    CTreeItem* first = Insert(&m_Pane, a, group->GetHandle());
    Insert(&m_Pane, b, group->GetHandle());
    Insert(&m_Pane, c, group->GetHandle());
    group->Refresh();
    EXPECT_EQ("Hide(3)", Text(group->GetHandle()));

    SetOnline(a, false);
    EXPECT_EQ(nullptr, first->GetHandle()) << "an own buddy going offline leaves the tree";
    EXPECT_EQ("Hide(2)", Text(group->GetHandle()));

    SetOnline(a, true);
    ASSERT_NE(nullptr, first->GetHandle()) << "coming online it is shown again";
    EXPECT_EQ("Hide(3)", Text(group->GetHandle()));
    // After the last group or buddy of its parent: the sub-group stays first.
    HTREEITEM top = TreeView_GetChild(m_Tree, group->GetHandle());
    EXPECT_EQ("Sub", Text(top));
}

TEST_F(GroupTest, OtherBuddiesStayWhenOffline)
{
    g_PaneLink.ShowOnlyOnline = 1;
    CTreeItem* folder = Insert(&m_Pane, Group("http://x/club-members", "Club", "ClubMembers"));
    RDF_Resource member = Buddy("m1@quill.co.kr", true, "ClubBuddy");
    CTreeItem* item = Insert(&m_Pane, member, folder->GetHandle());
    EXPECT_EQ(2, Image(item->GetHandle()));
    SetOnline(member, false);
    ASSERT_NE(nullptr, item->GetHandle()) << "a club member is never hidden for being offline";
    EXPECT_EQ(3, Image(item->GetHandle()));
}

TEST_F(GroupTest, CollectsIdsAndNamesOfAFolder)
{
    CTreeItem* group = Insert(&m_Pane, Group("http://x/collect", "Collect"));
    CTreeItem* sub = Insert(&m_Pane, Group("http://x/collect-sub", "Sub"), group->GetHandle());
    Insert(&m_Pane, Buddy("c1@quill.co.kr", true), group->GetHandle());
    const std::string numeric = std::string("12345678@") + SERVICE_NUMERIC_ID_DOMAIN;
    Insert(&m_Pane, Buddy(numeric, true), sub->GetHandle());
    Insert(&m_Pane, Buddy("c3@quill.co.kr", false), sub->GetHandle());
    auto text = [](char* collected) {
        std::string copy = collected ? collected : "(null)";
        free(collected);
        return copy;
    };
    EXPECT_EQ(numeric + " c3@quill.co.kr c1@quill.co.kr", text(Tree_CollectIds(group, 0, 0)));
    EXPECT_EQ(numeric + " c1@quill.co.kr", text(Tree_CollectIds(group, 1, 0)));
    EXPECT_EQ("c1@quill.co.kr", text(Tree_CollectIds(group, 1, 1)));
    EXPECT_EQ("(null)", text(Tree_CollectIds(sub, 1, 1)));
}

TEST_F(GroupTest, ABatchCountsEachGroupWhenItEndsAndSkipsGroupsDeletedMeanwhile)
{
    CTreeItem* group = Insert(&m_Pane, Group("http://x/batch", "Batch"));
    CTreeItem* gone = Insert(&m_Pane, Group("http://x/batch-gone", "Gone"));
    RDF_Resource a = Buddy("b1@quill.co.kr", false);
    RDF_Resource b = Buddy("b2@quill.co.kr", false);
    RDF_Resource c = Buddy("b3@quill.co.kr", false);
    Insert(&m_Pane, a, group->GetHandle());
    Insert(&m_Pane, b, group->GetHandle());
    Insert(&m_Pane, c, gone->GetHandle());
    group->Refresh();
    ASSERT_EQ("Batch(0/2)", Text(group->GetHandle()));
    {
        CTreeBatch outer;
        {
            CTreeBatch inner;
            SetOnline(a, true);
            SetOnline(c, true);
        }
        SetOnline(b, true);
        EXPECT_EQ("Batch(0/2)", Text(group->GetHandle())) << "counted once, when the outermost batch ends";
        Tree_DeleteItem(gone);
    }
    EXPECT_EQ("Batch(2/2)", Text(group->GetHandle()));
    SetOnline(a, false);
    EXPECT_EQ("Batch(1/2)", Text(group->GetHandle())) << "outside a batch a change counts at once";
}
