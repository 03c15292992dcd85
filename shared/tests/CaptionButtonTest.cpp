#include "CaptionButton.h"
#include "TestFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const UINT kCommand = WM_APP + 7;

TEST(CaptionButton, StartsAsAnUncheckedPushButtonThatPostsNothing)
{
    CCaptionButton button;
    EXPECT_EQ(CAPTIONBUTTON_PUSH, button.GetKind());
    EXPECT_EQ(0, button.IsChecked());
    EXPECT_EQ(0, button.IsFramed());
    EXPECT_EQ(nullptr, button.GetTarget());
    EXPECT_EQ(nullptr, button.GetUpBitmap());
    EXPECT_STREQ("", button.GetToolText(0));
    EXPECT_STREQ("", button.GetToolText(1));
}

// Clicks of push and toggle buttons, and what reaches the target.
TEST(CaptionButton, ClicksPostTheChosenWParams)
{
    const struct {
        const char* name;
        int kind;
        WPARAM wParam;
        WPARAM uncheckedWParam;
        int clicks;
        std::vector<WPARAM> posted;
        int checkedAfter;
    } cases[] = {
        {"push", CAPTIONBUTTON_PUSH, 2, 9, 3, {2, 2, 2}, 0},
        {"toggle once", CAPTIONBUTTON_TOGGLE, 5, 6, 1, {5}, 1},
        {"toggle twice", CAPTIONBUTTON_TOGGLE, 5, 6, 2, {5, 6}, 0},
        {"toggle three times", CAPTIONBUTTON_TOGGLE, 5, 6, 3, {5, 6, 5}, 1},
    };
    for (const auto& c : cases) {
        CRecorder recorder;
        CCaptionButton button;
        button.SetKind(c.kind);
        button.SetCommand(recorder.Window(), kCommand, c.wParam, c.uncheckedWParam);
        for (int i = 0; i < c.clicks; ++i)
            button.Click();
        const auto& received = recorder.Received();
        ASSERT_EQ(c.posted.size(), received.size()) << c.name;
        for (size_t i = 0; i < received.size(); ++i) {
            EXPECT_EQ(kCommand, received[i].Message) << c.name << ", post " << i;
            EXPECT_EQ(c.posted[i], received[i].WParam) << c.name << ", post " << i;
            EXPECT_EQ(0, received[i].LParam) << c.name << ", post " << i;
        }
        EXPECT_EQ(c.checkedAfter, button.IsChecked()) << c.name;
    }
}

TEST(CaptionButton, ToggleWithoutTargetFlipsAndPostsNothing)
{
    CCaptionButton button;
    button.SetKind(CAPTIONBUTTON_TOGGLE);
    button.SetMessage(kCommand);
    button.Click();
    EXPECT_EQ(1, button.IsChecked());
    // Posting to no window would land in the thread's own queue.
    MSG message;
    EXPECT_FALSE(PeekMessageA(&message, reinterpret_cast<HWND>(-1), kCommand, kCommand, PM_REMOVE));
}

TEST(CaptionButton, TextsAreCopiesReplacedAndCleared)
{
    std::string up = "\xB4\xDD\xB1\xE2"; // "close" in EUC-KR
    CCaptionButton button;
    button.SetTexts(up.c_str(), "down");
    up[0] = 'x';
    EXPECT_STREQ("\xB4\xDD\xB1\xE2", button.GetToolText(0));
    EXPECT_STREQ("down", button.GetToolText(1));
    button.SetDownText(nullptr);
    EXPECT_STREQ("", button.GetToolText(1));
}

// The button owns its bitmaps: a replaced one is deleted, one handed in
// again or used for both faces is not deleted while it is still in use.
TEST(CaptionButton, DeletesEachBitmapOnceWhenNothingUsesIt)
{
    HBITMAP first = Test_SolidBitmap(14, 14, RGB(1, 2, 3));
    HBITMAP second = Test_SolidBitmap(14, 14, RGB(4, 5, 6));
    {
        CCaptionButton button;
        button.SetBitmaps(first, first);
        button.SetUpBitmap(first);
        EXPECT_EQ(OBJ_BITMAP, GetObjectType(first)) << "bitmap handed in again";
        button.SetUpBitmap(second);
        EXPECT_EQ(OBJ_BITMAP, GetObjectType(first)) << "still the down bitmap";
        button.SetDownBitmap(nullptr);
        EXPECT_EQ(0u, GetObjectType(first)) << "no longer used";
        EXPECT_EQ(OBJ_BITMAP, GetObjectType(second));
    }
    EXPECT_EQ(0u, GetObjectType(second)) << "deleted with the button";
}

} // namespace
