#include "DrawingBitmap.h"
#include "DrawingBlit.h"
#include "DrawingCanvas.h"
#include "DrawingLink.h"
#include "DrawingPalette.h"
#include "LangResIds.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kKey = kTransparentKeyColor;
const COLORREF kBackground = RGB(10, 200, 30);

// A screen-compatible bitmap from rows of colours.
HBITMAP MakeBitmap(const COLORREF* pixels, int width, int height)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(dc, x, y, pixels[y * width + x]);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

COLORREF BitmapPixel(HBITMAP bitmap, int x, int y)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF color = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return color;
}

// Near the key but not it: only the exact key colour is see-through.
const COLORREF kNearKey = RGB(0, 0, 254);
const COLORREF kSource[4 * 3] = {
    RGB(200, 0, 0), kKey,           RGB(0, 180, 0), kKey,
    kKey,           RGB(1, 2, 3),   kNearKey,       RGB(255, 255, 255),
    RGB(9, 9, 9),   RGB(90, 90, 0), kKey,           RGB(0, 0, 0),
};

TEST(DrawingBlit, KeyPixelsLeaveTheTargetUnchanged)
{
    HBITMAP source = MakeBitmap(kSource, 4, 3);
    ASSERT_NE(nullptr, source);
    struct Case {
        int SrcX, SrcY, Width, Height;
    };
    const Case cases[] = {{0, 0, 4, 3}, {1, 0, 3, 2}, {1, 1, 2, 2}};
    for (const Case& c : cases) {
        CDrawingCanvas canvas(10, 8, kBackground);
        SetTextColor(canvas.Dc(), RGB(1, 2, 4));
        SetBkColor(canvas.Dc(), RGB(5, 6, 7));
        Util_TransparentBlt(canvas.Dc(), 2, 3, c.Width, c.Height, source, c.SrcX, c.SrcY, kKey, Util_GetPalette());
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                COLORREF expected = kBackground;
                const int sx = x - 2 + c.SrcX, sy = y - 3 + c.SrcY;
                if (x >= 2 && x < 2 + c.Width && y >= 3 && y < 3 + c.Height && kSource[sy * 4 + sx] != kKey)
                    expected = kSource[sy * 4 + sx];
                EXPECT_EQ(Test_ColorText(expected), Test_ColorText(canvas.Pixel(x, y)))
                    << "source part (" << c.SrcX << "," << c.SrcY << ") " << c.Width << "x" << c.Height
                    << ", target pixel (" << x << "," << y << ")";
            }
        EXPECT_EQ(RGB(1, 2, 4), GetTextColor(canvas.Dc())) << "the target keeps its text colour";
        EXPECT_EQ(RGB(5, 6, 7), GetBkColor(canvas.Dc())) << "the target keeps its background colour";
    }
    DeleteObject(source);
}

TEST(DrawingBlit, NothingForANullBitmapOrEmptySize)
{
    HBITMAP source = MakeBitmap(kSource, 4, 3);
    CDrawingCanvas canvas(6, 6, kBackground);
    Util_TransparentBlt(canvas.Dc(), 0, 0, 4, 3, nullptr, 0, 0, kKey, nullptr);
    Util_TransparentBlt(canvas.Dc(), 0, 0, 0, 3, source, 0, 0, kKey, nullptr);
    Util_TransparentBlt(canvas.Dc(), 0, 0, 4, -1, source, 0, 0, kKey, nullptr);
    EXPECT_EQ(36, canvas.Count(kBackground));
    DeleteObject(source);
}

TEST(DrawingBlit, ReplaceKeyColorMakesANewBitmapOnTheBackground)
{
    HBITMAP source = MakeBitmap(kSource, 4, 3);
    HBITMAP replaced = Util_ReplaceKeyColor(source, kKey, kBackground);
    ASSERT_NE(nullptr, replaced);
    ASSERT_NE(source, replaced);
    BITMAP info = {};
    GetObjectA(replaced, sizeof(info), &info);
    EXPECT_EQ(4, info.bmWidth);
    EXPECT_EQ(3, info.bmHeight);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const COLORREF original = kSource[y * 4 + x];
            const COLORREF expected = original == kKey ? kBackground : original;
            EXPECT_EQ(Test_ColorText(expected), Test_ColorText(BitmapPixel(replaced, x, y)))
                << "pixel (" << x << "," << y << ")";
            EXPECT_EQ(Test_ColorText(original), Test_ColorText(BitmapPixel(source, x, y)))
                << "the source keeps pixel (" << x << "," << y << ")";
        }
    DeleteObject(replaced);
    DeleteObject(source);
    EXPECT_EQ(nullptr, Util_ReplaceKeyColor(nullptr, kKey, kBackground));
}

TEST(DrawingBlit, FillsCoverExactlyTheBox)
{
    struct Case {
        int X, Y, Width, Height;
    };
    const Case cases[] = {{0, 0, 1, 1}, {2, 3, 5, 4}, {0, 0, 12, 10}, {10, 8, 5, 5}, {4, 4, 0, 3}};
    for (const Case& c : cases) {
        for (int useRect = 0; useRect < 2; ++useRect) {
            CDrawingCanvas canvas(12, 10, kBackground);
            const COLORREF color = RGB(0x68, 0xC6, 0xFF);
            if (useRect) {
                const RECT rect = {c.X, c.Y, c.X + c.Width, c.Y + c.Height};
                Util_FillRect(canvas.Dc(), &rect, color);
            } else {
                Util_FillBox(canvas.Dc(), c.X, c.Y, c.Width, c.Height, color);
            }
            RECT inside = {c.X, c.Y, c.X + c.Width, c.Y + c.Height};
            const RECT all = {0, 0, 12, 10};
            IntersectRect(&inside, &inside, &all);
            const int area = (inside.right - inside.left) * (inside.bottom - inside.top);
            EXPECT_EQ(area, canvas.Count(color)) << (useRect ? "Util_FillRect" : "Util_FillBox") << " box " << c.X
                                                 << "," << c.Y << " " << c.Width << "x" << c.Height;
            EXPECT_EQ(area, canvas.Count(color, &inside)) << "box " << c.X << "," << c.Y;
        }
    }
}

struct ResourcePixel {
    UINT Id;
    const char* Stored;
    int X, Y;
    COLORREF Color;
};

// The face chunks are stored in every depth a bitmap resource may have.
const ResourcePixel kResourcePixels[] = {
    {IDB_FACE_NORMAL_LEFT, "8 bits, short table", 0, 0, kKey},
    {IDB_FACE_NORMAL_LEFT, "8 bits, short table", 1, 0, RGB(0x7A, 0x7A, 0x7A)},
    {IDB_FACE_NORMAL_LEFT, "8 bits, short table", 1, 5, RGB(0xFF, 0xFF, 0xFF)},
    {IDB_FACE_NORMAL_LEFT, "8 bits, short table", 2, 19, RGB(0xE3, 0xE3, 0xE3)},
    {IDB_FACE_PRESSED_LEFT, "8 bits, full table", 0, 20, kKey},
    {IDB_FACE_PRESSED_LEFT, "8 bits, full table", 1, 5, RGB(0xA0, 0xA0, 0xA0)},
    {IDB_FACE_FOCUSED_RIGHT, "4 bits", 2, 0, kKey},
    {IDB_FACE_FOCUSED_RIGHT, "4 bits", 2, 5, RGB(0x2E, 0x6B, 0xD1)},
    {IDB_FACE_FOCUSED_RIGHT, "4 bits", 1, 5, RGB(0xC8, 0xC8, 0xC8)},
    {IDB_FACE_DISABLED_TILE, "1 bit", 1, 0, RGB(0xB4, 0xB4, 0xB4)},
    {IDB_FACE_DISABLED_TILE, "1 bit", 1, 5, RGB(0xF2, 0xF2, 0xF2)},
    {IDB_FACE_DISABLED_RIGHT, "24 bits", 2, 20, kKey},
    {IDB_FACE_DISABLED_RIGHT, "24 bits", 2, 10, RGB(0xB4, 0xB4, 0xB4)},
};

TEST(DrawingBitmap, LoadsResourcesOfEveryDepth)
{
    for (const ResourcePixel& p : kResourcePixels) {
        HBITMAP bitmap = Util_LoadBitmap(p.Id);
        ASSERT_NE(nullptr, bitmap) << "bitmap " << p.Id << " (" << p.Stored << ")";
        BITMAP info = {};
        GetObjectA(bitmap, sizeof(info), &info);
        EXPECT_EQ(3, info.bmWidth) << "bitmap " << p.Id;
        EXPECT_EQ(21, info.bmHeight) << "bitmap " << p.Id;
        EXPECT_EQ(Test_ColorText(p.Color), Test_ColorText(BitmapPixel(bitmap, p.X, p.Y)))
            << "bitmap " << p.Id << " (" << p.Stored << ") pixel (" << p.X << "," << p.Y << ")";
        DeleteObject(bitmap);
    }
    EXPECT_EQ(nullptr, Util_LoadBitmap(64999)) << "a missing resource";
}

int g_BrandCalls;
UINT g_BrandId;

HBITMAP LoadTestBrand(UINT id)
{
    ++g_BrandCalls;
    g_BrandId = id;
    const COLORREF pixel = RGB(1, 2, 3);
    return id == kBrandBannerBitmapId ? MakeBitmap(&pixel, 1, 1) : nullptr;
}

TEST(DrawingBitmap, OnlyBannerAndTickerLogoAskTheSkin)
{
    HBITMAP library = Util_LoadBitmap(kBrandBannerBitmapId);
    ASSERT_NE(nullptr, library) << "without a skin the library's banner";
    EXPECT_NE(RGB(1, 2, 3), BitmapPixel(library, 0, 0));
    DeleteObject(library);
    DRAWINGLINK link = {};
    link.LoadBrandImage = LoadTestBrand;
    DrawingLink_Install(&link);
    g_BrandCalls = 0;
    HBITMAP banner = Util_LoadBitmap(kBrandBannerBitmapId);
    EXPECT_EQ(1, g_BrandCalls);
    ASSERT_NE(nullptr, banner);
    EXPECT_EQ(RGB(1, 2, 3), BitmapPixel(banner, 0, 0)) << "the skin's banner wins";
    DeleteObject(banner);
    HBITMAP logo = Util_LoadBitmap(kBrandTickerLogoBitmapId);
    EXPECT_EQ(2, g_BrandCalls);
    EXPECT_EQ(kBrandTickerLogoBitmapId, g_BrandId);
    EXPECT_NE(nullptr, logo) << "a skin without a ticker logo falls back to the library's";
    DeleteObject(logo);
    HBITMAP face = Util_LoadBitmap(IDB_FACE_NORMAL_TILE);
    EXPECT_NE(nullptr, face);
    DeleteObject(face);
    EXPECT_EQ(2, g_BrandCalls) << "other ids never ask the skin";
    DrawingLink_Install(nullptr);
}

TEST(DrawingBitmap, DisabledBitmapIsEmbossedInTheShadowColours)
{
    HBITMAP bitmap = Util_LoadBitmap(IDB_FACE_NORMAL_LEFT);
    ASSERT_NE(nullptr, bitmap);
    CDrawingCanvas canvas(8, 26, kBackground);
    Util_DrawBitmapDisabled(canvas.Dc(), 2, 2, 3, 21, bitmap);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    const COLORREF light = GetSysColor(COLOR_3DHILIGHT);
    int drawn = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const COLORREF c = canvas.Pixel(x, y);
            if (c == kBackground)
                continue;
            ++drawn;
            EXPECT_TRUE(c == shadow || c == light) << "pixel (" << x << "," << y << ") is " << Test_ColorText(c);
        }
    EXPECT_GT(drawn, 0) << "the embossed image shows";
    DeleteObject(bitmap);
}

}  // namespace
