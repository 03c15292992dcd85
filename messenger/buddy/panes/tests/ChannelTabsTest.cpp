// The tab host: tabs from channel lists, their panes and their lifetime.
#include "PanesFixture.h"

#include "BuddyListPane.h"
#include "ChannelPane.h"
#include "ChannelPanes.h"
#include "ChannelTabs.h"

#include "GdiCount.h"
#include "rdflib.h"

#include <string>

namespace {

std::string Channel(const char* id, const char* name, const char* extra = "")
{
    return std::string("<child href=\"") + id + "\" name=\"" + name + "\" " + extra + "/>\n";
}

using ChannelTabsTest = CPanesTest;

TEST_F(ChannelTabsTest, LoadReplacesTheTabsAndDeletesTheirPanes)
{
    RDF_Resource first = Test_MakeReply("http://svc.test/MyChannel",
                                        Test_ResultList(Channel("Channel:BuddyList", "Buddies") +
                                                        Channel("Channel:News", "News", "rdfurl=\"http://svc.test/news\"")));
    ASSERT_TRUE(m_Tabs->Load(first));
    ASSERT_EQ(2, m_Tabs->GetTabCount());
    EXPECT_EQ(m_Tabs->GetPane(0), m_Tabs->GetCurrentPane()) << "the first tab is selected";
    EXPECT_TRUE(dynamic_cast<CBuddyListPane*>(m_Tabs->GetPane(0)));
    const HWND oldTrees[] = {m_Tabs->GetPane(0)->GetTreeWindow(), m_Tabs->GetPane(1)->GetTreeWindow()};

    RDF_Resource second =
        Test_MakeReply("http://svc.test/Other", Test_ResultList(Channel("Channel:Weather", "Weather", "rdfurl=\"http://svc.test/w\"")));
    ASSERT_TRUE(m_Tabs->Load(second));
    EXPECT_EQ(1, m_Tabs->GetTabCount());
    for (HWND tree : oldTrees)
        EXPECT_FALSE(IsWindow(tree)) << "the old panes were deleted with their trees";
    EXPECT_EQ(nullptr, Pane_GetBuddyListPane()) << "the deleted buddy-list pane is no instance any more";
    EXPECT_STREQ("http://svc.test/w", m_Tabs->GetCurrentPane()->GetUrl());
}

TEST_F(ChannelTabsTest, TabsByUrlOptionsAndTemporaryTabs)
{
    RDF_Resource list = Test_MakeReply(
        "http://svc.test/Channels",
        Test_ResultList(Channel("Channel:A", "A", "rdfurl=\"http://svc.test/same\"") + Channel("Channel:B", "B", "rdfurl=\"http://svc.test/SAME\"") +
                        Channel("Channel:Opt", "Options", "rdfurl=\"http://svc.test/opt\" ChannelType=\"option\"")));
    RDF_Resource channels = RDF_GetResultList(list);
    ASSERT_TRUE(m_Tabs->Load(Test_MakeReply("http://svc.test/Empty", Test_ResultList(""))));
    m_Tabs->AddTabs(channels, 0, 1);
    EXPECT_EQ(1, m_Tabs->GetTabCount()) << "one tab per URL whatever its case; options skipped";
    m_Tabs->AddTabs(channels, 1, 0);
    ASSERT_EQ(2, m_Tabs->GetTabCount()) << "without skipping, the option channel comes as a temporary tab";
    EXPECT_EQ(1, m_Tabs->FindTab(nullptr, "http://svc.test/opt"));
    EXPECT_EQ(-1, m_Tabs->FindTab(nullptr, "http://svc.test/OPT")) << "tabs are found by exact URL";

    ASSERT_TRUE(m_Tabs->SelectTab(1));
    m_Tabs->RemoveTemporaryTabs();
    EXPECT_EQ(1, m_Tabs->GetTabCount());
    EXPECT_EQ(nullptr, m_Tabs->GetCurrentPane()) << "the removed current tab leaves no current pane";
    EXPECT_EQ(0, m_Tabs->OnCommand(40308, 0)) << "commands without a current pane do nothing";
    EXPECT_TRUE(m_Tabs->OnSelChange());
    EXPECT_EQ(m_Tabs->GetPane(0), m_Tabs->GetCurrentPane());
}

TEST_F(ChannelTabsTest, FactoryChoosesThePaneByIdAndType)
{
    struct Case {
        const char* id;
        const char* type;
        const char* expected;
    } cases[] = {
        {"x/Channel:BuddyList", "Chat", "buddy"},
        {"x/channel:buddylist", nullptr, "buddy"},
        {"Channel:Chat", nullptr, "chat"},
        {"Channel:Other", "Chatting", "chat"},
        {"Channel:Other2", "MyChat", "plain"},
        {"Channel:Club", nullptr, "club"},
        {"Channel:Other3", "Club", "club"},
        {"x/channel:LOVE", nullptr, "love"},
        {"x/Channel:Plugin", nullptr, "plain"},
        {"Channel:ChannelDir:1", nullptr, "dir"},
        {"x/Channel:Bulletin", nullptr, "bulletin"},
        {"x/Channel:PDChat", nullptr, "chat"},
        {"x/Channel:PInfo", nullptr, "office"},
        {"x/Channel:POffice", nullptr, "office"},
        {"x/Channel:Anything", nullptr, "plain"},
    };
    for (const Case& c : cases) {
        RDF_Resource channel = RDF_GetResource(RDFLib_GetDB(), c.id, 1);
        RDF_SetContainer(channel, 1);
        if (c.type)
            RDF_SetProperty(channel, "type", c.type);
        CChannelPane* pane = CreateChannelPane(m_Tabs->GetWindow(), channel, 0);
        ASSERT_TRUE(pane) << c.id;
        const char* kind = dynamic_cast<CBuddyListPane*>(pane)       ? "buddy"
                           : dynamic_cast<CChatChannelPane*>(pane)   ? "chat"
                           : dynamic_cast<CClubPane*>(pane)          ? "club"
                           : dynamic_cast<CLovePane*>(pane)          ? "love"
                           : dynamic_cast<CChannelDirPane*>(pane)    ? "dir"
                           : dynamic_cast<CBulletinPane*>(pane)      ? "bulletin"
                           : dynamic_cast<COfficePane*>(pane)        ? "office"
                           : dynamic_cast<CPlainPane*>(pane)         ? "plain"
                                                                     : "other";
        EXPECT_STREQ(c.expected, kind) << c.id << " type " << (c.type ? c.type : "(none)");
        delete pane;
    }
}

// Every kind of pane, opened with its buttons and tree and closed again,
// gives back what it took: a tab host that reloads its channels must not
// run out of GDI handles.
TEST_F(ChannelTabsTest, OpeningAndClosingPanesKeepsTheGdiCountFlat)
{
    const char* const kinds[] = {"Channel:BuddyList", "Channel:Chat", "Channel:Club", "Channel:LOVE",
                                 "Channel:ChannelDir:1", "Channel:Bulletin", "Channel:POffice", "Channel:Anything"};
    const int kRounds = 10;
    for (const char* id : kinds) {
        RDF_Resource channel = RDF_GetResource(RDFLib_GetDB(), id, 1);
        RDF_SetContainer(channel, 1);
        // The first pane of a kind loads what all panes share for the run.
        delete CreateChannelPane(m_Tabs->GetWindow(), channel, 0);
        Test_Pump();
        const long before = Gdi_ObjectsInUse();
        for (int round = 0; round < kRounds; ++round) {
            CChannelPane* pane = CreateChannelPane(m_Tabs->GetWindow(), channel, 0);
            ASSERT_TRUE(pane) << id;
            pane->Show(1);
            UpdateWindow(pane->GetTreeWindow());
            delete pane;
            Test_Pump();
        }
        const long after = Gdi_ObjectsInUse();
        EXPECT_LT(after - before, kRounds) << id << ": " << before << " GDI objects before " << kRounds
                                           << " panes, " << after << " after";
    }
}

} // namespace
