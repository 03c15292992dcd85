#include "CaptionButtonBar.h"
#include "TestFrame.h"

#include <gtest/gtest.h>

namespace {

const UINT kCommand = WM_APP + 3;
const COLORREF kUp = RGB(220, 30, 30);
const COLORREF kDown = RGB(30, 220, 30);

// A 300-pixel frame with a close-like push button 0 (wParam 2) and a
// toggle button 1 (5 checked, 6 unchecked), both posting to the recorder.
class CaptionBarInput : public ::testing::Test {
protected:
    CaptionBarInput() : Frame(300, 2)
    {
        Frame.Bar()->SetButton(0, CAPTIONBUTTON_PUSH, 0, Recorder.Window(), kCommand, 2, 0,
                               Test_SolidBitmap(14, 14, kUp), Test_SolidBitmap(14, 14, kDown), "close", nullptr);
        Frame.Bar()->SetButton(1, CAPTIONBUTTON_TOGGLE, 0, Recorder.Window(), kCommand, 5, 6,
                               Test_SolidBitmap(14, 14, kUp), Test_SolidBitmap(14, 14, kDown), "on", "off");
        Frame.Bar()->RedrawButtons();
    }

    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return SendMessageA(Frame.Window(), message, wParam, lParam);
    }
    void Press(POINT at) { EXPECT_EQ(0, Send(WM_NCLBUTTONDOWN, HTCAPTION, Frame.ScreenParam(at))); }
    void MoveTo(POINT at) { EXPECT_EQ(0, Send(WM_MOUSEMOVE, MK_LBUTTON, Frame.ClientParam(at))); }
    void Release(POINT at) { EXPECT_EQ(0, Send(WM_LBUTTONUP, 0, Frame.ClientParam(at))); }
    void Click(int index)
    {
        const POINT on = Frame.ButtonPoint(index, 7, 7);
        Press(on);
        Release(on);
    }
    std::vector<WPARAM> Posted()
    {
        std::vector<WPARAM> wParams;
        for (const PostedMessage& posted : Recorder.Received()) {
            EXPECT_EQ(kCommand, posted.Message);
            EXPECT_EQ(0, posted.LParam);
            wParams.push_back(posted.WParam);
        }
        return wParams;
    }

    CRecorder Recorder;
    CTestFrame Frame;
};

TEST_F(CaptionBarInput, PushButtonPressedDrawsDownAndReleasedPostsOnce)
{
    const POINT on = Frame.ButtonPoint(0, 7, 7);
    Press(on);
    EXPECT_EQ(Frame.Window(), GetCapture()) << "the press captures the mouse";
    EXPECT_EQ(kDown, Frame.ButtonColor(0)) << "pressed face";
    EXPECT_TRUE(Posted().empty()) << "nothing before the release";
    Release(on);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(kUp, Frame.ButtonColor(0)) << "released face";
    EXPECT_EQ(std::vector<WPARAM>{2}, Posted());
}

TEST_F(CaptionBarInput, DraggingOffAndOnRedrawsTheFace)
{
    const POINT on = Frame.ButtonPoint(0, 7, 7);
    const POINT off = Frame.ButtonPoint(0, 7, 40);
    Press(on);
    MoveTo(off);
    EXPECT_EQ(kUp, Frame.ButtonColor(0)) << "dragged off";
    MoveTo(on);
    EXPECT_EQ(kDown, Frame.ButtonColor(0)) << "dragged back on";
    Release(on);
    EXPECT_EQ(std::vector<WPARAM>{2}, Posted());
}

TEST_F(CaptionBarInput, ReleaseOutsidePostsNothingAndKeepsTheToggle)
{
    const struct {
        const char* name;
        int index;
        POINT releaseAt;
    } cases[] = {
        {"push released below", 0, Frame.ButtonPoint(0, 7, 40)},
        {"toggle released below", 1, Frame.ButtonPoint(1, 7, 40)},
        {"toggle released on the other button", 1, Frame.ButtonPoint(0, 7, 7)},
        {"toggle released on its own edge", 1, Frame.ButtonPoint(1, 0, 7)},
    };
    for (const auto& c : cases) {
        Press(Frame.ButtonPoint(c.index, 7, 7));
        Release(c.releaseAt);
        EXPECT_TRUE(Posted().empty()) << c.name;
        EXPECT_EQ(0, Frame.Bar()->GetButton(1)->IsChecked()) << c.name;
        EXPECT_EQ(kUp, Frame.ButtonColor(c.index)) << c.name;
        EXPECT_EQ(nullptr, GetCapture()) << c.name;
    }
}

TEST_F(CaptionBarInput, ToggleAlternatesItsWParamsAndShowsItsState)
{
    Click(1);
    EXPECT_EQ(1, Frame.Bar()->GetButton(1)->IsChecked());
    EXPECT_EQ(kDown, Frame.ButtonColor(1)) << "checked face";
    Click(1);
    EXPECT_EQ(0, Frame.Bar()->GetButton(1)->IsChecked());
    EXPECT_EQ(kUp, Frame.ButtonColor(1)) << "unchecked face";
    EXPECT_EQ((std::vector<WPARAM>{5, 6}), Posted());

    // A checked button pressed again is drawn up while held.
    Click(1);
    Press(Frame.ButtonPoint(1, 7, 7));
    EXPECT_EQ(kUp, Frame.ButtonColor(1)) << "checked button held down";
    Release(Frame.ButtonPoint(1, 7, 7));
}

TEST_F(CaptionBarInput, RepaintsKeepTheCheckedState)
{
    Click(1);
    Posted();
    const struct {
        const char* name;
        UINT message;
        WPARAM wParam;
    } repaints[] = {{"WM_NCPAINT", WM_NCPAINT, 1}, {"WM_NCACTIVATE", WM_NCACTIVATE, TRUE}};
    for (const auto& r : repaints) {
        Send(r.message, r.wParam, 0);
        EXPECT_EQ(kDown, Frame.ButtonColor(1)) << r.name;
        EXPECT_EQ(kUp, Frame.ButtonColor(0)) << r.name;
    }
    EXPECT_TRUE(SetWindowTextA(Frame.Window(), "Renamed"));
    EXPECT_EQ(kDown, Frame.ButtonColor(1)) << "after WM_SETTEXT";
    char text[32];
    GetWindowTextA(Frame.Window(), text, sizeof(text));
    EXPECT_STREQ("Renamed", text) << "the default handling still set the text";
}

TEST_F(CaptionBarInput, DeactivationIsNotRefused)
{
    EXPECT_EQ(TRUE, Send(WM_NCACTIVATE, FALSE, 0));
}

// Over a button a double click is swallowed; elsewhere on the caption it
// reaches the default procedure, which maximises the window.
TEST_F(CaptionBarInput, DoubleClickIsSwallowedOnlyOverButtons)
{
    EXPECT_EQ(0, Send(WM_NCLBUTTONDBLCLK, HTCAPTION, Frame.ScreenParam(Frame.ButtonPoint(0, 7, 7))));
    EXPECT_FALSE(IsZoomed(Frame.Window())) << "double click on a button";
    EXPECT_TRUE(Posted().empty());
    RECT window;
    GetWindowRect(Frame.Window(), &window);
    Send(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(window.left + 100, window.top + 10));
    EXPECT_TRUE(IsZoomed(Frame.Window())) << "double click beside the buttons";
}

TEST_F(CaptionBarInput, PressBesideTheButtonsIsLeftToTheWindow)
{
    RECT window;
    GetWindowRect(Frame.Window(), &window);
    Send(WM_NCLBUTTONDOWN, HTNOWHERE, MAKELPARAM(window.left + 100, window.top + 10));
    EXPECT_EQ(nullptr, GetCapture());
    Release(Frame.ButtonPoint(0, 7, 7));
    EXPECT_TRUE(Posted().empty()) << "a release without a press on a button";
}

// The whole way through Wine's input: the hit test of the caption, the
// non-client press and the release come from a real mouse click.
TEST_F(CaptionBarInput, RealMouseClickPostsTheCommand)
{
    const POINT on = Frame.ButtonPoint(0, 7, 7);
    // Every event carries the point: a bare press lands wherever the cursor
    // last was, and SetCursorPos may not have reached the display yet.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT clicks[3] = {};
    const DWORD flags[3] = {MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 3; ++i) {
        clicks[i].type = INPUT_MOUSE;
        clicks[i].mi.dx = MulDiv(on.x, 65535, width - 1);
        clicks[i].mi.dy = MulDiv(on.y, 65535, height - 1);
        clicks[i].mi.dwFlags = flags[i] | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    }
    ASSERT_EQ(3u, SendInput(3, clicks, sizeof(INPUT)));
    for (int i = 0; i < 50 && Recorder.Received().empty(); ++i)
        Test_Pump(20);
    EXPECT_EQ(std::vector<WPARAM>{2}, Posted());
}

} // namespace

namespace {

// The minimise button of a skinned frame: the command is posted, so the
// window is still there, with its face drawn up again, when the release
// returns, and minimises once the queue runs.
TEST(CaptionBarOwner, MinimiseActsAfterTheButtonIsRepainted)
{
    const COLORREF up = RGB(90, 10, 10);
    CTestFrame frame(300, 2);
    frame.Bar()->SetButton(1, CAPTIONBUTTON_PUSH, 0, frame.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0,
                           Test_SolidBitmap(14, 14, up), nullptr, nullptr, nullptr);
    const POINT on = frame.ButtonPoint(1, 7, 7);
    SendMessageA(frame.Window(), WM_NCLBUTTONDOWN, HTCAPTION, frame.ScreenParam(on));
    SendMessageA(frame.Window(), WM_LBUTTONUP, 0, frame.ClientParam(on));
    EXPECT_FALSE(IsIconic(frame.Window())) << "minimised before the button was repainted";
    EXPECT_EQ(up, frame.ButtonColor(1));
    Test_Pump(50);
    EXPECT_TRUE(IsIconic(frame.Window()));
}

} // namespace
