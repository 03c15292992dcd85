// The item factory by resource type, and the kinds and menus it gives.
#include "TreeFactory.h"

#include "BuddyItems.h"
#include "ChatItemLink.h"
#include "ItemsFixture.h"
#include "LinkItems.h"
#include "TreeItem.h"
#include "rdflib.h"

#include <memory>

namespace {

struct ChatCall {
    int Variant = -1;
    int ChatClass = -1;
};
ChatCall g_Chat;

CTreeItem* RecordChatItem(int variant, int chatClass, RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
{
    g_Chat = ChatCall{variant, chatClass};
    return new CTreeItem(resource, handle, pane, variant == CHAT_ITEM_ROOM ? TREE_KIND_CHAT_ROOM : TREE_KIND_CHAT_FOLDER);
}

}  // namespace

class FactoryTest : public CItemsTest {};

TEST_F(FactoryTest, KindByResourceType)
{
    struct Case {
        const char* Id;
        std::vector<std::pair<std::string, std::string>> Properties;
        int SubMenu;  // of the owner pane
        int Kind;
        int MenuId;
        int Image;  // collapsed
    } cases[] = {
        {"http://x/group", {{"type", "PBuddyGroup"}}, 3, TREE_KIND_OWN_GROUP, 148, 0},
        {"pmtp:///a@quill.co.kr", {{"type", "PBuddyItem"}}, 0, TREE_KIND_OWN_BUDDY, 148, 3},
        {"pmtp:///b@quill.co.kr", {{"type", "PBuddyItem"}}, 3, TREE_KIND_OTHER_BUDDY, 148, 3},
        {"pmtp:///c@quill.co.kr", {}, 0, TREE_KIND_OTHER_BUDDY, 148, 3},
        {"pmtp:///d@quill.co.kr", {{"type", "ClubBuddy"}}, 0, TREE_KIND_OTHER_BUDDY, 148, 3},
        {"pmtp:///e@quill.co.kr", {{"type", "ChatBuddy"}}, 0, TREE_KIND_CHAT_BUDDY, 148, 3},
        {"pmtp:///f@quill.co.kr", {{"type", "MatchBuddyItem"}}, 0, TREE_KIND_SEARCH_BUDDY, 148, 3},
        {"pmtp:///g@quill.co.kr", {{"type", "InstantBuddy"}}, 0, TREE_KIND_SEARCH_BUDDY, 148, 3},
        {"pmtp:///h@quill.co.kr", {{"type", "Strange"}}, 0, TREE_KIND_OTHER_BUDDY, 148, 3},
        {"http://x/members", {{"type", "ClubMembers"}}, 0, TREE_KIND_MEMBER_FOLDER, 148, 0},
        {"http://x/qpn", {{"type", "QPNFolder"}}, 0, TREE_KIND_MEMBER_FOLDER, 148, 0},
        {"http://x/condi", {{"type", "PartnerBuddyFolder"}}, 0, TREE_KIND_SEARCH_FOLDER, 148, 0},
        {"http://x/match", {{"type", "MatchBuddyFolder"}}, 0, TREE_KIND_SEARCH_FOLDER, 148, 0},
        {"http://x/club1", {{"type", "Club"}, {"Joined", "yes"}}, 0, TREE_KIND_JOINED_CLUB, 147, 6},
        {"http://x/club2", {{"type", "Club"}, {"Joined", "no"}}, 0, TREE_KIND_CLUB_TO_JOIN, 147, 6},
        {"http://x/club3", {{"type", "Club"}}, 0, TREE_KIND_CLUB_TO_JOIN, 147, 6},
        // Lower case is no club: the url decides.
        {"http://x/club4", {{"type", "club"}, {"url", "http://x/page"}}, 0, TREE_KIND_LINK, 155, 10},
        {"http://x/cmd", {{"type", "Command"}}, 0, TREE_KIND_COMMAND, 155, 23},
        {"http://x/file", {{"type", "File"}, {"url", "http://x/f.zip"}}, 0, TREE_KIND_LINK, 398, 24},
        {"http://x/sep", {{"type", "Separator"}, {"url", "http://x/"}}, 0, TREE_KIND_PLAIN, -1, 25},
        {"http://x/info", {{"type", "ScheduleInfo"}}, 0, TREE_KIND_PLAIN, -1, 18},
        {"http://x/mail", {{"url", "mailto:bob@quill.co.kr"}}, 0, TREE_KIND_MAIL_LINK, 155, 27},
        {"http://x/page", {{"url", "http://x/a.html"}}, 0, TREE_KIND_LINK, 155, 10},
        {"http://x/plain", {}, 0, TREE_KIND_PLAIN, -1, 25},
        {"http://x/icon", {{"Icon", "7"}}, 0, TREE_KIND_PLAIN, -1, 7},
    };
    for (const Case& c : cases) {
        m_Pane.SubMenuIndex = c.SubMenu;
        RDF_Resource r = Resource(c.Id, c.Properties);
        std::unique_ptr<CTreeItem> item(Tree_CreateItem(r, nullptr, m_Pane.AsPane()));
        ASSERT_NE(nullptr, item) << c.Id;
        EXPECT_EQ(c.Kind, item->GetKind()) << c.Id << " in a pane of sub-menu " << c.SubMenu;
        EXPECT_EQ(c.MenuId, item->GetMenuId()) << c.Id;
        EXPECT_EQ(c.Image, item->GetImage(0)) << c.Id;
        EXPECT_EQ(c.Kind >= 1 && c.Kind <= 4, CTreeItem::IsBuddy(item.get())) << c.Id;
    }
}

TEST_F(FactoryTest, NoItemWithoutIdOrForAShownSearchResult)
{
    EXPECT_EQ(nullptr, Tree_CreateItem(nullptr, nullptr, m_Pane.AsPane()));
    RDF_Resource root = Resource("http://x/root", {});
    RDF_Resource user = Resource("pmtp:///shown@quill.co.kr", {{"type", "CondiBuddy"}});
    RDF_AppendChild(root, user);
    m_Pane.Root = root;
    EXPECT_EQ(nullptr, Tree_CreateItem(user, nullptr, m_Pane.AsPane()))
        << "a search result already in the pane is not shown twice";
}

TEST_F(FactoryTest, ChatResourcesGoToTheChatMaker)
{
    struct Case {
        const char* Type;
        const char* ChatClass;  // null: none
        int Variant;
        int ExpectedClass;
    } cases[] = {
        {"ChatFolder", nullptr, CHAT_ITEM_FOLDER, 0},    {"ClubChatRoom", nullptr, CHAT_ITEM_ROOM, 0},
        {"PChatFolder", "1", CHAT_ITEM_FOLDER, 1},       {"PChatFolder", "2", CHAT_ITEM_FOLDER, 2},
        {"PChatFolder", "3", CHAT_ITEM_FOLDER, 0},       {"PChatFolder", "", CHAT_ITEM_FOLDER, 0},
        {"PChatRoom", "2", CHAT_ITEM_ROOM, 2},           {"PWaitRoom", nullptr, CHAT_ITEM_PWAITROOM, 0},
        {"CWaitRoom", nullptr, CHAT_ITEM_CWAITROOM, 0},
    };
    Tree_SetChatItemMaker(RecordChatItem);
    int n = 0;
    for (const Case& c : cases) {
        RDF_Resource r = Resource("http://x/chat" + std::to_string(++n), {{"type", c.Type}});
        if (c.ChatClass)
            RDF_SetProperty(r, "chatclass", c.ChatClass);
        g_Chat = ChatCall();
        std::unique_ptr<CTreeItem> item(Tree_CreateItem(r, nullptr, m_Pane.AsPane()));
        EXPECT_EQ(c.Variant, g_Chat.Variant) << c.Type;
        EXPECT_EQ(c.ExpectedClass, g_Chat.ChatClass) << c.Type << " chatclass " << (c.ChatClass ? c.ChatClass : "none");
    }
    Tree_SetChatItemMaker(nullptr);
    std::unique_ptr<CTreeItem> plain(Tree_CreateItem(Resource("http://x/chatplain", {{"type", "ChatFolder"}}), nullptr,
                                                     m_Pane.AsPane()));
    EXPECT_EQ(TREE_KIND_PLAIN, plain->GetKind()) << "without the chat integration a chat folder is a plain item";
}

TEST_F(FactoryTest, ItemsComeBackFromTheirHandles)
{
    RDF_Resource r = Resource("http://x/back", {{"name", "Back"}});
    CTreeItem* item = Insert(&m_Pane, r);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(item, Tree_ItemFromHandle(m_Tree, item->GetHandle()));
    EXPECT_EQ(nullptr, Tree_ItemFromHandle(m_Tree, nullptr));
    EXPECT_EQ("Back", Text(item->GetHandle()));
}

TEST_F(FactoryTest, AlwaysExpandedFoldersReopenAtOnce)
{
    RDF_Resource folder = Resource("http://x/always", {{"name", "Always"}, {"ExpandMode", "Always"}});
    RDF_SetContainer(folder, 1);
    CTreeItem* item = Insert(&m_Pane, folder);
    RDF_Resource child = Resource("http://x/always-child", {{"name", "Child"}});
    Insert(&m_Pane, child, item->GetHandle());
    item->Expand(1);
    TreeView_Expand(m_Tree, item->GetHandle(), TVE_COLLAPSE);
    NMTREEVIEWA notify = {};
    notify.hdr.hwndFrom = m_Tree;
    notify.action = TVE_COLLAPSE;
    notify.itemNew.hItem = item->GetHandle();
    Tree_OnItemExpanded(&notify);
    EXPECT_TRUE(item->IsExpanded());
}

TEST_F(FactoryTest, RefreshPeriodFromProperty)
{
    struct Case {
        const char* Refresh;
        bool Runs;
    } cases[] = {{"0", false}, {"abc", false}, {"", false}, {"60", true}};
    int n = 0;
    for (const Case& c : cases) {
        RDF_Resource r = Resource("http://x/refresh" + std::to_string(++n), {{"Refresh", c.Refresh}});
        CTreeItem* item = Insert(&m_Pane, r);
        EXPECT_EQ(c.Runs, item->GetRefreshTimer() != 0) << "Refresh '" << c.Refresh << "'";
    }
}

TEST_F(FactoryTest, HiddenTreeMarksItemPendingOnItsTick)
{
    RDF_Resource r = Resource("http://x/pending", {{"Refresh", "60"}});
    CTreeItem* item = Insert(&m_Pane, r);
    ASSERT_NE(0u, item->GetRefreshTimer());
    ShowWindow(m_Frame, SW_HIDE);
    Tree_OnRefreshTimer(item->GetRefreshTimer());
    EXPECT_TRUE(item->IsRefreshPending());
    EXPECT_NE(0u, item->GetRefreshTimer()) << "the timer runs on";
    ShowWindow(m_Frame, SW_SHOW);
}
