// What a pane shows of its container, and the small rules of the panes:
// search text, plug-in module paths, ids the add-buddy dialog accepts, and
// dropping a buddy on another group.
#include "PanesFixture.h"

#include "BuddyListPane.h"
#include "ChannelPane.h"
#include "ChannelPanes.h"
#include "ChannelTabs.h"

#include "ListNotices.h"
#include "TreeFactory.h"
#include "TreeItem.h"

#include "MainMessages.h"
#include "Session.h"
#include "rdflib.h"

#include <string>
#include <vector>

namespace {

std::string ItemText(HWND tree, HTREEITEM item)
{
    char text[600] = "";
    TVITEMA info = {};
    info.mask = TVIF_TEXT;
    info.hItem = item;
    info.pszText = text;
    info.cchTextMax = sizeof(text);
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info));
    return text;
}

int Depth(HWND tree)
{
    int depth = 0;
    HTREEITEM item = TreeView_GetRoot(tree);
    while (item) {
        ++depth;
        item = TreeView_GetChild(tree, item);
    }
    return depth;
}

RDF_Resource Folder(const std::string& id, const char* name)
{
    RDF_Resource folder = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
    RDF_SetContainer(folder, 1);
    RDF_SetProperty(folder, "name", name);
    return folder;
}

using PaneContentTest = CPanesTest;

TEST_F(PaneContentTest, NestingStopsAfterTenLevelsAndFoldersCountTheirItems)
{
    RDF_Resource channel = Folder("test:deep", "Deep");
    RDF_Resource parent = channel;
    for (int level = 0; level < 13; ++level) {
        RDF_Resource child = Folder("test:deep:" + std::to_string(level), "Level");
        RDF_AppendChild(parent, child);
        parent = child;
    }
    RDF_Resource friends = Folder("test:friends", "Friends");
    RDF_AppendChild(channel, friends);
    for (const char* leaf : {"test:leaf:1", "test:leaf:2", "test:leaf:3"}) {
        RDF_Resource item = RDF_GetResource(RDFLib_GetDB(), leaf, 1);
        RDF_SetProperty(item, "name", "Leaf");
        RDF_AppendChild(friends, item);
    }
    CChannelPane* pane = CreateChannelPane(m_Tabs->GetWindow(), channel, 0);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(pane->OnActivate()) << "the first activation fills the pending pane";
    HWND tree = pane->GetTreeWindow();
    EXPECT_EQ(11, Depth(tree)) << "levels 0 to 10 are filled, the eleventh nested container is not";
    HTREEITEM second = TreeView_GetNextSibling(tree, TreeView_GetRoot(tree));
    ASSERT_TRUE(second);
    EXPECT_EQ("Friends(3)", ItemText(tree, second)) << "label and count without a blank";
    delete pane;
}

TEST_F(PaneContentTest, TheUsersOwnEntryNeverShows)
{
    g_Session.SetLoginId("alice@127.0.0.1");
    RDF_Resource channel = Folder("test:own", "Own");
    for (const char* id : {"PMTP://alice@127.0.0.1", "pmtp:///alice@127.0.0.1", "pmtp:///bob@127.0.0.1",
                           "pmtp:///Alice@127.0.0.1"}) {
        RDF_Resource user = RDF_GetResource(RDFLib_GetDB(), id, 1);
        RDF_SetProperty(user, "type", "ClubBuddy");
        RDF_AppendChild(channel, user);
    }
    CChannelPane* pane = CreateChannelPane(m_Tabs->GetWindow(), channel, 0);
    ASSERT_TRUE(pane);
    pane->OnActivate();
    EXPECT_EQ(2u, TreeView_GetCount(pane->GetTreeWindow())) << "bob and the id that differs in case stay";
    delete pane;
    g_Session.SetLoginId("");
}

TEST_F(PaneContentTest, SearchTextIsFormEncoded)
{
    struct Case {
        const char* words;
        const char* encoded;
    } cases[] = {
        {"two words", "two+words"},
        {"a&b=c#d", "a%26b%3Dc%23d"},
        {"100%", "100%25"},
        {"\xC4\xA3\xB1\xB8", "%C4%A3%B1%B8"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.encoded, Pane_EncodeSearchText(c.words)) << c.words;
}

TEST_F(PaneContentTest, PluginModulesComeOnlyFromTheProgramFolder)
{
    const char* folder = "C:\\Quill";
    struct Case {
        const char* path;
        const char* resolved;
    } cases[] = {
        {"plugins\\stock.dll", "C:\\Quill\\plugins\\stock.dll"},
        {"stock.dll", "C:\\Quill\\stock.dll"},
        {"C:\\Quill\\plugins\\stock.dll", "C:\\Quill\\plugins\\stock.dll"},
        {"c:\\quill\\stock.dll", "C:\\Quill\\stock.dll"},
        {"C:\\Windows\\evil.dll", ""},
        {"C:\\QuillOther\\evil.dll", ""},
        {"\\\\server\\share\\evil.dll", ""},
        {"\\evil.dll", ""},
        {"..\\evil.dll", ""},
        {"plugins\\..\\..\\evil.dll", ""},
        {"C:\\Quill\\..\\evil.dll", ""},
        {"plugins/../../evil.dll", ""},
        {"D:evil.dll", ""},
        {"stock.dll:stream", ""},
        {".\\stock.dll", ""},
        {"plugins\\\\stock.dll", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.resolved, Plugin_ResolveModulePath(folder, c.path)) << c.path;
    EXPECT_EQ("", Plugin_ResolveModulePath("", "stock.dll")) << "no program folder, no module";
}

TEST_F(PaneContentTest, AddBuddyTakesAsciiIdsOfTwoOrMoreBytes)
{
    struct Case {
        const char* id;
        int accepted;
    } cases[] = {{"bo", 1}, {"bob@127.0.0.1", 1}, {"b", 0}, {"", 0}, {nullptr, 0}, {"\xC4\xA3\xB1\xB8", 0},
                 {"bob\x80", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.accepted, BuddyList_IsAsciiId(c.id)) << (c.id ? c.id : "(null)");
}

// The buddy list as the stand-in keeps it may name buddies before groups:
// the tree shows groups first, each buddy after the groups and buddies
// before it. The whole fill asks the buddies' presence once, for the list.
TEST_F(PaneContentTest, AFilledBuddyListShowsGroupsFirstAndAsksPresenceOnce)
{
    RDF_Resource list = RDF_GetResource(RDFLib_GetDB(), "QP:PBuddyList", 1);
    RDF_RemoveChildren(list);
    RDF_SetContainer(list, 1);
    auto add = [](RDF_Resource parent, const char* id, const char* name, bool group) {
        RDF_Resource child = RDF_GetResource(RDFLib_GetDB(), id, 1);
        RDF_SetProperty(child, group ? "name" : "NickName", name);
        RDF_SetProperty(child, "type", "PBuddy");
        if (group)
            RDF_SetContainer(child, 1);
        RDF_AppendChild(parent, child);
        return child;
    };
    add(list, "pmtp:///fill1@127.0.0.1", "First", false);
    RDF_Resource school = add(list, "QP:FillSchool", "School", true);
    add(school, "pmtp:///fill3@127.0.0.1", "Third", false);
    add(list, "pmtp:///fill2@127.0.0.1", "Second", false);
    add(list, "QP:FillWork", "Work", true);
    CBuddyListPane* pane = new CBuddyListPane(m_Tabs->GetWindow(), nullptr, 0);
    Test_Pump();
    HWND tree = pane->GetTreeWindow();
    std::string rows;
    for (HTREEITEM top = TreeView_GetRoot(tree); top; top = TreeView_GetNextSibling(tree, top)) {
        rows += ItemText(tree, top) + ":";
        for (HTREEITEM child = TreeView_GetChild(tree, top); child; child = TreeView_GetNextSibling(tree, child))
            rows += " " + ItemText(tree, child);
        rows += "\n";
    }
    EXPECT_EQ("School(0/1): Third\nWork(0/0):\nFirst:\nSecond:\n", rows);
    std::vector<LPARAM> asked;
    for (const CPostedCommand& posted : Test_Posted())
        if (posted.Message == WM_PRESENCECOMMAND && posted.Id == 40419)
            asked.push_back(posted.Param);
    EXPECT_EQ(std::vector<LPARAM>{reinterpret_cast<LPARAM>(list)}, asked)
        << "one notice for the list, whose buddies the presence step pools";
    delete pane;
    RDF_RemoveChildren(list);
}

// Who hears that they left the list: a buddy no longer anywhere in it, told
// directly when reachable online, else through the relay; one still in
// another group hears nothing.
std::vector<std::string>& Told()
{
    static std::vector<std::string> told;
    return told;
}

int RecordNotice(RDF_Resource buddy, int added, int reachable)
{
    Told().push_back(std::string(added ? "added " : "removed ") + RDF_GetResourceId(buddy)
                     + (reachable ? " direct" : " relay"));
    return 1;
}

TEST_F(PaneContentTest, ABuddyIsToldOfItsRemovalOnlyWhenItLeftTheWholeList)
{
    RDF_Resource root = Folder("QP:RemovalRoot", "root");
    RDF_Resource work = Folder("QP:RemovalWork", "Work");
    RDF_Resource home = Folder("QP:RemovalHome", "Home");
    auto buddy = [](const char* id, const char* status, const char* url) {
        RDF_Resource user = RDF_GetResource(RDFLib_GetDB(), id, 1);
        RDF_SetProperty(user, "Status", status);
        RDF_SetProperty(user, "url", url);
        RDF_SetProperty(user, "IsPrivateIP", "0");
        return user;
    };
    RDF_Resource closeBy = buddy("pmtp:///near@127.0.0.1", "Online", "http://127.0.0.1:9");
    RDF_Resource away = buddy("pmtp:///away@127.0.0.1", "Offline", "");
    RDF_Resource both = buddy("pmtp:///both@127.0.0.1", "Online", "http://127.0.0.1:9");
    for (RDF_Resource child : {closeBy, away, both})
        RDF_AppendChild(work, child);
    RDF_AppendChild(home, both);
    RDF_AppendChild(root, work);
    RDF_AppendChild(root, home);
    Tree_SetListNoticeSender(RecordNotice);
    Told().clear();

    RDF_RemoveChild(root, work);
    BuddyList_AnnounceRemoval(root, work);
    EXPECT_EQ((std::vector<std::string>{"removed pmtp:///near@127.0.0.1 direct", "removed pmtp:///away@127.0.0.1 relay"}),
              Told())
        << "a deleted group tells each of its buddies not in another group";

    Told().clear();
    RDF_RemoveChild(home, both);
    BuddyList_AnnounceRemoval(root, both);
    EXPECT_EQ(std::vector<std::string>{"removed pmtp:///both@127.0.0.1 direct"}, Told()) << "its last place is gone";

    Tree_SetListNoticeSender(nullptr);
    Told().clear();
    EXPECT_EQ(0, Tree_AnnounceListChange(closeBy, 0)) << "nobody is told without the presence module";
    EXPECT_TRUE(Told().empty());
    RDF_RemoveChildren(home);
}

} // namespace
