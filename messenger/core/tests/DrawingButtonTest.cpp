#include "DrawingButton.h"
#include "DrawingCanvas.h"
#include "DrawingTab.h"
#include "DrawingText.h"
#include "LangResIds.h"
#include "TempProgramFolder.h"
#include "WindowLook.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const COLORREF kBackground = RGB(10, 200, 30);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGrey = RGB(0x80, 0x80, 0x80);

COLORREF Grey(int level)
{
    return RGB(level, level, level);
}

// The colours of the face chunks in the language-resource library.
struct FaceColors {
    int Style;
    const char* Name;
    COLORREF Border, Highlight, Shadow, FaceTop, FaceBottom;
};

const FaceColors kFaces[] = {
    {FACE_PRESSED, "pressed", Grey(0x5A), Grey(0xA0), Grey(0xE8), Grey(0xD0), Grey(0xE8)},
    {FACE_NORMAL, "normal", Grey(0x7A), Grey(0xFF), Grey(0xC8), Grey(0xFF), Grey(0xE3)},
    {FACE_DISABLED, "disabled", Grey(0xB4), Grey(0xF2), Grey(0xF2), Grey(0xF2), Grey(0xF2)},
    {FACE_FOCUSED, "focused", RGB(0x2E, 0x6B, 0xD1), RGB(0xC8, 0xDC, 0xF8), Grey(0xC8), Grey(0xFF), Grey(0xE3)},
    {7, "unknown style", Grey(0xB4), Grey(0xF2), Grey(0xF2), Grey(0xF2), Grey(0xF2)},
};

struct Expect {
    int X, Y;
    COLORREF Color;
    const char* What;
};

void CheckPixels(const CDrawingCanvas& canvas, const Expect* expects, size_t count, const std::string& name)
{
    for (size_t i = 0; i < count; ++i) {
        const Expect& e = expects[i];
        EXPECT_EQ(Test_ColorText(e.Color), Test_ColorText(canvas.Pixel(e.X, e.Y)))
            << name << ": " << e.What << " at (" << e.X << "," << e.Y << ")";
    }
}

TEST(DrawingButton, FaceIsCapsAndTilesAtMost21High)
{
    for (const FaceColors& f : kFaces) {
        CDrawingCanvas canvas(60, 30, kBackground);
        const RECT rect = {5, 2, 45, 28};
        Util_DrawButtonFace(canvas.Dc(), &rect, f.Style);
        const Expect expects[] = {
            {5, 2, kBackground, "see-through top left corner"},
            {5, 22, kBackground, "see-through bottom left corner"},
            {44, 2, kBackground, "see-through top right corner"},
            {44, 22, kBackground, "see-through bottom right corner"},
            {6, 2, f.Border, "top edge of the left cap"},
            {5, 3, f.Border, "left edge"},
            {6, 5, f.Highlight, "highlight of the left cap"},
            {43, 5, f.Shadow, "shadow of the right cap"},
            {44, 5, f.Border, "right edge"},
            {20, 2, f.Border, "top edge of a tile"},
            {20, 3, f.FaceTop, "first face row of a tile"},
            {41, 21, f.FaceBottom, "last face row of the last tile"},
            {20, 22, f.Border, "bottom edge of a tile"},
            {20, 23, kBackground, "below the 21 rows"},
            {4, 10, kBackground, "left of the face"},
            {45, 10, kBackground, "right of the face"},
        };
        CheckPixels(canvas, expects, sizeof(expects) / sizeof(expects[0]), f.Name);
    }
}

TEST(DrawingButton, NarrowFaceIsItsTwoCaps)
{
    const FaceColors& f = kFaces[FACE_NORMAL];
    CDrawingCanvas canvas(6, 21, kBackground);
    const RECT rect = {0, 0, 6, 21};
    Util_DrawButtonFace(canvas.Dc(), &rect, FACE_NORMAL);
    const Expect expects[] = {
        {0, 0, kBackground, "left corner"}, {5, 0, kBackground, "right corner"},
        {1, 5, f.Highlight, "left cap"},    {4, 5, f.Shadow, "right cap"},
        {2, 1, f.FaceTop, "left cap face"}, {3, 1, f.FaceTop, "right cap face"},
    };
    CheckPixels(canvas, expects, sizeof(expects) / sizeof(expects[0]), "6 pixels wide");
}

// An owner-drawn push button window: its text is the caption.
class PushButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Button = CreateWindowA("BUTTON", "OK", WS_POPUP | BS_OWNERDRAW, 0, 0, 80, 21, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(nullptr, m_Button);
    }
    void TearDown() override { DestroyWindow(m_Button); }

    DRAWITEMSTRUCT Item(HDC dc, UINT state, int left = 0, int top = 0) const
    {
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = 40001;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = m_Button;
        item.hDC = dc;
        item.rcItem = {left, top, left + 80, top + 21};
        return item;
    }

    HWND m_Button = nullptr;
};

TEST_F(PushButton, FaceAndCaptionFollowTheItemState)
{
    struct Case {
        UINT State;
        const char* Name;
        int Face;
        COLORREF Text;
    };
    const Case cases[] = {
        {0, "plain", FACE_NORMAL, kBlack},
        {ODS_SELECTED, "selected", FACE_PRESSED, kBlack},
        {ODS_SELECTED | ODS_DISABLED, "selected and disabled", FACE_PRESSED, kBlack},
        {ODS_DISABLED, "disabled", FACE_DISABLED, kGrey},
        {ODS_FOCUS, "focused", FACE_FOCUSED, kBlack},
        {ODS_DEFAULT, "default", FACE_FOCUSED, kBlack},
        {ODS_DISABLED | ODS_FOCUS, "disabled with focus", FACE_DISABLED, kGrey},
    };
    RECT plainText = {};
    for (const Case& c : cases) {
        CDrawingCanvas canvas(80, 21, kBackground);
        DRAWITEMSTRUCT item = Item(canvas.Dc(), c.State);
        Util_DrawPushButton(&item);
        EXPECT_EQ(Test_ColorText(kFaces[c.Face].Border), Test_ColorText(canvas.Pixel(1, 0)))
            << c.Name << ": face border";
        EXPECT_EQ(kBackground, canvas.Pixel(0, 0)) << c.Name << ": see-through corner";
        // The caption is what the button adds to its bare face.
        CDrawingCanvas face(80, 21, kBackground);
        Util_DrawButtonFace(face.Dc(), &item.rcItem, c.Face);
        const RECT text = canvas.BoundsOfChange(face);
        ASSERT_FALSE(IsRectEmpty(&text)) << c.Name << ": caption drawn";
        EXPECT_GT(canvas.Count(c.Text, &text), 0) << c.Name << ": caption in " << Test_ColorText(c.Text);
        if (c.Text == kGrey) {
            EXPECT_EQ(0, canvas.Count(kBlack)) << c.Name << ": no black in a grey caption";
        }
        if (c.State == 0) {
            plainText = text;
            EXPECT_NEAR(41, (text.left + text.right) / 2, 1)
                << "caption centred one pixel right, it spans " << text.left << "-" << text.right;
        }
        if (c.Face == FACE_PRESSED) {
            EXPECT_EQ(plainText.left + 1, text.left) << c.Name << ": caption one pixel right";
            EXPECT_EQ(plainText.top + 1, text.top) << c.Name << ": caption one pixel down";
        }
    }
}

TEST_F(PushButton, OtherControlsAreLeftAlone)
{
    CDrawingCanvas canvas(80, 21, kBackground);
    DRAWITEMSTRUCT item = Item(canvas.Dc(), 0);
    for (UINT type : {ODT_STATIC, ODT_LISTBOX, ODT_MENU}) {
        item.CtlType = type;
        Util_DrawPushButton(&item);
        EXPECT_EQ(80 * 21, canvas.Count(kBackground)) << "control type " << type;
    }
    Util_DrawPushButton(nullptr);
}

TEST_F(PushButton, PictureOfEveryState)
{
    // A Korean caption with an accelerator, as the dialogs have them.
    SetWindowTextA(m_Button, "\xC8\xAE\xC0\xCE(&O)");
    CDrawingCanvas canvas(184, 128, RGB(0xE8, 0xE9, 0xDF));
    const UINT states[] = {0, ODS_SELECTED, ODS_FOCUS, ODS_DISABLED};
    for (int i = 0; i < 4; ++i) {
        DRAWITEMSTRUCT item = Item(canvas.Dc(), states[i], 8 + (i % 2) * 88, 8 + (i / 2) * 29);
        Util_DrawPushButton(&item);
        const int face[] = {FACE_NORMAL, FACE_PRESSED, FACE_FOCUSED, FACE_DISABLED};
        EXPECT_EQ(kFaces[face[i]].Border, canvas.Pixel(item.rcItem.left + 1, item.rcItem.top)) << "button " << i;
    }
    const char* tabs[] = {"\xB9\xF6\xB5\xF0", "\xC3\xA4\xB3\xCE"};
    for (int i = 0; i < 2; ++i) {
        const RECT top = {8 + i * 60, 70, 68 + i * 60, 92};
        Util_DrawTab(canvas.Dc(), &top, tabs[i], i == 0, 0);
        const RECT bottom = {8 + i * 60, 98, 68 + i * 60, 120};
        Util_DrawTab(canvas.Dc(), &bottom, tabs[i], i == 0, 1);
    }
    EXPECT_TRUE(canvas.SaveBmp(Test_ExeFolder() + "\\drawn-buttons.bmp"))
        << "written beside the test in the build folder";
}

// Text in black in the GUI font on a white canvas.
class CCaptionCanvas : public CDrawingCanvas {
public:
    CCaptionCanvas() : CDrawingCanvas(120, 24, RGB(255, 255, 255))
    {
        m_Font = SelectObject(Dc(), Util_GetGuiFont());
        SetBkMode(Dc(), TRANSPARENT);
        SetTextColor(Dc(), kBlack);
    }
    ~CCaptionCanvas() { SelectObject(Dc(), m_Font); }

private:
    HGDIOBJ m_Font;
};

// Rows of the canvas above `bottom` are the same in both.
bool SameAbove(const CDrawingCanvas& a, const CDrawingCanvas& b, int bottom, std::string* where)
{
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                *where = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
                return false;
            }
    return true;
}

TEST(DrawingText, AcceleratorIsTheNextCharacterUnderlined)
{
    struct Case {
        const char* Text;
        const char* Plain;
    };
    const Case cases[] = {
        {"&Bc", "Bc"},
        {"x&yz", "xyz"},
        {"Save &As", "Save As"},
        {"ab&c", "abc"},
        {"&&b", "&b"},
    };
    for (const Case& c : cases) {
        CCaptionCanvas accel, plain;
        EXPECT_NE(0, Util_DrawAccelText(accel.Dc(), 4, 2, c.Text, strlen(c.Text))) << c.Text;
        TextOutA(plain.Dc(), 4, 2, c.Plain, static_cast<int>(strlen(c.Plain)));
        const RECT glyphs = plain.Bounds(kBlack);
        ASSERT_FALSE(IsRectEmpty(&glyphs)) << c.Plain;
        // The mark runs under the baseline, where it may cross a tail.
        TEXTMETRICA metrics;
        ASSERT_TRUE(GetTextMetricsA(plain.Dc(), &metrics));
        const int baseline = 2 + metrics.tmAscent;
        std::string where;
        EXPECT_TRUE(SameAbove(accel, plain, baseline, &where))
            << "\"" << c.Text << "\" draws the letters of \"" << c.Plain << "\"; first difference " << where;
        const RECT below = {0, baseline, accel.Width(), accel.Height()};
        EXPECT_GT(accel.Count(kBlack, &below), plain.Count(kBlack, &below))
            << "\"" << c.Text << "\" has its mark below the letters";
    }
}

TEST(DrawingText, TrailingAmpersandDrawsNothing)
{
    for (const char* text : {"&", "abc&", "ab&"}) {
        CCaptionCanvas canvas;
        EXPECT_NE(0, Util_DrawAccelText(canvas.Dc(), 4, 2, text, strlen(text))) << text;
        EXPECT_EQ(0, canvas.Count(kBlack)) << "\"" << text << "\" draws nothing, not even the part before";
    }
    CCaptionCanvas cut, whole;
    Util_DrawAccelText(cut.Dc(), 4, 2, "A&BCD", 3);
    Util_DrawAccelText(whole.Dc(), 4, 2, "A&B", 3);
    std::string where;
    EXPECT_TRUE(SameAbove(cut, whole, cut.Height(), &where)) << "only the given length is drawn; " << where;
}

TEST(DrawingText, DoubleByteAcceleratorKeepsItsCharacter)
{
    if (GetACP() != 949)
        GTEST_SKIP() << "needs the Korean code page, have " << GetACP();
    const char hangul[] = "\xC8\xAE";
    EXPECT_EQ(2u, Util_CharLength(hangul, 2));
    EXPECT_EQ(1u, Util_CharLength(hangul, 1)) << "a lead byte at the end stands alone";
    EXPECT_EQ(1u, Util_CharLength("O", 1));
    CCaptionCanvas accel, plain;
    Util_DrawAccelText(accel.Dc(), 4, 2, "&\xC8\xAE\xC0\xCE", 5);
    TextOutA(plain.Dc(), 4, 2, "\xC8\xAE\xC0\xCE", 4);
    const RECT glyphs = plain.Bounds(kBlack);
    ASSERT_FALSE(IsRectEmpty(&glyphs));
    std::string where;
    EXPECT_TRUE(SameAbove(accel, plain, glyphs.bottom, &where)) << "both syllables drawn whole; " << where;
}

TEST(DrawingText, ButtonCaptionStyles)
{
    const RECT rect = {0, 0, 120, 24};
    const CDrawingCanvas blank(120, 24, RGB(255, 255, 255));
    CDrawingCanvas reference(120, 24, RGB(255, 255, 255));
    Util_DrawButtonText(reference.Dc(), &rect, "Send", BUTTONTEXT_NORMAL);
    const RECT normal = reference.BoundsOfChange(blank);
    ASSERT_FALSE(IsRectEmpty(&normal));
    EXPECT_NEAR(61, (normal.left + normal.right) / 2, 1) << "centred one pixel right of the middle";
    EXPECT_GT(reference.Count(kBlack), 0) << "normal captions are black";
    struct Case {
        const char* Text;
        int Style;
        COLORREF Color;
        int Dx, Dy;  // from the normal caption; -1 for nothing drawn
    };
    const Case cases[] = {
        {"Send", BUTTONTEXT_PRESSED, kBlack, 1, 1},
        {"Send", BUTTONTEXT_DISABLED, kGrey, 0, 0},
        {"Send", 3, kBlack, -1, -1},
        {"&", BUTTONTEXT_NORMAL, kBlack, -1, -1},
        {"Send&", BUTTONTEXT_NORMAL, kBlack, -1, -1},
    };
    for (const Case& c : cases) {
        CDrawingCanvas canvas(120, 24, RGB(255, 255, 255));
        SetTextColor(canvas.Dc(), RGB(1, 2, 3));
        Util_DrawButtonText(canvas.Dc(), &rect, c.Text, c.Style);
        EXPECT_EQ(RGB(1, 2, 3), GetTextColor(canvas.Dc())) << c.Text << " style " << c.Style;
        const RECT drawn = canvas.BoundsOfChange(blank);
        if (c.Dx < 0) {
            EXPECT_TRUE(IsRectEmpty(&drawn)) << "\"" << c.Text << "\" style " << c.Style << " draws nothing";
            continue;
        }
        EXPECT_GT(canvas.Count(c.Color), 0) << "\"" << c.Text << "\" style " << c.Style << " colour";
        EXPECT_EQ(normal.left + c.Dx, drawn.left) << "\"" << c.Text << "\" style " << c.Style;
        EXPECT_EQ(normal.top + c.Dy, drawn.top) << "\"" << c.Text << "\" style " << c.Style;
    }
    CDrawingCanvas accel(120, 24, RGB(255, 255, 255));
    Util_DrawButtonText(accel.Dc(), &rect, "&Send", BUTTONTEXT_NORMAL);
    const RECT withMark = accel.BoundsOfChange(blank);
    EXPECT_GT(withMark.bottom, normal.bottom) << "the accelerator is marked";
    EXPECT_NEAR((normal.left + normal.right) / 2, (withMark.left + withMark.right) / 2, 3)
        << "a caption with '&' stays centred";
}

}  // namespace
