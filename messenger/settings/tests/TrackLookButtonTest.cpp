// The track-look button on a real parent window, driven by the window
// messages the system would send, its face read back by asking it to erase
// into a canvas.
#include "TrackLookButton.h"

#include "DrawingCanvas.h"
#include "DrawingPalette.h"
#include "LangResIds.h"
#include "ServiceLink.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kButtonId = 4711;
const int kX = 23;
const int kY = 17;
const int kWidth = 40;
const int kHeight = 30;
const int kFaceWidth = 12;
const int kFaceHeight = 10;
const COLORREF kLight = RGB(200, 200, 200);
const COLORREF kDark = RGB(160, 160, 160);
const COLORREF kNewBack = RGB(90, 120, 150);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 128, 0);
const COLORREF kKey = RGB(0, 0, 255);

struct Click {
    int Id;
    int Code;
    LPARAM From;
};

// The parent paints a 10-pixel checkerboard (or one flat colour) and keeps
// the clicks it gets.
struct ParentState {
    bool Flat = false;
    std::vector<Click> Clicks;
    CTrackLookButton* DeleteOnClick = nullptr;
};

COLORREF CheckerAt(int x, int y)
{
    return ((x / 10) + (y / 10)) % 2 ? kDark : kLight;
}

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ParentState* state = reinterpret_cast<ParentState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (state && message == WM_ERASEBKGND) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        RECT client;
        GetClientRect(window, &client);
        for (int y = 0; y < client.bottom; y += 10)
            for (int x = 0; x < client.right; x += 10) {
                const RECT square = {x, y, x + 10, y + 10};
                HBRUSH brush = CreateSolidBrush(state->Flat ? kNewBack : CheckerAt(x, y));
                FillRect(dc, &square, brush);
                DeleteObject(brush);
            }
        return 1;
    }
    if (state && message == WM_COMMAND) {
        state->Clicks.push_back({LOWORD(wParam), HIWORD(wParam), lParam});
        if (state->DeleteOnClick) {
            // The owner drops the button from its click handler.
            DestroyWindow(reinterpret_cast<HWND>(lParam));
            delete state->DeleteOnClick;
            state->DeleteOnClick = nullptr;
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HBITMAP MakeFace(COLORREF color)
{
    CDrawingCanvas canvas(kFaceWidth, kFaceHeight, color);
    for (int x : {0, kFaceWidth - 1})
        for (int y : {0, kFaceHeight - 1})
            SetPixelV(canvas.Dc(), x, y, kKey);
    HDC screen = GetDC(nullptr);
    HBITMAP face = CreateCompatibleBitmap(screen, kFaceWidth, kFaceHeight);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, face);
    BitBlt(dc, 0, 0, kFaceWidth, kFaceHeight, canvas.Dc(), 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return face;
}

std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
        + std::to_string(r.bottom) + ")";
}

// Where the face bitmap lands, centred in the button, moved by `shift`.
RECT FaceRect(int shift)
{
    const int left = (kWidth - kFaceWidth) / 2 + shift;
    const int top = (kHeight - kFaceHeight) / 2 + shift;
    return {left, top, left + kFaceWidth, top + kFaceHeight};
}

class TrackLookButtonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RDFLib_Initialize();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "TrackLookTestParent";
        RegisterClassA(&wc);
        // The shared palette lives for the run; it must exist before GDI
        // objects are counted.
        Util_GetPalette();
    }

    static void TearDownTestSuite() { RDFLib_Shutdown(); }

    void SetUp() override
    {
        m_Parent = CreateWindowExA(0, "TrackLookTestParent", "", WS_POPUP, 100, 100, 120, 80, nullptr,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_Parent);
        SetWindowLongPtrA(m_Parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_State));
    }

    void TearDown() override
    {
        if (m_Parent)
            DestroyWindow(m_Parent);
        ServiceLink_Install(nullptr);
    }

    HWND MakeButton(CTrackLookButton* button, int style, const char* text = "")
    {
        HWND window = button->CreateWithBitmap(text, kX, kY, kWidth, kHeight, m_Parent, kButtonId,
                                               GetModuleHandleA(nullptr), MakeFace(kRed), style);
        button->SetBitmaps(MakeFace(kRed), MakeFace(kGreen), nullptr);
        return window;
    }

    // The face as the button paints it while its background is erased.
    static void Render(HWND button, CDrawingCanvas* canvas)
    {
        canvas->Fill(RGB(1, 2, 3));
        SendMessageA(button, WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas->Dc()), 0);
    }

    static void Mouse(HWND button, UINT message, UINT keys, int x, int y)
    {
        SendMessageA(button, message, keys, MAKELPARAM(x, y));
    }

    HWND m_Parent = nullptr;
    ParentState m_State;
};

TEST_F(TrackLookButtonTest, BackgroundIsTheParentsOwnUnderTheButton)
{
    CTrackLookButton button;
    HWND window = MakeButton(&button, TLB_STYLE_EDGE | TLB_STYLE_CLICK_UP);
    ASSERT_NE(nullptr, window);
    CDrawingCanvas canvas(kWidth, kHeight, 0);
    Render(window, &canvas);
    const RECT face = FaceRect(0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const POINT p = {x, y};
            const bool onFace = PtInRect(&face, p) && !((x == face.left || x == face.right - 1)
                                                         && (y == face.top || y == face.bottom - 1));
            const COLORREF expected = onFace ? kRed : CheckerAt(kX + x, kY + y);
            ASSERT_EQ(Test_ColorText(expected), Test_ColorText(canvas.Pixel(x, y)))
                << "pixel " << x << "," << y << (onFace ? " of the face" : " of the parent's background");
        }
}

TEST_F(TrackLookButtonTest, HoverPressAndReleaseOverTheButton)
{
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    CTrackLookButton button;
    HWND window = MakeButton(&button, TLB_STYLE_EDGE | TLB_STYLE_CLICK_UP);
    CDrawingCanvas canvas(kWidth, kHeight, 0);

    struct Step {
        const char* Name;
        UINT Message;
        UINT Keys;
        int X, Y;
        COLORREF TopLeft, BottomRight; // CLR_INVALID: the background shows
        COLORREF Face;
        int Shift;
        size_t Clicks;
        bool Captured;
    };
    const Step steps[] = {
        {"mouse comes over", WM_MOUSEMOVE, 0, 5, 5, light, shadow, kGreen, 0, 0, true},
        {"mouse moves on it", WM_MOUSEMOVE, 0, 30, 20, light, shadow, kGreen, 0, 0, true},
        {"left button down", WM_LBUTTONDOWN, MK_LBUTTON, 30, 20, shadow, light, kRed, 1, 0, true},
        {"left button up", WM_LBUTTONUP, 0, 30, 20, light, shadow, kGreen, 0, 1, true},
        {"mouse leaves", WM_MOUSEMOVE, 0, -4, 20, CLR_INVALID, CLR_INVALID, kRed, 0, 1, false},
    };
    for (const Step& s : steps) {
        Mouse(window, s.Message, s.Keys, s.X, s.Y);
        Render(window, &canvas);
        const COLORREF topLeft = s.TopLeft == CLR_INVALID ? CheckerAt(kX, kY) : s.TopLeft;
        const COLORREF bottomRight =
            s.BottomRight == CLR_INVALID ? CheckerAt(kX + kWidth - 1, kY + kHeight - 1) : s.BottomRight;
        EXPECT_EQ(Test_ColorText(topLeft), Test_ColorText(canvas.Pixel(0, 0))) << s.Name << ": top-left edge";
        EXPECT_EQ(Test_ColorText(topLeft), Test_ColorText(canvas.Pixel(0, kHeight / 2))) << s.Name << ": left edge";
        EXPECT_EQ(Test_ColorText(bottomRight), Test_ColorText(canvas.Pixel(kWidth - 1, kHeight - 1)))
            << s.Name << ": bottom-right edge";
        EXPECT_EQ(Test_ColorText(bottomRight), Test_ColorText(canvas.Pixel(kWidth / 2, kHeight - 1)))
            << s.Name << ": bottom edge";
        EXPECT_EQ(Describe(FaceRect(s.Shift)), Describe(canvas.Bounds(s.Face))) << s.Name << ": face";
        EXPECT_EQ(s.Clicks, m_State.Clicks.size()) << s.Name;
        EXPECT_EQ(s.Captured, GetCapture() == window) << s.Name;
    }
    ASSERT_EQ(1u, m_State.Clicks.size());
    EXPECT_EQ(kButtonId, m_State.Clicks[0].Id);
    EXPECT_EQ(0, m_State.Clicks[0].Code);
    EXPECT_EQ(reinterpret_cast<LPARAM>(window), m_State.Clicks[0].From);
}

struct MouseEvent {
    UINT Message;
    UINT Keys;
    int X;
    int Y;
};

TEST_F(TrackLookButtonTest, ClickFollowsWhereTheButtonIsReleased)
{
    struct Case {
        const char* Name;
        int Style;
        std::vector<MouseEvent> Events;
        size_t Clicks;
        int Edge;
        int Pressed;
    };
    const Case cases[] = {
        {"dragged onto it with the left button held, released on it", TLB_STYLE_CLICK_UP,
         {{WM_MOUSEMOVE, MK_LBUTTON, 5, 5}, {WM_LBUTTONUP, 0, 5, 5}}, 1, TLB_EDGE_RAISED, 0},
        {"pressed, then the mouse leaves", TLB_STYLE_CLICK_UP,
         {{WM_MOUSEMOVE, 0, 5, 5}, {WM_LBUTTONDOWN, MK_LBUTTON, 5, 5}, {WM_MOUSEMOVE, MK_LBUTTON, kWidth + 3, 5}}, 0,
         TLB_EDGE_NONE, 0},
        {"click on button-down", TLB_STYLE_CLICK_DOWN, {{WM_MOUSEMOVE, 0, 5, 5}, {WM_LBUTTONDOWN, MK_LBUTTON, 5, 5}},
         1, TLB_EDGE_NONE, 0},
        {"after a click on button-down the mouse moves on it", TLB_STYLE_CLICK_DOWN,
         {{WM_MOUSEMOVE, 0, 5, 5}, {WM_LBUTTONDOWN, MK_LBUTTON, 5, 5}, {WM_MOUSEMOVE, 0, 6, 5}}, 1,
         TLB_EDGE_RAISED, 0},
        {"no click style", 0, {{WM_MOUSEMOVE, 0, 5, 5}, {WM_LBUTTONDOWN, MK_LBUTTON, 5, 5}, {WM_LBUTTONUP, 0, 5, 5}},
         0, TLB_EDGE_RAISED, 0},
    };
    for (const Case& c : cases) {
        m_State.Clicks.clear();
        CTrackLookButton button;
        HWND window = MakeButton(&button, c.Style | TLB_STYLE_EDGE);
        for (const MouseEvent& e : c.Events)
            Mouse(window, e.Message, e.Keys, e.X, e.Y);
        EXPECT_EQ(c.Clicks, m_State.Clicks.size()) << c.Name;
        EXPECT_EQ(c.Edge, button.GetEdge()) << c.Name;
        EXPECT_EQ(c.Pressed, button.IsPressed()) << c.Name;
        DestroyWindow(window);
    }
}

TEST_F(TrackLookButtonTest, PressedLookWhenEnteringWithTheLeftButtonHeld)
{
    CTrackLookButton button;
    HWND window = MakeButton(&button, TLB_STYLE_EDGE | TLB_STYLE_CLICK_UP);
    Mouse(window, WM_MOUSEMOVE, MK_LBUTTON, 5, 5);
    CDrawingCanvas canvas(kWidth, kHeight, 0);
    Render(window, &canvas);
    EXPECT_EQ(Test_ColorText(GetSysColor(COLOR_BTNSHADOW)), Test_ColorText(canvas.Pixel(0, 0))) << "sunken edge";
    EXPECT_EQ(Describe(FaceRect(1)), Describe(canvas.Bounds(kGreen))) << "hover face, pressed one pixel";
}

TEST_F(TrackLookButtonTest, BlinkingHidesAndShowsTheFace)
{
    CTrackLookButton button;
    HWND window = MakeButton(&button, 0);
    CDrawingCanvas canvas(kWidth, kHeight, 0);
    struct Step {
        const char* Name;
        UINT Message;
        WPARAM WParam;
        bool Shown;
    };
    const Step steps[] = {
        {"blink starts", WM_TLB_BLINK, 1, true},
        {"first tick", WM_TIMER, kTrackLookBlinkTimer, false},
        {"another timer's tick", WM_TIMER, 99, false},
        {"second tick", WM_TIMER, kTrackLookBlinkTimer, true},
        {"third tick", WM_TIMER, kTrackLookBlinkTimer, false},
        {"blink stops while hidden", WM_TLB_BLINK, 0, true},
        {"a tick queued before the stop", WM_TIMER, kTrackLookBlinkTimer, true},
    };
    for (const Step& s : steps) {
        SendMessageA(window, s.Message, s.WParam, 0);
        Render(window, &canvas);
        EXPECT_EQ(s.Shown ? kFaceWidth * kFaceHeight - 4 : 0, canvas.Count(kRed)) << s.Name;
        EXPECT_EQ(Test_ColorText(CheckerAt(kX, kY)), Test_ColorText(canvas.Pixel(0, 0)))
            << s.Name << ": the background always shows";
    }
    // After the stop no timer may remain to start blinking again.
    MSG message;
    Sleep(kTrackLookBlinkMs + 100);
    EXPECT_FALSE(PeekMessageA(&message, window, WM_TIMER, WM_TIMER, PM_REMOVE)) << "a blink timer is left running";
}

TEST_F(TrackLookButtonTest, DropBackgroundShowsTheParentsNewOne)
{
    CTrackLookButton button;
    HWND window = MakeButton(&button, 0);
    CDrawingCanvas canvas(kWidth, kHeight, 0);
    Render(window, &canvas);
    m_State.Flat = true;
    Render(window, &canvas);
    EXPECT_EQ(Test_ColorText(CheckerAt(kX, kY)), Test_ColorText(canvas.Pixel(0, 0)))
        << "the background is captured once and reused";
    SendMessageA(window, WM_TLB_RESETBACKGROUND, 0, 0);
    Render(window, &canvas);
    EXPECT_EQ(Test_ColorText(kNewBack), Test_ColorText(canvas.Pixel(0, 0))) << "after message 1028";
    EXPECT_EQ(kFaceWidth * kFaceHeight - 4, canvas.Count(kRed)) << "the face is drawn over it";
}

TEST_F(TrackLookButtonTest, TextRightOfTheBitmapOrAlone)
{
    struct Case {
        const char* Name;
        int Style;
        bool Bitmap;
        int FaceLeft;  // -1: no face
        int TextLeftMin;
    };
    const Case cases[] = {
        {"text right of a left-aligned bitmap", TLB_STYLE_TEXT_RIGHT, true, 0, kFaceWidth + 4},
        {"bitmap without text style", 0, true, (kWidth - kFaceWidth) / 2, -1},
        {"text only", 0, false, -1, 0},
    };
    for (const Case& c : cases) {
        CTrackLookButton button;
        HWND window = button.CreateWithBitmap("Ab", kX, kY, kWidth, kHeight, m_Parent, kButtonId,
                                              GetModuleHandleA(nullptr), c.Bitmap ? MakeFace(kRed) : nullptr,
                                              c.Style);
        CDrawingCanvas canvas(kWidth, kHeight, 0);
        Render(window, &canvas);
        const RECT face = canvas.Bounds(kRed);
        if (c.FaceLeft < 0)
            EXPECT_TRUE(IsRectEmpty(&face)) << c.Name;
        else
            EXPECT_EQ(c.FaceLeft, face.left) << c.Name;
        const RECT text = canvas.Bounds(RGB(0, 0, 0));
        if (c.TextLeftMin < 0) {
            EXPECT_TRUE(IsRectEmpty(&text)) << c.Name << ": " << Describe(text);
        } else {
            ASSERT_FALSE(IsRectEmpty(&text)) << c.Name << ": no black text drawn";
            EXPECT_GE(text.left, c.TextLeftMin) << c.Name;
            EXPECT_LE(text.left, c.TextLeftMin + 3) << c.Name;
            // Vertically centred plus one pixel.
            const int middle = (text.top + text.bottom) / 2;
            EXPECT_NEAR(kHeight / 2 + 1, middle, 2) << c.Name << ": text " << Describe(text);
        }
        DestroyWindow(window);
    }
}

TEST_F(TrackLookButtonTest, BitmapsByIdComeFromTheLanguageModule)
{
    struct Case {
        const char* Name;
        int OwnEdition;
        int Id;
        COLORREF Face;
    };
    // The faces drawn into the language module (make-look.py).
    const Case cases[] = {
        {"own edition replaces the close glyph", 1, IDB_LOOK_CLOSE, RGB(0xE4, 0xEA, 0xEC)},
        {"other editions keep it", 0, IDB_LOOK_CLOSE, RGB(0xC8, 0x5A, 0x4E)},
        {"minimise in other editions", 0, IDB_LOOK_MINIMISE, RGB(0x7E, 0x9C, 0xC4)},
    };
    for (const Case& c : cases) {
        SERVICELINK link = {};
        link.IsOwnEdition = c.OwnEdition ? [] { return 1; } : [] { return 0; };
        ServiceLink_Install(&link);
        CTrackLookButton button;
        HWND window = button.Create("", kX, kY, kWidth, kHeight, m_Parent, kButtonId, GetModuleHandleA(nullptr), c.Id,
                                    0, 0, 0);
        ASSERT_NE(nullptr, window) << c.Name;
        CDrawingCanvas canvas(kWidth, kHeight, 0);
        Render(window, &canvas);
        EXPECT_EQ(Test_ColorText(c.Face), Test_ColorText(canvas.Pixel(kWidth / 2 - 5, kHeight / 2 - 4))) << c.Name;
        DestroyWindow(window);
    }
    CTrackLookButton button;
    button.Create("", kX, kY, kWidth, kHeight, m_Parent, kButtonId, GetModuleHandleA(nullptr), IDB_LOOK_CLOSE, 0, 0, 0);
    EXPECT_EQ(1, button.SetBitmapIds(IDB_LOOK_CLOSE, IDB_LOOK_MINIMISE, 0));
    EXPECT_EQ(0, button.SetBitmapIds(IDB_LOOK_CLOSE, 9999, 0)) << "a missing hover bitmap";
    EXPECT_EQ(0, button.SetBitmapIds(IDB_LOOK_CLOSE, IDB_LOOK_MINIMISE, 9998)) << "a missing third bitmap";
    EXPECT_EQ(0, button.SetBitmapIds(9999, 0, 0)) << "a missing normal bitmap";
    EXPECT_EQ(0, button.SetBitmaps(nullptr, nullptr, nullptr));

    HCURSOR hand = LoadCursorA(GetResourceHandle(), MAKEINTRESOURCEA(IDC_LOOK_HAND));
    ASSERT_NE(nullptr, hand) << "the language module's hand cursor";
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(hand), GetClassLongPtrA(button.GetWindow(), GCLP_HCURSOR));
}

TEST_F(TrackLookButtonTest, ButtonsOfEveryModulesWindowsAreMade)
{
    // The login dialog comes from the language module and makes its buttons
    // first; the main window's buttons come from the program afterwards.
    const HINSTANCE modules[] = {reinterpret_cast<HINSTANCE>(GetResourceHandle()), GetModuleHandleA(nullptr)};
    for (HINSTANCE module : modules) {
        ASSERT_NE(nullptr, module);
        CTrackLookButton button;
        HWND window =
            button.Create("", kX, kY, kWidth, kHeight, m_Parent, kButtonId, module, IDB_LOOK_CLOSE, 0, 0, 0);
        EXPECT_NE(nullptr, window) << "a button of the module at " << static_cast<const void*>(module);
        if (window)
            DestroyWindow(window);
    }
}

TEST_F(TrackLookButtonTest, GdiObjectsAreAllGivenBack)
{
    // Warm up what lives for the run (class, cursor, stock font).
    {
        CTrackLookButton button;
        HWND window = MakeButton(&button, TLB_STYLE_EDGE | TLB_STYLE_TEXT_RIGHT, "x");
        CDrawingCanvas canvas(kWidth, kHeight, 0);
        Render(window, &canvas);
        DestroyWindow(window);
    }
    const size_t before = Test_CountGdiObjects();
    {
        CTrackLookButton button;
        HWND window = button.Create("label", kX, kY, kWidth, kHeight, m_Parent, kButtonId, GetModuleHandleA(nullptr),
                                    IDB_LOOK_CLOSE, IDB_LOOK_MINIMISE, IDB_LOOK_CLOSE_OWN,
                                    TLB_STYLE_EDGE | TLB_STYLE_TEXT_RIGHT | TLB_STYLE_CLICK_UP);
        ASSERT_NE(nullptr, window);
        CDrawingCanvas canvas(kWidth, kHeight, 0);
        Mouse(window, WM_MOUSEMOVE, 0, 5, 5);
        Render(window, &canvas);
        Mouse(window, WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
        Mouse(window, WM_LBUTTONUP, 0, 5, 5);
        SendMessageA(window, WM_TLB_SETBITMAPID, 0, IDB_LOOK_MINIMISE);
        SendMessageA(window, WM_TLB_SETBITMAP, 0, reinterpret_cast<LPARAM>(MakeFace(kGreen)));
        SendMessageA(window, WM_TLB_RESETBACKGROUND, 0, 0);
        SetWindowPos(window, nullptr, 0, 0, kWidth + 6, kHeight + 2, SWP_NOMOVE | SWP_NOZORDER);
        Render(window, &canvas);
        SendMessageA(window, WM_TLB_BLINK, 1, 0);
        Mouse(window, WM_MOUSEMOVE, 0, -5, -5);
        DestroyWindow(window);
    }
    EXPECT_EQ(before, Test_CountGdiObjects()) << "GDI objects before the button and after it is gone";
}

TEST_F(TrackLookButtonTest, WindowOutlivingItsObjectIsHarmless)
{
    HWND window = nullptr;
    {
        CTrackLookButton button;
        window = MakeButton(&button, TLB_STYLE_EDGE | TLB_STYLE_CLICK_UP);
        Mouse(window, WM_MOUSEMOVE, 0, 5, 5);
        SendMessageA(window, WM_TLB_BLINK, 1, 0);
        EXPECT_EQ(window, GetCapture());
    }
    ASSERT_TRUE(IsWindow(window));
    EXPECT_NE(window, GetCapture()) << "the capture goes with the object";
    CDrawingCanvas canvas(kWidth, kHeight, 0);
    for (UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_TIMER, WM_ERASEBKGND})
        SendMessageA(window, message, message == WM_ERASEBKGND ? reinterpret_cast<WPARAM>(canvas.Dc()) : 0, 0);
    EXPECT_TRUE(m_State.Clicks.empty()) << "a detached window clicks nothing";
    DestroyWindow(window);
}

TEST_F(TrackLookButtonTest, ParentMayDropTheButtonInItsClickHandler)
{
    CTrackLookButton* button = new CTrackLookButton;
    HWND window = MakeButton(button, TLB_STYLE_CLICK_DOWN);
    m_State.DeleteOnClick = button;
    Mouse(window, WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
    EXPECT_EQ(1u, m_State.Clicks.size());
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
