#include "CaptionButtonBar.h"
#include "TestFrame.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

HWND ToolTipOf(HWND frame)
{
    HWND toolTip = nullptr;
    while ((toolTip = FindWindowExA(nullptr, toolTip, TOOLTIPS_CLASSA, nullptr)) != nullptr) {
        if (GetWindow(toolTip, GW_OWNER) == frame)
            return toolTip;
    }
    return nullptr;
}

std::string ToolText(HWND toolTip, HWND frame, int index)
{
    char text[256] = {};
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = frame;
    tool.uId = 100 + index;
    tool.lpszText = text;
    SendMessageA(toolTip, TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    return text;
}

// The texts a tool carries in each state, as SetButton was given them.
TEST(CaptionBarToolTip, ToolTextFollowsTheDrawnState)
{
    const struct {
        const char* name;
        const char* upText;
        const char* downText;
        const char* expectedUp;
        const char* expectedDown;
    } cases[] = {
        {"no texts given: the index", nullptr, nullptr, "1", "1"},
        {"up text only serves both", "\xB4\xDD\xB1\xE2", nullptr, "\xB4\xDD\xB1\xE2", "\xB4\xDD\xB1\xE2"},
        {"both texts", "show", "hide", "show", "hide"},
    };
    for (const auto& c : cases) {
        CTestFrame frame(300, 2);
        frame.Bar()->SetButton(1, CAPTIONBUTTON_TOGGLE, 0, nullptr, 0, 0, 0, nullptr, nullptr, c.upText,
                               c.downText);
        HWND toolTip = ToolTipOf(frame.Window());
        ASSERT_NE(nullptr, toolTip) << c.name;
        frame.Bar()->PaintButton(1, 0);
        EXPECT_EQ(c.expectedUp, ToolText(toolTip, frame.Window(), 1)) << c.name << ", up";
        frame.Bar()->PaintButton(1, 1);
        EXPECT_EQ(c.expectedDown, ToolText(toolTip, frame.Window(), 1)) << c.name << ", down";
    }
}

// Hovering a button over the caption, with the real cursor there and the
// non-client move the window gets, brings up that button's tip.
TEST(CaptionBarToolTip, HoverShowsTheTipOfTheButtonUnderTheCursor)
{
    for (int index = 0; index < 2; ++index) {
        CTestFrame frame(300, 2);
        frame.Bar()->SetButton(0, CAPTIONBUTTON_PUSH, 0, nullptr, 0, 0, 0, nullptr, nullptr, "close", nullptr);
        frame.Bar()->SetButton(1, CAPTIONBUTTON_PUSH, 0, nullptr, 0, 0, 0, nullptr, nullptr, "minimise", nullptr);
        SendMessageA(frame.Window(), WM_NCACTIVATE, TRUE, 0);
        HWND toolTip = ToolTipOf(frame.Window());
        ASSERT_NE(nullptr, toolTip);
        EXPECT_FALSE(IsWindowVisible(toolTip)) << "button " << index << ": tip before hovering";

        // A move onto the button, then the mouse rests there: every move
        // starts the tip's delay again. The display's own report of the
        // cursor's earlier place can come after the move and take the tip to
        // the other button before it shows; the hand then moves once more.
        const POINT on = frame.ButtonPoint(index, 7, 7);
        ASSERT_TRUE(Test_PutCursor(on));
        for (int move = 0; move < 5 && !IsWindowVisible(toolTip); ++move) {
            SendMessageA(frame.Window(), WM_NCMOUSEMOVE, HTCAPTION, frame.ScreenParam(on));
            for (int i = 0; i < 20 && !IsWindowVisible(toolTip); ++i)
                Test_Pump(50);
        }
        ASSERT_TRUE(IsWindowVisible(toolTip)) << "button " << index << ": no tip after hovering for 5 s";
        char text[256] = {};
        TOOLINFOA current = {};
        current.cbSize = TTTOOLINFOA_V2_SIZE;
        current.lpszText = text;
        ASSERT_TRUE(SendMessageA(toolTip, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&current)));
        EXPECT_EQ(static_cast<UINT_PTR>(100 + index), current.uId);
        EXPECT_STREQ(index == 0 ? "close" : "minimise", text);
    }
}

} // namespace
