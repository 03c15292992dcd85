#include "SkinnedFrame.h"

#include "FrameDrawing.h"
#include "FrameRegistry.h"
#include "FrameTestWindows.h"
#include "SkinItems.h"

#include "CaptionButtonBar.h"
#include "GdiCount.h"
#include "ProgramIni.h"
#include "TempProgramFolder.h"
#include "WindowLook.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);

// Red while active, green while inactive, both in the caption band.
std::vector<SkinItem> ActivityItems(void)
{
    return {Test_Item(SKIN_KIND_FILL, 40, 6, 60, 20, SKIN_VIEW_ACTIVE, static_cast<int>(kRed)),
            Test_Item(SKIN_KIND_FILL, 40, 6, 60, 20, SKIN_VIEW_INACTIVE, static_cast<int>(kGreen))};
}

// The skin of the whole run rounds the top corners of skinned windows by a
// 10 x 10 ellipse, as its Skin.ini says.
class CRoundSkinFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_Folder = new CTempProgramFolder("[Default]\r\nTitle=TestQuill\r\n");
        Util_WriteDefaultString("SkinDir", "skin");
        CreateDirectoryA(m_Folder->File("skin").c_str(), nullptr);
        Test_WriteFile(m_Folder->File("skin\\Skin.ini"), "[RoundInfo]\r\nWidth=10\r\nHeight=10\r\n");
    }
    void TearDown() override
    {
        delete m_Folder;
        m_Folder = nullptr;
    }

private:
    CTempProgramFolder* m_Folder = nullptr;
};

const ::testing::Environment* const g_roundSkin = ::testing::AddGlobalTestEnvironment(new CRoundSkinFolder);

class SkinnedFrameTest : public ::testing::Test {
protected:
    SkinnedFrameTest()
        : m_Dialog1(Skin_GetDialog1Skin(), ActivityItems()), m_Dialog2(Skin_GetDialog2Skin(), ActivityItems())
    {
    }

    CTestSkin m_Dialog1;
    CTestSkin m_Dialog2;
};

TEST_F(SkinnedFrameTest, DialogsAndFramesGetTheirCaptionButtons)
{
    HWND dialog = Test_CreateDialog(160, 90, {});
    HWND frame = Test_CreateFrame(300, 200);
    ASSERT_EQ(1, Look_SkinDialog(dialog));
    ASSERT_EQ(1, Look_SkinFrameWindow(frame));
    EXPECT_EQ(0, Look_SkinFrameWindow(frame)) << "a window is skinned once";

    struct Case {
        const char* Name;
        HWND Window;
        WNDPROC Proc;
        int Buttons;
    } cases[] = {{"dialog", dialog, Look_DialogWndProc, 1}, {"frame", frame, Look_FrameWndProc, 2}};
    for (const Case& c : cases) {
        CCaptionButtonBar* bar = Look_GetFrameButtons(c.Window);
        ASSERT_NE(nullptr, bar) << c.Name;
        EXPECT_EQ(c.Buttons, bar->GetCount()) << c.Name;
        EXPECT_EQ(reinterpret_cast<LONG_PTR>(c.Proc), GetWindowLongPtrA(c.Window, GWLP_WNDPROC)) << c.Name;
        CCaptionButton* close = bar->GetButton(0);
        ASSERT_NE(nullptr, close) << c.Name;
        EXPECT_EQ(c.Window, close->GetTarget()) << c.Name;
        EXPECT_EQ(static_cast<WPARAM>(IDCANCEL), close->GetWParam()) << c.Name;
    }
    EXPECT_NE(0, GetWindowLongPtrA(frame, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    CCaptionButtonBar* bar = Look_GetFrameButtons(frame);
    EXPECT_EQ(static_cast<WPARAM>(SC_MINIMIZE), bar->GetButton(1)->GetWParam());
    RECT closeRect, minimiseRect;
    ASSERT_EQ(1, bar->GetButtonRect(0, &closeRect));
    ASSERT_EQ(1, bar->GetButtonRect(1, &minimiseRect));
    EXPECT_LT(minimiseRect.right, closeRect.left + 1) << "minimise sits left of close";

    const WNDPROC dialogPrevious = Look_GetFramePrevProc(dialog);
    DestroyWindow(dialog);
    DestroyWindow(frame);
    EXPECT_EQ(nullptr, Look_GetFrameButtons(dialog));
    EXPECT_EQ(nullptr, Look_GetFrameButtons(frame));
    EXPECT_NE(nullptr, dialogPrevious);
}

// The caption bar copies the glyph pictures of the language library as they
// are, so no key colour may show around the buttons of a skinned window.
TEST_F(SkinnedFrameTest, CaptionButtonsShowNoKeyColour)
{
    const COLORREF kKey = RGB(0, 0, 255);
    HWND dialog = Test_CreateDialog(160, 90, {});
    HWND frame = Test_CreateFrame(300, 200);
    ASSERT_EQ(1, Look_SkinDialog(dialog));
    ASSERT_EQ(1, Look_SkinFrameWindow(frame));
    Test_PumpMessages();
    for (HWND window : {dialog, frame}) {
        SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
        CCaptionButtonBar* bar = Look_GetFrameButtons(window);
        ASSERT_NE(nullptr, bar);
        for (int i = 0; i < bar->GetCount(); ++i) {
            ASSERT_NE(nullptr, bar->GetButton(i)->GetUpBitmap()) << "button " << i << " has its picture";
            RECT rect;
            ASSERT_EQ(1, bar->GetButtonRect(i, &rect));
            for (int y = rect.top; y < rect.bottom; ++y) {
                for (int x = rect.left; x < rect.right; ++x)
                    ASSERT_NE(kKey, Test_WindowPixel(window, x, y))
                        << (window == frame ? "frame" : "dialog") << " button " << i << " at " << x << "," << y;
            }
        }
    }
    DestroyWindow(dialog);
    DestroyWindow(frame);
}

TEST_F(SkinnedFrameTest, TopBandHitsAsCaption)
{
    HWND frame = Test_CreateFrame(300, 200);
    ASSERT_EQ(1, Look_SkinFrameWindow(frame));
    RECT rect;
    GetWindowRect(frame, &rect);
    struct Case {
        int Dx;
        int Dy;
        bool Caption;
    } cases[] = {{150, 0, true}, {150, 29, true}, {5, 15, true}, {150, 30, false}, {150, 100, false},
                 {-3, 10, false}};
    for (const Case& c : cases) {
        const LPARAM point = MAKELPARAM(rect.left + c.Dx, rect.top + c.Dy);
        const LRESULT hit = SendMessageA(frame, WM_NCHITTEST, 0, point);
        EXPECT_EQ(c.Caption, hit == HTCAPTION) << "offset " << c.Dx << "," << c.Dy << " hit " << hit;
    }
    DestroyWindow(frame);
}

TEST_F(SkinnedFrameTest, CaptionButtonClickClosesTheDialog)
{
    HWND dialog = Test_CreateDialog(160, 90, {});
    ASSERT_EQ(1, Look_SkinDialog(dialog));
    SetForegroundWindow(dialog);
    Test_PumpMessages();
    RECT button, window;
    ASSERT_EQ(1, Look_GetFrameButtons(dialog)->GetButtonRect(0, &button));
    GetWindowRect(dialog, &window);
    const POINT screen = {window.left + (button.left + button.right) / 2,
                          window.top + (button.top + button.bottom) / 2};
    POINT client = screen;
    ScreenToClient(dialog, &client);
    SendMessageA(dialog, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
    SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    // The dialog has no handler of its own: IDCANCEL reaches the dialog
    // manager, which leaves a modeless dialog alone, so the posted command
    // is looked for instead.
    MSG posted;
    bool found = false;
    while (PeekMessageA(&posted, dialog, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        found = found || LOWORD(posted.wParam) == IDCANCEL;
    EXPECT_TRUE(found) << "close posts WM_COMMAND IDCANCEL";
    DestroyWindow(dialog);
}

TEST_F(SkinnedFrameTest, ActivityChoosesTheCaptionItemsAndTheEdgeIsDrawn)
{
    HWND frame = Test_CreateFrame(300, 200);
    ASSERT_EQ(1, Look_SkinFrameWindow(frame));
    Test_PumpMessages();
    RECT rect;
    GetWindowRect(frame, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;

    struct Case {
        WPARAM Active;
        COLORREF Expected;
    } cases[] = {{TRUE, kRed}, {FALSE, kGreen}, {TRUE, kRed}};
    for (const Case& c : cases) {
        SendMessageA(frame, WM_NCACTIVATE, c.Active, 0);
        EXPECT_EQ(c.Expected, Test_WindowPixel(frame, 50, 12)) << "active " << c.Active;
    }
    // The outer right line lies outside the rounded region of the run's
    // skin (a rounded rectangle leaves out its last column), so it is not
    // read here.
    struct Edge {
        const char* Name;
        int X;
        int Y;
        COLORREF Color;
    } edges[] = {{"top", width / 2, 1, RGB(255, 255, 255)},
                 {"left", 1, height / 2, RGB(255, 255, 255)},
                 {"inner right", width - 2, height / 2, GetSysColor(COLOR_BTNSHADOW) & 0xFFFFFF},
                 {"bottom", width / 2, height - 1, RGB(0, 0, 0)}};
    for (const Edge& e : edges) {
        EXPECT_EQ(e.Color, Test_WindowPixel(frame, e.X, e.Y)) << e.Name << " edge at " << e.X << "," << e.Y;
    }
    DestroyWindow(frame);
}

TEST_F(SkinnedFrameTest, UserMinimiseCommandMinimisesOnlyForItsId)
{
    HWND dialog = Test_CreateDialog(160, 90, {});
    ASSERT_EQ(1, Look_SkinDialog(dialog));
    SendMessageA(dialog, WM_USER, 40378, 0);
    EXPECT_FALSE(IsIconic(dialog)) << "another WM_USER is passed on";
    EXPECT_EQ(1, SendMessageA(dialog, WM_USER, MAKEWPARAM(kLookMinimiseCommand, 1), 0));
    EXPECT_TRUE(IsIconic(dialog));
    DestroyWindow(dialog);
}

TEST_F(SkinnedFrameTest, SkinIniRoundsOnlyTheTopCornersAtEverySize)
{
    HWND frame = Test_CreateFrame(300, 200);
    ASSERT_EQ(1, Look_SkinFrameWindow(frame));
    for (int height : {200, 260}) {
        SetWindowPos(frame, nullptr, 0, 0, 300, height, SWP_NOMOVE | SWP_NOZORDER);
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(ERROR, GetWindowRgn(frame, region)) << "height " << height;
        struct Point {
            const char* Name;
            int X;
            int Y;
            bool Inside;
        } points[] = {{"top-left corner", 0, 0, false},        {"top-right corner", 299, 0, false},
                      {"top middle", 150, 0, true},             {"below the top-left curve", 0, 6, true},
                      {"bottom-left corner", 0, height - 1, true}, {"bottom-right corner", 298, height - 1, true},
                      {"below the window", 150, height, false}};
        for (const Point& p : points) {
            EXPECT_EQ(p.Inside, PtInRegion(region, p.X, p.Y) != 0)
                << p.Name << " at " << p.X << "," << p.Y << " height " << height;
        }
        DeleteObject(region);
    }
    DestroyWindow(frame);
}

TEST(SkinnedChildren, OldRichEditBecomesRichEdit20InPlace)
{
    ASSERT_NE(nullptr, LoadLibraryA("RICHED32.DLL"));
    ASSERT_NE(nullptr, LoadLibraryA("RICHED20.DLL"));
    HWND frame = Test_CreateFrame(300, 200);
    HWND old = CreateWindowExA(WS_EX_CLIENTEDGE, "RichEdit", "", WS_CHILD | WS_VISIBLE, 12, 14, 100, 40, frame,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(700)), GetModuleHandleA(nullptr),
                               nullptr);
    ASSERT_NE(nullptr, old);
    EXPECT_TRUE(Look_FixDlgChild(old, 0));
    HWND fixed = GetDlgItem(frame, 700);
    ASSERT_NE(nullptr, fixed);
    EXPECT_FALSE(IsWindow(old)) << "the old control is gone";
    char className[32];
    GetClassNameA(fixed, className, sizeof(className));
    EXPECT_STREQ("RichEdit20A", className);
    // The control drops WS_VSCROLL itself while its text needs no scrolling.
    EXPECT_EQ(0x444, GetWindowLongA(fixed, GWL_STYLE) & 0x444);
    EXPECT_NE(0, GetWindowLongA(fixed, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    RECT rect;
    GetWindowRect(fixed, &rect);
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(12, rect.left);
    EXPECT_EQ(14, rect.top);
    EXPECT_EQ(100, rect.right - rect.left);
    EXPECT_EQ(40, rect.bottom - rect.top);
    DestroyWindow(frame);
}

// Opens windows of both kinds at once, uses each, and closes them all.
void RunManyWindows(int count)
{
    std::vector<HWND> windows;
    for (int i = 0; i < count; ++i) {
        HWND window = i % 2 ? Test_CreateFrame(200, 120) : Test_CreateDialog(120, 60, {});
        ASSERT_EQ(1, i % 2 ? Look_SkinFrameWindow(window) : Look_SkinDialog(window)) << "window " << i + 1;
        windows.push_back(window);
    }
    EXPECT_EQ(static_cast<size_t>(count), Look_GetFrameCount());
    for (int i = 0; i < count; ++i) {
        HWND window = windows[i];
        EXPECT_NE(nullptr, Look_GetFrameButtons(window)) << "window " << i + 1;
        SendMessageA(window, WM_NCACTIVATE, FALSE, 0);
        EXPECT_EQ(kGreen, Test_WindowPixel(window, 50, 12)) << "window " << i + 1;
        SetWindowTextA(window, "renamed");
        RECT rect;
        GetWindowRect(window, &rect);
        EXPECT_EQ(HTCAPTION, SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(rect.left + 60, rect.top + 10)))
            << "window " << i + 1;
    }
    for (HWND window : windows)
        DestroyWindow(window);
    Test_PumpMessages();
    EXPECT_EQ(0u, Look_GetFrameCount());
}

TEST_F(SkinnedFrameTest, ManyWindowsAtOnceAllWorkAndLeaveNothingBehind)
{
    const int count = 14;
    // The first round lets Wine grow what it keeps for as many windows at
    // once (its DC cache among them); the second must leave nothing.
    ASSERT_EQ(0u, Look_GetFrameCount());
    RunManyWindows(count);
    const long before = Gdi_ObjectsInUse();
    RunManyWindows(count);
    EXPECT_EQ(before, Gdi_ObjectsInUse()) << "GDI objects before " << count << " skinned windows and after them";
}

} // namespace

// The face of the dialog templates and the caption font must keep the
// tails of q, p and g at their 12 pixels: a face hinted to one-pixel tails
// shows none.
TEST(DialogFaces, KeepTheTailsOfDescendersAtTwelvePixels)
{
    HFONT dotum = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "\xB5\xB8\xBF\xF2");
    struct Case {
        const char* Name;
        HFONT Font;
    };
    const Case cases[] = {{"dialog face", dotum}, {"caption font", Util_GetGuiFont()}};
    HDC dc = CreateCompatibleDC(nullptr);
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (const Case& c : cases) {
        HGDIOBJ old = SelectObject(dc, c.Font);
        for (const char letter : {'q', 'p', 'g'}) {
            GLYPHMETRICS metrics = {};
            ASSERT_NE(GDI_ERROR, GetGlyphOutlineA(dc, static_cast<BYTE>(letter), GGO_METRICS, &metrics, 0, nullptr,
                                                   &identity));
            const long underBaseline = static_cast<long>(metrics.gmBlackBoxY) - metrics.gmptGlyphOrigin.y - 1;
            EXPECT_GE(underBaseline, 2) << c.Name << ", '" << letter << "': rows under the baseline";
        }
        SelectObject(dc, old);
    }
    DeleteDC(dc);
    DeleteObject(dotum);
}
