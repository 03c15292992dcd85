#include "DrawingBitmap.h"
#include "DrawingBlit.h"
#include "DrawingButton.h"
#include "DrawingCanvas.h"
#include "DrawingPalette.h"
#include "DrawingRegion.h"
#include "DrawingTab.h"
#include "DrawingText.h"
#include "LangResIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

struct DcState {
    HGDIOBJ Objects[5];
    COLORREF TextColor, BkColor;
    int BkMode;
    POINT Position;

    static DcState Of(HDC dc)
    {
        DcState s = {};
        const UINT types[5] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_PAL};
        for (int i = 0; i < 5; ++i)
            s.Objects[i] = GetCurrentObject(dc, types[i]);
        s.TextColor = GetTextColor(dc);
        s.BkColor = GetBkColor(dc);
        s.BkMode = GetBkMode(dc);
        GetCurrentPositionEx(dc, &s.Position);
        return s;
    }

    std::string Differences(const DcState& after) const
    {
        static const char* names[5] = {"pen", "brush", "font", "bitmap", "palette"};
        std::ostringstream out;
        for (int i = 0; i < 5; ++i)
            if (Objects[i] != after.Objects[i])
                out << names[i] << " left selected; ";
        if (TextColor != after.TextColor)
            out << "text colour " << Test_ColorText(TextColor) << " became " << Test_ColorText(after.TextColor)
                << "; ";
        if (BkColor != after.BkColor)
            out << "background colour changed; ";
        if (BkMode != after.BkMode)
            out << "background mode changed; ";
        if (Position.x != after.Position.x || Position.y != after.Position.y)
            out << "current position moved; ";
        return out.str();
    }
};

struct Helper {
    const char* Name;
    std::function<void(HDC, HWND)> Use;
};

DRAWITEMSTRUCT Item(HDC dc, HWND control, UINT state)
{
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.itemState = state;
    item.hwndItem = control;
    item.hDC = dc;
    item.rcItem = {0, 0, 80, 21};
    return item;
}

TEST(DrawingState, HelpersFreeWhatTheyMakeAndRestoreTheDc)
{
    HWND control = CreateWindowA("BUTTON", "&OK", WS_POPUP | BS_OWNERDRAW, 0, 0, 80, 21, nullptr, nullptr, nullptr,
                                 nullptr);
    ASSERT_NE(nullptr, control);
    HBITMAP source = Util_LoadBitmap(IDB_FACE_FOCUSED_LEFT);
    ASSERT_NE(nullptr, source);
    const RECT rect = {2, 2, 70, 30};
    const Helper helpers[] = {
        {"Util_GetPalette", [](HDC, HWND) { Util_GetPalette(); }},
        {"Util_CreatePalette", [](HDC, HWND) { DeleteObject(Util_CreatePalette()); }},
        {"Util_LoadBitmap", [](HDC, HWND) { DeleteObject(Util_LoadBitmap(IDB_FACE_NORMAL_TILE)); }},
        {"Util_LoadBitmap, missing", [](HDC, HWND) { Util_LoadBitmap(64999); }},
        {"Util_DrawBitmapDisabled", [&](HDC dc, HWND) { Util_DrawBitmapDisabled(dc, 0, 0, 3, 21, source); }},
        {"Util_TransparentBlt",
         [&](HDC dc, HWND) { Util_TransparentBlt(dc, 1, 1, 3, 21, source, 0, 0, kTransparentKeyColor, Util_GetPalette()); }},
        {"Util_FillRect", [&](HDC dc, HWND) { Util_FillRect(dc, &rect, RGB(1, 2, 3)); }},
        {"Util_FillBox", [](HDC dc, HWND) { Util_FillBox(dc, 1, 1, 5, 5, RGB(1, 2, 3)); }},
        {"Util_ReplaceKeyColor", [&](HDC, HWND) { DeleteObject(Util_ReplaceKeyColor(source, kTransparentKeyColor, 0)); }},
        {"Util_DrawBitmapButton",
         [](HDC dc, HWND w) {
             for (UINT state : {0u, unsigned(ODS_SELECTED), unsigned(ODS_DISABLED)}) {
                 DRAWITEMSTRUCT item = Item(dc, w, state);
                 Util_DrawBitmapButton(1, &item, IDB_FACE_NORMAL_LEFT, IDB_FACE_PRESSED_LEFT);
             }
         }},
        {"Util_DrawSkinBitmapButton",
         [](HDC dc, HWND w) {
             for (UINT state : {0u, unsigned(ODS_SELECTED), unsigned(ODS_DISABLED)}) {
                 DRAWITEMSTRUCT item = Item(dc, w, state);
                 Util_DrawSkinBitmapButton(1, &item, IDB_FACE_NORMAL_LEFT, IDB_FACE_PRESSED_LEFT);
             }
         }},
        {"Util_DrawButtonFace",
         [&](HDC dc, HWND) {
             for (int style = 0; style < 5; ++style)
                 Util_DrawButtonFace(dc, &rect, style);
         }},
        {"Util_DrawButtonText",
         [&](HDC dc, HWND) {
             for (int style = 0; style < 4; ++style)
                 Util_DrawButtonText(dc, &rect, "&Send", style);
         }},
        {"Util_DrawPushButton",
         [](HDC dc, HWND w) {
             for (UINT state : {0u, unsigned(ODS_SELECTED), unsigned(ODS_DISABLED), unsigned(ODS_FOCUS)}) {
                 DRAWITEMSTRUCT item = Item(dc, w, state);
                 Util_DrawPushButton(&item);
             }
         }},
        {"Util_DrawAccelText", [](HDC dc, HWND) { Util_DrawAccelText(dc, 1, 1, "Sa&ve", 5); }},
        {"Util_DrawTabText", [&](HDC dc, HWND) { Util_DrawTabText(dc, &rect, "Tab", 1); }},
        {"Util_DrawTab",
         [&](HDC dc, HWND) {
             for (int i = 0; i < 4; ++i)
                 Util_DrawTab(dc, &rect, "Tab", i % 2, i / 2);
         }},
        {"Util_SetRoundRegion", [](HDC, HWND w) { Util_SetRoundRegion(w, 8, 8); }},
        {"Util_SetRoundRegionEx", [](HDC, HWND w) { Util_SetRoundRegionEx(w, 1, 1, -2, 0, 8, 8); }},
    };
    for (const Helper& h : helpers) {
        CDrawingCanvas canvas(80, 40, RGB(200, 200, 200));
        SetTextColor(canvas.Dc(), RGB(1, 2, 4));
        SetBkColor(canvas.Dc(), RGB(5, 6, 7));
        MoveToEx(canvas.Dc(), 11, 12, nullptr);
        const DcState before = DcState::Of(canvas.Dc());
        // The first use makes what is kept for the run: the palette, the faces.
        h.Use(canvas.Dc(), control);
        EXPECT_EQ("", before.Differences(DcState::Of(canvas.Dc()))) << h.Name << ", first use";
        const size_t objects = Test_CountGdiObjects();
        for (int i = 0; i < 3; ++i)
            h.Use(canvas.Dc(), control);
        EXPECT_EQ(objects, Test_CountGdiObjects()) << h.Name << ": GDI objects before and after three uses";
        EXPECT_EQ("", before.Differences(DcState::Of(canvas.Dc()))) << h.Name;
    }
    DeleteObject(source);
    DestroyWindow(control);
}

TEST(DrawingState, CountSeesObjectsComeAndGo)
{
    const size_t before = Test_CountGdiObjects();
    HBRUSH brushes[3];
    for (HBRUSH& brush : brushes)
        brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(before + 3, Test_CountGdiObjects()) << "the leak check would see a lost handle";
    for (HBRUSH brush : brushes)
        DeleteObject(brush);
    EXPECT_EQ(before, Test_CountGdiObjects());
}

}  // namespace
