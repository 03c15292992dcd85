// The condition and match folders that the online search's replies put at
// the end of the buddy list.
#include "SearchFixture.h"

#include "BuddyItemsIds.h"
#include "LangResIds.h"
#include "BuddyListPane.h"
#include "ChannelTabs.h"
#include "OnlineOptions.h"
#include "PartnerOptions.h"

#include "MainState.h"
#include "PaneLink.h"
#include "ResString.h"
#include "ListNotices.h"
#include "TreeOpeners.h"
#include "rdflib.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

std::string Label(HWND tree, HTREEITEM item)
{
    char text[600] = "";
    TVITEMA info = {};
    info.mask = TVIF_TEXT;
    info.hItem = item;
    info.pszText = text;
    info.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info));
    return text;
}

// Each top-level row as "label: child, child".
std::vector<std::string> Rows(HWND tree)
{
    std::vector<std::string> rows;
    for (HTREEITEM top = TreeView_GetRoot(tree); top; top = TreeView_GetNextSibling(tree, top)) {
        std::string row = Label(tree, top) + ":";
        for (HTREEITEM child = TreeView_GetChild(tree, top); child; child = TreeView_GetNextSibling(tree, child))
            row += " " + Label(tree, child);
        rows.push_back(row);
    }
    return rows;
}

// A folder of the given type holding users "nick@127.0.0.1", online when
// the nickname begins with a capital. Its resource is named after the type
// and the tag: the store keeps what a test left in it.
std::string Folder(const char* type, const char* name, std::initializer_list<const char*> nicks,
                   const char* tag = "")
{
    std::string text = std::string("<child>\n<Topic id=\"http://search.home.net/") + type + tag + "\" type=\"" +
                       type + "\"";
    if (name)
        text += std::string(" name=\"") + name + "\"";
    text += ">\n";
    for (const char* nick : nicks) {
        const bool online = nick[0] >= 'A' && nick[0] <= 'Z';
        text += std::string("<child href=\"pmtp:///") + nick + "@127.0.0.1\" NickName=\"" + nick + "\" Status=\"" +
                (online ? "Online" : "Offline") + "\" url=\"" + (online ? "http://127.0.0.2:7979" : "") + "\" />\n";
    }
    return text + "</Topic>\n</child>\n";
}

// The fortune feature as the match folder sees it: the ranking adds the
// candidates in reverse, so the order shown is the ranking's own; what
// each call was handed is kept as "pane item: child ids".
std::vector<std::string> g_Ranked;
std::vector<std::string> g_Queried;
std::vector<std::string> g_Watchers;

std::string ChildIds(RDF_Resource results)
{
    std::string ids;
    RDF_Cursor children = RDF_GetChildren(results);
    while (RDF_Resource child = RDF_Next(children))
        ids += std::string(" ") + RDF_GetResourceId(child);
    RDF_DisposeCursor(children);
    return ids;
}

int RankInReverse(CChannelPane* pane, HTREEITEM folder, RDF_Resource results)
{
    g_Ranked.push_back(std::string(pane ? "pane" : "none") + (folder ? " item:" : " no item:") + ChildIds(results));
    std::vector<RDF_Resource> children;
    RDF_Cursor cursor = RDF_GetChildren(results);
    while (RDF_Resource child = RDF_Next(cursor))
        children.insert(children.begin(), child);
    RDF_DisposeCursor(cursor);
    for (RDF_Resource child : children)
        PaneLink_AddItem(pane, folder, child, TVI_LAST);
    return 1;
}

int RecordQuery(RDF_Resource results)
{
    g_Queried.push_back(ChildIds(results));
    return 1;
}

int RecordWatchers(RDF_Resource watchers)
{
    g_Watchers.push_back(ChildIds(watchers));
    return 1;
}

class SearchFolderTest : public CSearchTest {
protected:
    void SetUp() override
    {
        CSearchTest::SetUp();
        m_Frame = CreateWindowExA(0, WC_STATICA, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 480, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        Main_SetWindow(m_Frame);
        m_Tabs = Main_GetChannelTabs();
        ASSERT_TRUE(m_Tabs->Create(m_Frame, 0, 0, 300, 440, GetModuleHandleA(nullptr), 40368));
        RDF_Resource list = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 1), 1);
        RDF_RemoveChildren(list);
        RDF_Resource group = RDF_GetResource(RDFLib_GetDB(), "QP:SearchFolderTestGroup", 1);
        RDF_SetContainer(group, 1);
        RDF_SetProperty(group, "name", "Friends");
        RDF_SetProperty(group, "type", "PBuddy");
        RDF_AppendChild(list, group);
        m_Pane = new CBuddyListPane(m_Tabs->GetWindow(), nullptr, 0);
        m_Tree = m_Pane->GetTreeWindow();
        m_Options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
        for (const char* name : {"OnlineOption", "RandomOption", "MatchOption"})
            RDF_SetProperty(m_Options, name, "Set");
        static TREEFORTUNELINK fortune = {};
        fortune.AddBestMatches = RankInReverse;
        fortune.QueryBestMatches = RecordQuery;
        Tree_SetFortuneLink(&fortune);
        Tree_SetWatcherNoticeSender(RecordWatchers);
        g_Ranked.clear();
        g_Queried.clear();
        g_Watchers.clear();
    }
    void TearDown() override
    {
        Tree_SetFortuneLink(nullptr);
        Tree_SetWatcherNoticeSender(nullptr);
        delete m_Pane;
        m_Tabs->Destroy();
        Main_SetWindow(nullptr);
        DestroyWindow(m_Frame);
        RDF_DeleteAllArcs(RDFLib_GetDB(), m_Options);
        CSearchTest::TearDown();
    }

    HWND m_Frame = nullptr;
    CChannelTabs* m_Tabs = nullptr;
    CBuddyListPane* m_Pane = nullptr;
    HWND m_Tree = nullptr;
    RDF_Resource m_Options = nullptr;
};

TEST_F(SearchFolderTest, EachReplyReplacesItsOwnFolderAndAnOptionTurnedOffRemovesIt)
{
    const std::string condition = Util_GetResString(IDS_TREE_CONDI_FOLDER, 1);
    const std::string friends = Rows(m_Tree).at(0);
    ASSERT_EQ(1u, Rows(m_Tree).size());

    ASSERT_EQ(1, Search_OnConditionBuddyReply(
                     Reply("http://search.home.net/CondiBuddy", Folder("CondiBuddyFolder", nullptr, {"Ann", "bo"}))));
    EXPECT_EQ((std::vector<std::string>{friends, condition + "(1/2): Ann bo"}), Rows(m_Tree))
        << "a folder without a name gets the default one; online users are counted";

    Search_OnMatchBuddyReply(
        Reply("http://search.home.net/MatchBuddy", Folder("MatchBuddyFolder", "Pairs", {"Cy"})));
    Search_OnConditionBuddyReply(
        Reply("http://search.home.net/CondiBuddy", Folder("CondiBuddyFolder", nullptr, {"Di"})));
    EXPECT_EQ((std::vector<std::string>{friends, "Pairs(1/1): Cy", condition + "(1/1): Di"}), Rows(m_Tree))
        << "the new condition folder replaces the old one, the match folder stays";

    // A reply of another kind only is no folder of this kind.
    Search_OnMatchBuddyReply(
        Reply("http://search.home.net/MatchBuddy", Folder("CondiBuddyFolder", "Stray", {"Ed"})));
    EXPECT_EQ((std::vector<std::string>{friends, condition + "(1/1): Di"}), Rows(m_Tree));

    RDF_SetProperty(m_Options, "RandomOption", "Unset");
    EXPECT_EQ(0, Search_RequestCondiBuddies(m_Frame, WM_COMMAND, 40094)) << "nothing is asked";
    EXPECT_EQ((std::vector<std::string>{friends}), Rows(m_Tree)) << "the condition folder went";
}

TEST_F(SearchFolderTest, TheMatchFolderShowsTheRankingAndItsWatchersAreHandedOn)
{
    const std::string friends = Rows(m_Tree).at(0);
    RDF_Resource reply = Reply("http://search.home.net/MatchBuddy",
                               Folder("MatchBuddyFolder", nullptr, {"Ann", "bo", "Cy"}, "2") +
                                   Folder("MatchWatcherList", nullptr, {"wa", "wb"}, "2"));
    RDF_Resource ann = RDF_GetResource(RDFLib_GetDB(), "pmtp:///Ann@127.0.0.1", 0);
    RDF_Resource folder = RDF_GetResource(RDFLib_GetDB(), "http://search.home.net/MatchBuddyFolder2", 0);
    RDF_Resource watchers = RDF_GetResource(RDFLib_GetDB(), "http://search.home.net/MatchWatcherList2", 0);
    ASSERT_TRUE(ann && folder && watchers);
    Search_OnMatchBuddyReply(reply);

    const std::string match = Util_GetResString(IDS_TREE_MATCH_FOLDER, 1);
    EXPECT_EQ((std::vector<std::string>{friends, match + "(2/3): Cy bo Ann"}), Rows(m_Tree))
        << "only what the ranking added, in its order";
    EXPECT_EQ((std::vector<std::string>{"pane item: pmtp:///Ann@127.0.0.1 pmtp:///bo@127.0.0.1 "
                                        "pmtp:///Cy@127.0.0.1"}),
              g_Ranked);
    EXPECT_STREQ("MatchBuddyItem", RDF_GetProperty(ann, "type")) << "the candidates are match buddies";
    EXPECT_EQ((std::vector<std::string>{" pmtp:///wa@127.0.0.1 pmtp:///wb@127.0.0.1"}), g_Queried);
    EXPECT_EQ("", ChildIds(folder)) << "the next reply starts afresh";
    EXPECT_EQ("", ChildIds(watchers));

    // A condition folder is not ranked, and its reply's match watchers are
    // no concern of it.
    Search_OnConditionBuddyReply(
        Reply("http://search.home.net/CondiBuddy", Folder("CondiBuddyFolder", nullptr, {"Di", "ed"}, "2") +
                                                       Folder("MatchWatcherList", nullptr, {"wc"}, "3")));
    EXPECT_EQ(1u, g_Ranked.size());
    EXPECT_EQ(1u, g_Queried.size());
    EXPECT_EQ(Util_GetResString(IDS_TREE_CONDI_FOLDER, 1) + std::string("(1/2): Di ed"), Rows(m_Tree).back());
    EXPECT_TRUE(g_Watchers.empty()) << "the match search's watchers are told by the ranking alone";
}

TEST_F(SearchFolderTest, TheWatchersOfAnUnrankedSearchAreToldAndUnlinked)
{
    struct Case {
        int (*OnReply)(RDF_Resource reply);
        const char* Folder;
        const char* Tag;
    } cases[] = {
        {Search_OnConditionBuddyReply, "CondiBuddyFolder", "4"},
        {Search_OnInstantBuddyReply, "InstantBuddyFolder", "5"},
        {Search_OnPartnerBuddyReply, "PartnerBuddyFolder", "6"},
    };
    for (const Case& c : cases) {
        g_Watchers.clear();
        c.OnReply(Reply(std::string("http://search.home.net/Watched") + c.Tag, Folder(c.Folder, "Found", {"Di"}, c.Tag) +
                                                             Folder("RWatcherList", nullptr, {"wd", "we"}, c.Tag) +
                                                             Folder("MatchWatcherList", nullptr, {"wf"}, c.Tag)));
        EXPECT_EQ((std::vector<std::string>{" pmtp:///wd@127.0.0.1 pmtp:///we@127.0.0.1"}), g_Watchers) << c.Folder;
        RDF_Resource watchers =
            RDF_GetResource(RDFLib_GetDB(), (std::string("http://search.home.net/RWatcherList") + c.Tag).c_str(), 0);
        EXPECT_EQ("", ChildIds(watchers)) << c.Folder;
        EXPECT_TRUE(g_Queried.empty()) << c.Folder;
    }
    // A reply of the watcher list alone tells them too.
    g_Watchers.clear();
    Search_OnConditionBuddyReply(
        Reply("http://search.home.net/Watched", Folder("RWatcherList", nullptr, {"wg"}, "7")));
    EXPECT_EQ((std::vector<std::string>{" pmtp:///wg@127.0.0.1"}), g_Watchers);
}

}  // namespace
