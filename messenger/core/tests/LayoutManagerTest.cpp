#include "LayoutManager.h"

#include "ProgramIni.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kMoving = 101;
const int kStretching = 102;
const int kBottom = 103;
const int kSplitter = 104;
const int kBelow = 105;

// A top-level window with a few children at known client positions.
class LayoutManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Hidden: without a window manager Wine waits for a visible window to map.
        m_Window = CreateWindowA("STATIC", "layout", WS_POPUP, 10, 10, 400, 300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, m_Window);
        Child(kMoving, 300, 10, 50, 20);
        Child(kStretching, 10, 40, 380, 100);
        Child(kBottom, 10, 250, 50, 20);
        Child(kSplitter, 10, 150, 380, 5);
        Child(kBelow, 10, 160, 380, 80);
    }
    void TearDown() override { DestroyWindow(m_Window); }

    void Child(int id, int x, int y, int width, int height)
    {
        CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, x, y, width, height, m_Window,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    RECT ChildRect(int id)
    {
        RECT rect;
        GetWindowRect(GetDlgItem(m_Window, id), &rect);
        MapWindowPoints(nullptr, m_Window, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    // Resizes the window by (dx, dy) and lays it out as WM_SIZE would.
    void Resize(CLayoutManager* layout, int dx, int dy)
    {
        RECT rect;
        GetWindowRect(m_Window, &rect);
        SetWindowPos(m_Window, nullptr, 0, 0, rect.right - rect.left + dx, rect.bottom - rect.top + dy,
                     SWP_NOMOVE | SWP_NOZORDER);
        RECT client;
        GetClientRect(m_Window, &client);
        layout->OnSize(client.right, client.bottom);
    }
    bool Shown(int id) { return (GetWindowLongPtrA(GetDlgItem(m_Window, id), GWL_STYLE) & WS_VISIBLE) != 0; }
    HWND m_Window = nullptr;
};

TEST_F(LayoutManagerTest, ItemsFollowTheEdgesAndHideBelowX)
{
    CTempProgramFolder folder;
    CLayoutManager layout("Test");
    layout.Init(m_Window, 200, 150, 280, 2);
    layout.AddItem(kMoving, LAYOUT_MOVE_X, 7);
    layout.AddItem(kStretching, LAYOUT_STRETCH_X | LAYOUT_STRETCH_Y, 0);
    layout.AddItem(kBottom, LAYOUT_MOVE_Y, 0);

    Resize(&layout, -50, -30);
    EXPECT_EQ(250, ChildRect(kMoving).left);
    EXPECT_FALSE(Shown(kMoving)) << "left edge 250 is below 280";
    EXPECT_EQ(330, ChildRect(kStretching).right - ChildRect(kStretching).left);
    EXPECT_EQ(70, ChildRect(kStretching).bottom - ChildRect(kStretching).top);
    EXPECT_EQ(220, ChildRect(kBottom).top);
    EXPECT_EQ(10, ChildRect(kBottom).left);

    Resize(&layout, 50, 30);
    EXPECT_EQ(300, ChildRect(kMoving).left);
    EXPECT_TRUE(Shown(kMoving));
    EXPECT_EQ(380, ChildRect(kStretching).right - ChildRect(kStretching).left);
    EXPECT_EQ(250, ChildRect(kBottom).top);
}

TEST_F(LayoutManagerTest, SplitterMovesAndTheAreaBelowFollows)
{
    CTempProgramFolder folder;
    CLayoutManager layout("Split");
    layout.Init(m_Window, 100, 100, 0, 0);
    layout.AddItem(kBelow, LAYOUT_BELOW_SPLITTER | LAYOUT_STRETCH_X, 5);
    layout.SetSplitter(kSplitter, LAYOUT_MOVE_Y | LAYOUT_STRETCH_X, 0, 1);
    HWND splitter = GetDlgItem(m_Window, kSplitter);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(CLayoutManager::SplitterWndProc), GetWindowLongPtrA(splitter, GWLP_WNDPROC));

    Resize(&layout, 20, 40);
    EXPECT_EQ(190, ChildRect(kSplitter).top);
    EXPECT_EQ(400, ChildRect(kSplitter).right - ChildRect(kSplitter).left);
    EXPECT_EQ(190 + 5 + 5, ChildRect(kBelow).top) << "offset 5 below the splitter's bottom";

    layout.SavePosition();
    EXPECT_NE(reinterpret_cast<LONG_PTR>(CLayoutManager::SplitterWndProc), GetWindowLongPtrA(splitter, GWLP_WNDPROC))
        << "the splitter keeps the layout's procedure after SavePosition";
    RECT screen;
    GetWindowRect(splitter, &screen);
    EXPECT_EQ(screen.top, Util_ReadIniInt("WindowPos", "Split.BaseLine", -1)) << "no parent: screen coordinates";
}

TEST_F(LayoutManagerTest, SizingKeepsTheMinimumByMovingTheDraggedEdge)
{
    CLayoutManager layout("Test");
    layout.Init(m_Window, 200, 150, 0, 0);
    struct Case {
        int Edge;
        RECT Expected;
    };
    const Case cases[] = {
        {WMSZ_TOPLEFT, {50, 50, 250, 200}},   {WMSZ_LEFT, {50, 100, 250, 200}},
        {WMSZ_RIGHT, {100, 100, 300, 200}},   {WMSZ_BOTTOMRIGHT, {100, 100, 300, 250}},
        {WMSZ_TOP, {100, 50, 250, 200}},      {WMSZ_BOTTOM, {100, 100, 250, 250}},
        {WMSZ_BOTTOMLEFT, {50, 100, 250, 250}},
    };
    for (const Case& c : cases) {
        RECT rect = {100, 100, 250, 200};
        layout.OnSizing(c.Edge, &rect);
        EXPECT_TRUE(EqualRect(&c.Expected, &rect))
            << "edge " << c.Edge << ": " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    }
}

TEST_F(LayoutManagerTest, StoredPositionsAreKeptOnTheScreen)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* Name;
        RECT Stored;
        int Cascade;
        RECT Expected;
        bool Written;
    };
    const Case cases[] = {
        {"beyond the right edge, cascaded", {width - 100, 10, width + 200, 310}, 1, {0, 0, 300, 300}, true},
        {"beyond the right edge", {width - 100, 10, width + 200, 310}, 0, {width - 300, 10, width, 310}, false},
        {"cascaded inside", {100, 100, 400, 400}, 1, {120, 120, 420, 420}, true},
        {"higher than the screen", {10, 10, 310, height + 500}, 0, {10, 10, 310, 160}, false},
        {"narrower than the minimum", {-50, 20, 50, 320}, 0, {0, 20, 200, 320}, false},
    };
    for (const Case& c : cases) {
        CTempProgramFolder folder;
        Util_WriteIniInt("WindowPos", "Msg.left", c.Stored.left);
        Util_WriteIniInt("WindowPos", "Msg.top", c.Stored.top);
        Util_WriteIniInt("WindowPos", "Msg.right", c.Stored.right);
        Util_WriteIniInt("WindowPos", "Msg.bottom", c.Stored.bottom);
        CLayoutManager layout("Msg");
        layout.Init(m_Window, 200, 150, 0, 0);
        layout.RestorePosition(c.Cascade);
        RECT rect;
        GetWindowRect(m_Window, &rect);
        EXPECT_TRUE(EqualRect(&c.Expected, &rect))
            << c.Name << ": " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
        const RECT stored = {Util_ReadIniInt("WindowPos", "Msg.left", 0), Util_ReadIniInt("WindowPos", "Msg.top", 0),
                             Util_ReadIniInt("WindowPos", "Msg.right", 0),
                             Util_ReadIniInt("WindowPos", "Msg.bottom", 0)};
        EXPECT_EQ(c.Written, EqualRect(&stored, &c.Expected) != 0) << c.Name << ": stored place";
    }
}

TEST_F(LayoutManagerTest, LongKeyNamesAreBounded)
{
    CTempProgramFolder folder;
    const std::string name(2000, 'k');
    CLayoutManager layout(name.c_str());
    layout.Init(m_Window, 0, 0, 0, 0);
    layout.SavePosition();
    RECT rect;
    GetWindowRect(m_Window, &rect);
    EXPECT_EQ(rect.left, Util_ReadIniInt("WindowPos", (std::string(511, 'k') + ".left").c_str(), -9999));
}

}  // namespace
