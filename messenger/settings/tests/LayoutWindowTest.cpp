#include "LayoutWindow.h"

#include "SkinItems.h"

#include "DrawingCanvas.h"
#include "FrameTestWindows.h"

#include <gtest/gtest.h>

#include <string.h>

#include <vector>

namespace {

// The screenshot tool's window must show a whole-window layout exactly as
// the layout paints it: a frame or caption of the window's own painted the
// layout's title a second time around the first.
TEST(LayoutShotWindow, ShowsTheLayoutOnceOverTheWholeWindow)
{
    const COLORREF kBackground = RGB(223, 221, 209);
    std::vector<SkinItem> items = {Test_Item(SKIN_KIND_FILL, 0, 0, 90, 20, 0, RGB(200, 210, 220)),
                                   Test_Item(SKIN_KIND_TEXT, 30, 4, 90, 18, 0, RGB(0, 0, 0))};
    strcpy(items[1].Str, "Title");
    SkinWindow skin = {};
    skin.Items = items.data();
    skin.Count = static_cast<int>(items.size());
    struct Case {
        const char* Name;
        int WinWidth;
        int WinHeight;
        int Width;
        int Height;
    };
    const Case cases[] = {
        {"the size asked for", 0, 0, 120, 60},
        {"the skin's own size", 150, 70, 150, 70},
    };
    for (const Case& c : cases) {
        skin.WinSize[0] = c.WinWidth;
        skin.WinSize[1] = c.WinHeight;
        HWND window = Shot_CreateLayoutWindow("Title", &skin, 10, 10, 120, 60, kBackground);
        ASSERT_NE(nullptr, window) << c.Name;
        RECT rect;
        GetWindowRect(window, &rect);
        EXPECT_EQ(c.Width, rect.right - rect.left) << c.Name;
        EXPECT_EQ(c.Height, rect.bottom - rect.top) << c.Name;

        Test_PumpMessages();
        // What the window shows, its frame included.
        CDrawingCanvas shown(c.Width, c.Height, RGB(255, 0, 255));
        HDC windowDc = GetWindowDC(window);
        BitBlt(shown.Dc(), 0, 0, c.Width, c.Height, windowDc, 0, 0, SRCCOPY);
        ReleaseDC(window, windowDc);
        // Where the layout paints nothing the window's background shows.
        CDrawingCanvas alone(c.Width, c.Height, kBackground);
        const RECT area = {0, 0, c.Width, c.Height};
        Look_PaintSkinItemsIn(window, alone.Dc(), skin.Items, skin.Count, &area, LOOK_STATE_ACTIVE);
        DestroyWindow(window);

        const CDrawingCanvas blank(c.Width, c.Height, kBackground);
        const RECT painted = alone.BoundsOfChange(blank);
        ASSERT_FALSE(IsRectEmpty(&painted)) << c.Name << ": the layout paints something";
        const RECT differs = shown.BoundsOfChange(alone);
        EXPECT_TRUE(IsRectEmpty(&differs)) << c.Name << ": the window differs from the layout in (" << differs.left
                                           << "," << differs.top << ")-(" << differs.right << "," << differs.bottom
                                           << ")";
    }
}

} // namespace
