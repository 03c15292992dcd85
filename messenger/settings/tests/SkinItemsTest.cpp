#include "SkinItems.h"

#include "DrawingCanvas.h"
#include "FrameTestWindows.h"
#include "SettingsLink.h"
#include "TrackLookButton.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kWhite = RGB(255, 255, 255);

// A 4 x 3 bitmap: red, its bottom-right pixel pure blue.
HBITMAP MakeTile(void)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 3);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, 4, 3};
    HBRUSH brush = CreateSolidBrush(kRed);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SetPixel(dc, 3, 2, kBlue);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

TEST(SkinItemPaint, BitmapOnceIsClippedAndTilesCoverTheRectangle)
{
    HBITMAP tile = MakeTile();
    struct Case {
        int Kind;
        RECT Rect;
        int Red;
        RECT Bounds;
    } cases[] = {
        // Once: 4 x 3 less the see-through pixel.
        {SKIN_KIND_BITMAP, {2, 2, 20, 20}, 11, {2, 2, 6, 5}},
        // Once into a smaller rectangle: clipped to 3 x 2.
        {SKIN_KIND_BITMAP, {2, 2, 5, 4}, 6, {2, 2, 5, 4}},
        // Tiled over 10 x 5: three columns (the last 2 wide), two rows (the
        // last 2 high); the see-through pixels of whole tiles stay white.
        {SKIN_KIND_TILE, {0, 0, 10, 5}, 50 - 2, {0, 0, 10, 5}},
    };
    for (const Case& c : cases) {
        CDrawingCanvas canvas(24, 24, kWhite);
        EXPECT_EQ(1, Look_DrawSkinBitmap(nullptr, canvas.Dc(), &c.Rect, c.Kind, tile));
        const RECT bounds = canvas.Bounds(kRed);
        EXPECT_EQ(c.Red, canvas.Count(kRed)) << "kind " << c.Kind << " rect right " << c.Rect.right;
        EXPECT_TRUE(EqualRect(&bounds, &c.Bounds))
            << "kind " << c.Kind << " bounds " << bounds.left << "," << bounds.top << "," << bounds.right << ","
            << bounds.bottom;
        EXPECT_EQ(0, canvas.Count(kBlue)) << "kind " << c.Kind;
    }
    const RECT rect = {0, 0, 5, 5};
    CDrawingCanvas canvas(8, 8, kWhite);
    EXPECT_EQ(0, Look_DrawSkinBitmap(nullptr, canvas.Dc(), &rect, SKIN_KIND_BITMAP, nullptr));
    DeleteObject(tile);
}

TEST(SkinItemPaint, FillsTextsAndFramesByKind)
{
    CDrawingCanvas canvas(60, 40, kWhite);
    const RECT fill = {5, 5, 15, 10};
    Look_DrawSkinItem(nullptr, canvas.Dc(), &fill, SKIN_KIND_FILL, "", static_cast<int>(kGreen));
    RECT bounds = canvas.Bounds(kGreen);
    EXPECT_TRUE(EqualRect(&bounds, &fill)) << "fill bounds " << bounds.left << "," << bounds.top << ","
                                           << bounds.right << "," << bounds.bottom;

    canvas.Fill(kWhite);
    const RECT frame = {10, 10, 20, 20};
    Look_DrawSkinItem(nullptr, canvas.Dc(), &frame, SKIN_KIND_RAISED, "", 0);
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT) & 0xFFFFFF, canvas.Pixel(9, 15)) << "raised left line";
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW) & 0xFFFFFF, canvas.Pixel(20, 15)) << "raised right line";
    Look_DrawSkinItem(nullptr, canvas.Dc(), &frame, SKIN_KIND_SUNKEN, "", 0);
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW) & 0xFFFFFF, canvas.Pixel(9, 15)) << "sunken left line";
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT) & 0xFFFFFF, canvas.Pixel(20, 15)) << "sunken right line";
    EXPECT_EQ(kWhite, canvas.Pixel(15, 15)) << "a frame leaves its inside";

    canvas.Fill(kWhite);
    const RECT text = {30, 20, 60, 40};
    Look_DrawSkinItem(nullptr, canvas.Dc(), &text, SKIN_KIND_TEXT, "Ab", static_cast<int>(kRed));
    bounds = canvas.BoundsOfChange(CDrawingCanvas(60, 40, kWhite));
    EXPECT_FALSE(IsRectEmpty(&bounds)) << "the text is drawn";
    EXPECT_GE(bounds.left, 30);
    EXPECT_GE(bounds.top, 20);
}

TEST(SkinItemPaint, ViewModeFollowsTheActivityState)
{
    HWND window = Test_CreateFrame(200, 120);
    SetActiveWindow(window);
    struct Case {
        int ViewMode;
        int State;
        bool Shown;
    } cases[] = {
        {SKIN_VIEW_ACTIVE, LOOK_STATE_ACTIVE, true},     {SKIN_VIEW_ACTIVE, LOOK_STATE_INACTIVE, false},
        {SKIN_VIEW_ACTIVE, LOOK_STATE_ASK, true},        {SKIN_VIEW_INACTIVE, LOOK_STATE_ACTIVE, false},
        {SKIN_VIEW_INACTIVE, LOOK_STATE_INACTIVE, true}, {SKIN_VIEW_INACTIVE, LOOK_STATE_ASK, false},
        {SKIN_VIEW_ALWAYS, LOOK_STATE_INACTIVE, true},   {7, LOOK_STATE_ACTIVE, true},
    };
    ASSERT_EQ(window, GetActiveWindow());
    for (const Case& c : cases) {
        const SkinItem item = Test_Item(SKIN_KIND_FILL, 0, 0, 5, 5, c.ViewMode, 0);
        EXPECT_EQ(c.Shown, Look_IsSkinItemShown(window, &item, c.State))
            << "view mode " << c.ViewMode << " state " << c.State;

        CDrawingCanvas canvas(10, 10, kWhite);
        SkinItem painted = Test_Item(SKIN_KIND_FILL, 1, 1, 4, 4, c.ViewMode, static_cast<int>(kGreen));
        const RECT area = {0, 0, 10, 10};
        Look_PaintSkinItemsIn(window, canvas.Dc(), &painted, 1, &area, c.State);
        EXPECT_EQ(c.Shown ? 9 : 0, canvas.Count(kGreen)) << "view mode " << c.ViewMode << " state " << c.State;
    }
    DestroyWindow(window);
}

TEST(SkinItemPaint, LaterItemsPaintOverEarlierOnesWithinTheArea)
{
    SkinItem items[] = {Test_Item(SKIN_KIND_FILL, 0, 0, 10, 10, 0, static_cast<int>(kRed)),
                        Test_Item(SKIN_KIND_FILL, 2, 2, 6, 6, 0, static_cast<int>(kGreen))};
    CDrawingCanvas canvas(30, 30, kWhite);
    const RECT area = {10, 10, 20, 20};
    Look_PaintSkinItemsIn(nullptr, canvas.Dc(), items, 2, &area, LOOK_STATE_ACTIVE);
    const RECT green = canvas.Bounds(kGreen);
    const RECT expected = {12, 12, 16, 16};
    EXPECT_TRUE(EqualRect(&green, &expected))
        << "green at " << green.left << "," << green.top << "," << green.right << "," << green.bottom;
    EXPECT_EQ(100 - 16, canvas.Count(kRed));
    EXPECT_EQ(kWhite, canvas.Pixel(9, 9)) << "nothing outside the area";
}

TEST(SkinControls, CreatesAdoptsAndPlacesControlsByKind)
{
    HWND dialog = Test_CreateDialog(160, 100, {501});
    ASSERT_NE(nullptr, dialog);
    SkinItem items[] = {
        Test_Item(SKIN_KIND_PUSHBUTTON, 10, 10, 70, 30, 0, 0),
        Test_Item(SKIN_KIND_CONTROL, 10, 40, 90, 55, 0, 0),
        Test_Item(SKIN_KIND_CONTROL, 10, 60, 90, 70, 0, 0),
        Test_Item(SKIN_KIND_TEXTBUTTON, -60, -30, -5, -5, 0, 0),
        // A creating kind with a non-zero upper half makes nothing.
        Test_Item(SKIN_KIND_PUSHBUTTON | 0x10000, 0, 0, 10, 10, 0, 0),
        Test_Item(SKIN_KIND_FILL, 0, 0, 10, 10, 0, 0),
    };
    items[0].CmdID = 601;
    strcpy(items[0].Str, "push");
    items[1].CmdID = 501;
    strcpy(items[1].Str, "adopted");
    items[2].CmdID = 502; // no such control in the dialog
    items[3].CmdID = 602;
    strcpy(items[3].Str, "text");
    const int count = sizeof(items) / sizeof(items[0]);
    Look_CreateSkinControls(dialog, GetModuleHandleA(nullptr), items, count, nullptr);

    ASSERT_NE(nullptr, items[0].Window);
    EXPECT_EQ(601, GetDlgCtrlID(items[0].Window));
    EXPECT_EQ(0x5000000B, GetWindowLongA(items[0].Window, GWL_STYLE) & 0x5000000F);
    EXPECT_EQ(GetDlgItem(dialog, 501), items[1].Window);
    char text[32];
    GetWindowTextA(items[1].Window, text, sizeof(text));
    EXPECT_STREQ("adopted", text);
    EXPECT_EQ(nullptr, items[2].Window) << "no control of id 502";
    ASSERT_NE(nullptr, items[3].Window);
    char className[32];
    GetClassNameA(items[3].Window, className, sizeof(className));
    EXPECT_STREQ("TrackLookButton", className);
    EXPECT_EQ(nullptr, items[4].Window) << "upper half set";
    EXPECT_EQ(nullptr, items[5].Window) << "painted kind";

    Look_LayoutSkinControls(dialog, items, count, 200, 150);
    struct Place {
        int Index;
        RECT Rect;
    } places[] = {{0, {10, 10, 70, 30}}, {1, {10, 40, 90, 55}}, {3, {200 - 61, 150 - 31, 200 - 6, 150 - 6}}};
    for (const Place& p : places) {
        RECT rect;
        GetWindowRect(items[p.Index].Window, &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_TRUE(EqualRect(&rect, &p.Rect)) << "item " << p.Index << " at " << rect.left << "," << rect.top
                                               << "," << rect.right << "," << rect.bottom;
    }
    DestroyWindow(dialog);
}

// A browser item (a stock banner's pane, 40519) is the browser child the
// program's web library makes, named by the item; without the library it
// is none.
std::string g_BrowserName;

HWND MakeBrowser(HWND parent, int controlId, int x, int y, int width, int height, const char* name)
{
    g_BrowserName = name;
    return CreateWindowExA(0, "static", "", WS_CHILD | WS_VISIBLE, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), GetModuleHandleA(nullptr), nullptr);
}

TEST(SkinControls, ABrowserItemIsTheWebLibrarysChildWindowNamedByTheItem)
{
    HWND dialog = Test_CreateDialog(160, 100, {});
    ASSERT_NE(nullptr, dialog);
    SkinItem item = Test_Item(SKIN_KIND_BROWSER, 0, 0, 100, 40, 0, 0);
    item.CmdID = 40519;
    strcpy(item.Str, "STOCKBANNER");
    EXPECT_EQ(nullptr, Look_CreateSkinControl(dialog, GetModuleHandleA(nullptr), &item, nullptr)) << "no web library";
    EXPECT_EQ(nullptr, item.Window);

    SETTINGSLINK link = {};
    link.CreateBrowserWindow = MakeBrowser;
    SettingsLink_Install(&link);
    HWND browser = Look_CreateSkinControl(dialog, GetModuleHandleA(nullptr), &item, nullptr);
    SettingsLink_Install(nullptr);
    ASSERT_NE(nullptr, browser);
    EXPECT_EQ(browser, item.Window);
    EXPECT_EQ(browser, GetDlgItem(dialog, 40519));
    EXPECT_EQ("STOCKBANNER", g_BrowserName);
    DestroyWindow(dialog);
}

} // namespace
