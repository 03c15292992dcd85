// alice and bob as in the two-user run, both with a skin that brings a
// character and a state list: bob picks states from his main window's state
// menu and sets a status text, and alice sees both; bob's messenger sets him
// away when he is idle and back at his first input, and alice sees that too.
#include "TwoUsersRun.h"

#include "LangResIds.h"
#include "MainMessages.h"
#include "MainWndIds.h"
#include "WindowShot.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The skin's items as it names them, code page 949, and the plain colours
// of their pictures.
const char kLunch[] = "\xC1\xA1\xBD\xC9\x20\xBD\xC4\xBB\xE7\x20\xC1\xDF";
const char kMeeting[] = "\xC8\xB8\xC0\xC7\x20\xC1\xDF";
const COLORREF kLunchColor = RGB(30, 160, 90);
const COLORREF kMeetingColor = RGB(200, 120, 20);
// The state menu's items as the arrow keys step on them.
const int kMenuLunch = 0;
const int kMenuMeeting = 1;
const int kMenuBusy = 2;
// What the idle watch reports at the user's input.
const WPARAM kUserActivity = 40203;

class PresenceRunTest : public TwoUsersRunTest {
  protected:
    static void SetUpTestSuite()
    {
        s_SkinSource = std::string(QUILL_TEST_DATA) + "\\e2e\\presence-skin";
        TwoUsersRunTest::SetUpTestSuite();
    }

    // Opens the user's state menu with the main window's state button and
    // chooses the item.
    static void ChooseState(CUserRun* user, int item)
    {
        ASSERT_TRUE(Drive_Post(user->Main, WM_COMMAND, kOwnStateButton, 0));
        CWindowQuery query;
        query.ClassName = "#32768";
        query.ProcessId = user->Messenger->ProcessId();
        query.VisibleOnly = true;
        HWND menu = Drive_WaitWindow(query, 15000, Serve());
        ASSERT_NE(nullptr, menu) << "no state menu opened";
        ASSERT_EQ(1, Drive_ChooseMenuItem(menu, item));
        ASSERT_EQ(1, Drive_WaitGone(query, 10000, Serve())) << "the state menu stays open";
    }

    // Waits until the user's own state button shows the text; what it shows.
    static std::string WaitOwnState(CUserRun* user, const std::string& text)
    {
        std::string shown;
        Drive_WaitUntil([&] { return (shown = OwnStateText(user)) == text; }, kSeenTimeoutMs, Serve());
        return shown;
    }

    // The pixels of the colour on the user's state button as the screen
    // shows it, with his main window brought to the top.
    static int PixelsOnStateButton(CUserRun* user, COLORREF color)
    {
        SetWindowPos(user->Main, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        HWND button = GetDlgItem(user->Main, kOwnStateButton);
        RECT rect;
        if (!button || !GetWindowRect(button, &rect))
            return -1;
        int count = 0;
        Drive_WaitUntil(
            [&] {
                HDC screen = GetDC(nullptr);
                const std::vector<unsigned char> rgb
                    = Shot_CaptureRgb(screen, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
                ReleaseDC(nullptr, screen);
                count = 0;
                for (size_t i = 0; i + 2 < rgb.size(); i += 3)
                    count += RGB(rgb[i], rgb[i + 1], rgb[i + 2]) == color;
                return count > 0;
            },
            5000, Serve());
        return count;
    }
};

TEST_F(PresenceRunTest, AStateFromTheStateMenuAndAStatusTextReachTheOther)
{
    std::string rows;
    ASSERT_EQ(kImageOnline, WaitForImage(s_Alice.get(), s_Bob.get(), kImageOnline, &rows)) << rows;
    // The skin names no state for the login: plain online.
    EXPECT_EQ(ResText(s_Bob.get(), IDS_STATUS_ONLINE), OwnStateText(s_Bob.get()));

    ChooseState(s_Bob.get(), kMenuLunch);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(kLunch, WaitOwnState(s_Bob.get(), kLunch)) << "bob's own state button";
    EXPECT_LT(0, PixelsOnStateButton(s_Bob.get(), kLunchColor)) << "the state's picture on bob's state button";
    // Kept beside the test's other output, the installation goes.
    if (Drive_SaveShot(s_Bob->Main, "presence-own-state.png"))
        printf("[ picture  ] presence-own-state.png\n");
    const std::string text = "back at three";
    SetStatusText(s_Bob.get(), text);
    std::string tip = WaitForTip(s_Alice.get(), s_Bob.get(), [&](const std::string& t) {
        return t.find(kLunch) != std::string::npos && t.find(text) != std::string::npos;
    });
    EXPECT_NE(std::string::npos, tip.find(kLunch)) << "alice's tip of bob:\n" << tip;
    EXPECT_NE(std::string::npos, tip.find(text)) << "alice's tip of bob:\n" << tip;
    EXPECT_EQ(kImageOnline, WaitForImage(s_Alice.get(), s_Bob.get(), kImageOnline, &rows)) << rows;

    ChooseState(s_Bob.get(), kMenuMeeting);
    if (HasFatalFailure())
        return;
    // A status text names the own status before the state does; the
    // picture is the state's.
    EXPECT_EQ(text, WaitOwnState(s_Bob.get(), text)) << "bob's own state button";
    EXPECT_LT(0, PixelsOnStateButton(s_Bob.get(), kMeetingColor)) << "the next state's picture";
    tip = WaitForTip(s_Alice.get(), s_Bob.get(), [&](const std::string& t) {
        return t.find(kMeeting) != std::string::npos && t.find(text) != std::string::npos;
    });
    EXPECT_NE(std::string::npos, tip.find(kMeeting)) << "alice's tip of bob after the second state:\n" << tip;
    EXPECT_EQ(std::string::npos, tip.find(kLunch)) << tip;

    // The list's busy entry is the busy command: a state is only for online.
    ChooseState(s_Bob.get(), kMenuBusy);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(kImageBusy, WaitForImage(s_Alice.get(), s_Bob.get(), kImageBusy, &rows)) << rows;
    EXPECT_EQ(text, WaitOwnState(s_Bob.get(), text)) << "busy with a status text shows the text";
    tip = WaitForTip(s_Alice.get(), s_Bob.get(),
                     [&](const std::string& t) { return t.find(kMeeting) == std::string::npos; });
    EXPECT_EQ(std::string::npos, tip.find(kMeeting)) << "busy dropped the state:\n" << tip;
    SetStatusText(s_Bob.get(), "");
    ASSERT_TRUE(Drive_Post(s_Bob->Main, WM_COMMAND, IDM_PRESENCE_ONLINE, 0));
    EXPECT_EQ(ResText(s_Bob.get(), IDS_STATUS_ONLINE), WaitOwnState(s_Bob.get(), ResText(s_Bob.get(), IDS_STATUS_ONLINE)));
}

// The idle time is a setting of milliseconds here; the input is what the
// idle watch reports to the main window.
TEST_F(PresenceRunTest, AnIdleUserGoesAwayAndComesBackAtHisFirstInput)
{
    std::string rows;
    ASSERT_EQ(kImageOnline, WaitForImage(s_Alice.get(), s_Bob.get(), kImageOnline, &rows)) << rows;
    const std::string ini = s_Bob->Folder + "\\KeloMsgr.ini";
    ASSERT_TRUE(WritePrivateProfileStringA("Default", "IdleAwayMs", "300", ini.c_str()));
    // Input restarts the idle count, now with the short time.
    ASSERT_TRUE(Drive_Post(s_Bob->Main, WM_COMMAND, kUserActivity, 0));
    EXPECT_EQ(kImageAbsent, WaitForImage(s_Alice.get(), s_Bob.get(), kImageAbsent, &rows))
        << "bob idle in alice's tree:\n" << rows;
    EXPECT_EQ(ResText(s_Bob.get(), IDS_STATUS_ABSENT),
              WaitOwnState(s_Bob.get(), ResText(s_Bob.get(), IDS_STATUS_ABSENT)));

    ASSERT_TRUE(WritePrivateProfileStringA("Default", "IdleAwayMs", nullptr, ini.c_str()));
    ASSERT_TRUE(Drive_Post(s_Bob->Main, WM_COMMAND, kUserActivity, 0));
    EXPECT_EQ(kImageOnline, WaitForImage(s_Alice.get(), s_Bob.get(), kImageOnline, &rows))
        << "bob back in alice's tree:\n" << rows;
    EXPECT_EQ(ResText(s_Bob.get(), IDS_STATUS_ONLINE),
              WaitOwnState(s_Bob.get(), ResText(s_Bob.get(), IDS_STATUS_ONLINE)));
}

}  // namespace
