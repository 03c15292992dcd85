// Dragging a buddy in the buddy-list pane: resting outside the rows keeps
// the tree scrolling a line at a time, and the drag's end stops it.
#include "PanesFixture.h"

#include "BuddyListPane.h"
#include "ChannelPane.h"
#include "ChannelTabs.h"
#include "TempProgramFolder.h"

#include "ProgramFolders.h"
#include "rdflib.h"

#include <string>

namespace {

class TabsDragTest : public CPanesTest {
protected:
    void SetUp() override
    {
        CPanesTest::SetUp();
        // A short period: the test waits for real ticks.
        Test_WriteFile(Util_GetProgramIniPath(), "[Default]\r\nDragScrollMs=5\r\n");
        RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), "QP:PBuddyList", 1);
        RDF_RemoveChildren(root);
        RDF_SetContainer(root, 1);
        for (int i = 0; i < 80; ++i) {
            const std::string id = "pmtp:///drag" + std::to_string(i) + "@127.0.0.1";
            RDF_Resource buddy = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
            RDF_SetProperty(buddy, "type", "PBuddy");
            RDF_SetProperty(buddy, "NickName", ("Drag " + std::to_string(i)).c_str());
            RDF_AppendChild(root, buddy);
        }
        const std::string channels = "<child href=\"Channel:BuddyList\" name=\"Buddies\"/>\n";
        ASSERT_TRUE(m_Tabs->Load(Test_MakeReply("http://svc.test/MyChannel", Test_ResultList(channels))));
        ASSERT_NE(nullptr, Pane_GetBuddyListPane());
        m_Tree = Pane_GetBuddyListPane()->GetTreeWindow();
        ASSERT_GT(TreeView_GetCount(m_Tree), 40u);
    }

    void TearDown() override
    {
        RDF_RemoveChildren(RDF_GetResource(RDFLib_GetDB(), "QP:PBuddyList", 1));
        CPanesTest::TearDown();
    }

    // A point just above the tree, in the main window's client coordinates
    // as the main window hands mouse moves on; the cursor is put there.
    LPARAM AboveTheTree()
    {
        RECT rect;
        GetWindowRect(m_Tree, &rect);
        POINT point = {rect.left + 30, rect.top - 4};
        SetCursorPos(point.x, point.y);
        ScreenToClient(m_Main, &point);
        return MAKELPARAM(static_cast<short>(point.x), static_cast<short>(point.y));
    }

    int Position() { return GetScrollPos(m_Tree, SB_VERT); }

    // Pumps until the tree has scrolled to `limit` or below, or time ran out.
    void PumpUntilAtMost(int limit, DWORD milliseconds)
    {
        const DWORD start = GetTickCount();
        while (Position() > limit && GetTickCount() - start < milliseconds) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            Test_Pump();
        }
    }

    CTempProgramFolder m_Folder;
    HWND m_Tree = nullptr;
};

TEST_F(TabsDragTest, RestingAboveTheTreeScrollsUpLineByLineUntilTheDrop)
{
    SendMessageA(m_Tree, WM_VSCROLL, SB_BOTTOM, 0);
    const int bottom = Position();
    ASSERT_GT(bottom, 20) << "the rows must overflow the tree";

    NMTREEVIEWA begin = {};
    begin.hdr.hwndFrom = m_Tree;
    begin.hdr.code = TVN_BEGINDRAGA;
    begin.itemNew.hItem = TreeView_GetFirstVisible(m_Tree);
    begin.ptDrag.x = 20;
    begin.ptDrag.y = 5;
    m_Tabs->OnTreeDrag(WM_NOTIFY, reinterpret_cast<LPARAM>(&begin));

    const LPARAM above = AboveTheTree();
    m_Tabs->OnTreeDrag(WM_MOUSEMOVE, above);
    EXPECT_EQ(bottom - 1, Position()) << "one line at once";
    PumpUntilAtMost(bottom - 5, 5000);
    EXPECT_LE(Position(), bottom - 5) << "the tree goes on scrolling while the cursor rests";

    m_Tabs->OnTreeDrag(WM_LBUTTONUP, above);
    const int dropped = Position();
    PumpUntilAtMost(dropped - 1, 200);
    EXPECT_EQ(dropped, Position()) << "the drop ends the scrolling";
}

} // namespace
