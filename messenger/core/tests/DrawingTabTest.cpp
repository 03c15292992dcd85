#include "DrawingCanvas.h"
#include "DrawingLink.h"
#include "DrawingRegion.h"
#include "DrawingTab.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kBackground = RGB(10, 200, 30);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGrey = RGB(0x80, 0x80, 0x80);
const COLORREF kTabText = RGB(0x60, 0x60, 0x60);
// 0xE8E9DF as a colour value.
const COLORREF kDefaultFill = RGB(0xDF, 0xE9, 0xE8);

struct Expect {
    int X, Y;
    COLORREF Color;
    const char* What;
};

struct TabCase {
    const char* Name;
    int Selected, Bottom;
    Expect Pixels[12];
};

// The tab is (0, 2) - (60, 24) on a 62 x 26 canvas.
const TabCase kTabs[] = {
    {"top, selected", 1, 0,
     {{0, 22, kWhite, "left edge"}, {0, 4, kWhite, "left edge top"}, {1, 3, kWhite, "rounded corner"},
      {2, 2, kWhite, "top edge"}, {57, 2, kWhite, "top edge end"}, {58, 2, kBackground, "past the top edge"},
      {58, 3, kBlack, "right corner"}, {59, 23, kBlack, "right edge"}, {58, 23, kGrey, "shadow"},
      {2, 22, kDefaultFill, "fill"}, {57, 23, kDefaultFill, "fill"}, {60, 10, kBackground, "right of the tab"}}},
    {"top, not selected", 0, 0,
     {{0, 22, kWhite, "left edge"}, {1, 3, kWhite, "rounded corner"}, {2, 2, kWhite, "top edge"},
      {59, 23, kBlack, "right edge"}, {58, 23, kGrey, "shadow"}, {2, 22, kBackground, "no fill"},
      {57, 23, kBackground, "no fill"}, {0, 1, kBackground, "above"}, {0, 2, kBackground, "corner"},
      {59, 2, kBackground, "corner"}, {60, 10, kBackground, "right"}, {30, 24, kBackground, "below"}}},
    {"bottom, selected", 1, 1,
     {{0, 2, kWhite, "left edge"}, {0, 21, kWhite, "rounded corner"}, {1, 22, kGrey, "shadow over the corner"},
      {57, 22, kGrey, "bottom shadow end"}, {58, 10, kGrey, "right shadow"}, {2, 23, kBlack, "bottom edge"},
      {56, 23, kBlack, "bottom edge end"}, {57, 23, kBlack, "rounded corner"}, {59, 2, kBlack, "right edge"},
      {2, 3, kDefaultFill, "fill"}, {1, 23, kDefaultFill, "fill in the corner"}, {1, 21, kDefaultFill, "fill"}}},
    {"bottom, not selected", 0, 1,
     {{0, 2, kBackground, "no left edge"}, {0, 10, kBackground, "no left edge"}, {2, 23, kBackground, "no edge"},
      {59, 2, kBackground, "no right edge"}, {58, 10, kBackground, "no shadow"}, {2, 3, kBackground, "no fill"},
      {1, 22, kBackground, "no corner"}, {30, 24, kBackground, "below"}, {0, 0, kBackground, "above"},
      {61, 25, kBackground, "corner of the canvas"}, {20, 23, kBackground, "no edge"},
      {57, 21, kBackground, "no shadow"}}},
};

TEST(DrawingTab, EdgesAndFillByPlaceAndSelection)
{
    for (const TabCase& c : kTabs) {
        CDrawingCanvas canvas(62, 26, kBackground);
        const RECT tab = {0, 2, 60, 24};
        Util_DrawTab(canvas.Dc(), &tab, "", c.Selected, c.Bottom);
        for (const Expect& e : c.Pixels)
            EXPECT_EQ(Test_ColorText(e.Color), Test_ColorText(canvas.Pixel(e.X, e.Y)))
                << c.Name << ": " << e.What << " at (" << e.X << "," << e.Y << ")";
    }
}

COLORREF SkinTabColor(COLORREF)
{
    return RGB(1, 2, 3);
}

TEST(DrawingTab, CaptionPlaceAndColour)
{
    DRAWINGLINK link = {};
    link.GetChannelFgColor = SkinTabColor;
    DrawingLink_Install(&link);
    const RECT tab = {0, 2, 60, 24};
    RECT rects[4];
    const COLORREF colors[4] = {kTabText, kBlack, kTabText, kBlack};
    for (int i = 0; i < 4; ++i) {
        const int selected = i % 2, bottom = i / 2;
        CDrawingCanvas canvas(62, 26, kBackground), bare(62, 26, kBackground);
        Util_DrawTab(canvas.Dc(), &tab, "News", selected, bottom);
        Util_DrawTab(bare.Dc(), &tab, "", selected, bottom);
        rects[i] = canvas.BoundsOfChange(bare);
        ASSERT_FALSE(IsRectEmpty(&rects[i])) << "tab " << i << " has a caption";
        EXPECT_GT(canvas.Count(colors[i], &rects[i]), 0) << "tab " << i << " caption in " << Test_ColorText(colors[i]);
        if (selected) {
            EXPECT_EQ(Test_ColorText(RGB(1, 2, 3)), Test_ColorText(canvas.Pixel(2, bottom ? 4 : 22)))
                << "tab " << i << " filled with the skin's colour";
        }
    }
    DrawingLink_Install(nullptr);
    EXPECT_NEAR(30, (rects[0].left + rects[0].right) / 2, 1) << "centred";
    EXPECT_EQ(rects[0].left - 1, rects[1].left) << "selected is drawn again one pixel left";
    EXPECT_EQ(rects[0].right, rects[1].right);
    EXPECT_EQ(rects[0].top, rects[1].top);
    EXPECT_EQ(rects[0].top, rects[3].top) << "a selected bottom tab's caption sits as a top tab's";
    EXPECT_EQ(rects[3].top - 2, rects[2].top) << "an unselected bottom tab's caption is raised 2 pixels";
}

class RoundWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Window = CreateWindowA("STATIC", "", WS_POPUP, 10, 10, 100, 80, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, m_Window);
    }
    void TearDown() override { DestroyWindow(m_Window); }

    // The box of the window region; empty when the window has none.
    RECT RegionBox(bool* rounded = nullptr)
    {
        RECT box = {};
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        if (GetWindowRgn(m_Window, region) != ERROR) {
            GetRgnBox(region, &box);
            if (rounded)
                *rounded = !PtInRegion(region, box.left, box.top) &&
                           PtInRegion(region, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
        }
        DeleteObject(region);
        return box;
    }

    HWND m_Window = nullptr;
};

TEST_F(RoundWindow, WholeWindowIsRounded)
{
    EXPECT_EQ(1, Util_SetRoundRegion(m_Window, 20, 20));
    bool rounded = false;
    const RECT box = RegionBox(&rounded);
    EXPECT_EQ(0, box.left);
    EXPECT_EQ(0, box.top);
    // A rounded region ends one pixel short of its right and bottom.
    EXPECT_EQ(99, box.right);
    EXPECT_EQ(79, box.bottom);
    EXPECT_TRUE(rounded) << "corners cut, middle kept";
}

TEST_F(RoundWindow, RegionInsideGivenEdges)
{
    struct Case {
        int Left, Top, Right, Bottom;
        RECT Box;
    };
    const Case cases[] = {
        // Boxes end one pixel short of the right and bottom asked for.
        {0, 0, 0, 0, {0, 0, 99, 79}},
        {10, 5, 0, 0, {10, 5, 99, 79}},
        {0, 0, -5, 0, {0, 0, 104, 79}},
        {0, 0, 0, -7, {0, 0, 99, 86}},
        {2, 3, 50, 40, {2, 3, 49, 39}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(1, Util_SetRoundRegionEx(m_Window, c.Left, c.Top, c.Right, c.Bottom, 6, 6));
        const RECT box = RegionBox();
        EXPECT_TRUE(EqualRect(&c.Box, &box))
            << "edges " << c.Left << "," << c.Top << "," << c.Right << "," << c.Bottom << " give " << box.left << ","
            << box.top << "," << box.right << "," << box.bottom;
    }
}

TEST_F(RoundWindow, AllZerosLeaveTheRegion)
{
    EXPECT_EQ(1, Util_SetRoundRegionEx(m_Window, 0, 0, 0, 0, 0, 0));
    RECT box = RegionBox();
    EXPECT_TRUE(IsRectEmpty(&box)) << "still no region";
    Util_SetRoundRegionEx(m_Window, 1, 2, 30, 40, 4, 4);
    Util_SetRoundRegionEx(m_Window, 0, 0, 0, 0, 0, 0);
    box = RegionBox();
    const RECT kept = {1, 2, 29, 39};
    EXPECT_TRUE(EqualRect(&kept, &box)) << "the earlier region stays";
}

}  // namespace
