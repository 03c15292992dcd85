#include "DrawingBlit.h"
#include "DrawingButton.h"
#include "DrawingCanvas.h"
#include "DrawingLink.h"
#include "LangResIds.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kControlBk = RGB(10, 200, 30);
const COLORREF kNormalBorder = RGB(0x7A, 0x7A, 0x7A);
const COLORREF kPressedBorder = RGB(0x5A, 0x5A, 0x5A);
const COLORREF kNormalHighlight = RGB(0xFF, 0xFF, 0xFF);
// 0xE8E9DF as a colour value.
const COLORREF kDefaultMainBk = RGB(0xDF, 0xE9, 0xE8);

typedef void (*DrawProc)(int, const DRAWITEMSTRUCT*, UINT, UINT);

// A 20 x 30 control on a 30 x 30 canvas: the fill stops at its client area.
class BitmapButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Control = CreateWindowA("BUTTON", "", WS_POPUP | BS_OWNERDRAW, 0, 0, 20, 30, nullptr, nullptr, nullptr,
                                  nullptr);
        ASSERT_NE(nullptr, m_Control);
    }
    void TearDown() override
    {
        DestroyWindow(m_Control);
        DrawingLink_Install(nullptr);
    }

    void Draw(CDrawingCanvas& canvas, DrawProc draw, UINT state, UINT normalId, UINT pressedId)
    {
        SetBkColor(canvas.Dc(), kControlBk);
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.itemState = state;
        item.hwndItem = m_Control;
        item.hDC = canvas.Dc();
        item.rcItem = {0, 0, 20, 30};
        draw(99, &item, normalId, pressedId);
    }

    HWND m_Control = nullptr;
};

struct Expect {
    int X, Y;
    COLORREF Color;
};

struct Case {
    const char* Name;
    DrawProc Draw;
    UINT State;
    UINT NormalId;
    Expect Pixels[4];
};

TEST_F(BitmapButton, BitmapByStateOnTheBackground)
{
    const UINT normal = IDB_FACE_NORMAL_LEFT;
    const UINT pressed = IDB_FACE_PRESSED_LEFT;
    const Case cases[] = {
        {"bitmap button", Util_DrawBitmapButton, 0, normal,
         {{0, 0, kControlBk}, {1, 0, kNormalBorder}, {1, 5, kNormalHighlight}, {10, 10, kControlBk}}},
        {"bitmap button selected", Util_DrawBitmapButton, ODS_SELECTED, normal,
         {{0, 0, kControlBk}, {1, 0, kPressedBorder}, {0, 20, kControlBk}, {25, 10, kWhite}}},
        {"bitmap button, missing bitmap", Util_DrawBitmapButton, 0, 64999,
         {{0, 0, kControlBk}, {1, 0, kControlBk}, {19, 29, kControlBk}, {20, 0, kWhite}}},
        {"skin button", Util_DrawSkinBitmapButton, 0, normal,
         {{0, 0, kTransparentKeyColor}, {1, 0, kNormalBorder}, {10, 10, kDefaultMainBk}, {25, 10, kWhite}}},
        {"skin button selected", Util_DrawSkinBitmapButton, ODS_SELECTED, normal,
         {{0, 0, kTransparentKeyColor}, {1, 0, kPressedBorder}, {10, 10, kDefaultMainBk}, {25, 10, kWhite}}},
        {"skin button selected and disabled", Util_DrawSkinBitmapButton, ODS_SELECTED | ODS_DISABLED, normal,
         {{0, 0, kTransparentKeyColor}, {1, 0, kPressedBorder}, {10, 10, kDefaultMainBk}, {25, 10, kWhite}}},
        {"skin button, missing bitmap", Util_DrawSkinBitmapButton, 0, 64999,
         {{0, 0, kDefaultMainBk}, {1, 0, kDefaultMainBk}, {19, 29, kDefaultMainBk}, {20, 0, kWhite}}},
    };
    for (const Case& c : cases) {
        CDrawingCanvas canvas(30, 30, kWhite);
        Draw(canvas, c.Draw, c.State, c.NormalId, pressed);
        for (const Expect& e : c.Pixels)
            EXPECT_EQ(Test_ColorText(e.Color), Test_ColorText(canvas.Pixel(e.X, e.Y)))
                << c.Name << " at (" << e.X << "," << e.Y << ")";
        EXPECT_EQ(RGB(10, 200, 30), GetBkColor(canvas.Dc())) << c.Name << " keeps the background colour";
    }
}

TEST_F(BitmapButton, DisabledBitmapIsEmbossed)
{
    for (DrawProc draw : {Util_DrawBitmapButton, Util_DrawSkinBitmapButton}) {
        CDrawingCanvas canvas(30, 30, kWhite);
        Draw(canvas, draw, ODS_DISABLED, IDB_FACE_NORMAL_LEFT, IDB_FACE_PRESSED_LEFT);
        const RECT bitmap = {0, 0, 3, 21};
        const char* name = draw == Util_DrawBitmapButton ? "bitmap button" : "skin button";
        EXPECT_EQ(0, canvas.Count(kNormalBorder, &bitmap)) << name << ": not drawn in its own colours";
        EXPECT_GT(canvas.Count(GetSysColor(COLOR_3DSHADOW), &bitmap), 0) << name << ": embossed";
    }
}

COLORREF g_AskedFallback;

COLORREF SkinMainBk(COLORREF fallback)
{
    g_AskedFallback = fallback;
    return RGB(1, 2, 3);
}

TEST_F(BitmapButton, SkinButtonTakesTheSkinsBackground)
{
    DRAWINGLINK link = {};
    link.GetMainBkColor = SkinMainBk;
    DrawingLink_Install(&link);
    CDrawingCanvas canvas(30, 30, kWhite);
    Draw(canvas, Util_DrawSkinBitmapButton, 0, IDB_FACE_NORMAL_LEFT, IDB_FACE_PRESSED_LEFT);
    EXPECT_EQ(Test_ColorText(RGB(1, 2, 3)), Test_ColorText(canvas.Pixel(10, 10)));
    EXPECT_EQ(0xE8E9DFu, g_AskedFallback) << "asked with the default";
}

}  // namespace
