#include "PresenceDoubles.h"
#include "PresenceHarness.h"
#include "PresenceSync.h"

#include "Session.h"
#include "SkinRes.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const int kAlertIcon = 3037;
const int kButtonImage = 3435;

std::string Describe(const std::vector<CTrayChange>& tray)
{
    std::ostringstream text;
    for (const CTrayChange& t : tray)
        if (t.Status < 0)
            text << "icon " << t.Icon << "; ";
        else
            text << "status " << t.Status << "; ";
    return text.str();
}

HICON NewIcon()
{
    return CopyIcon(LoadIconA(nullptr, IDI_APPLICATION));
}

bool IconAlive(HICON icon)
{
    ICONINFO info;
    if (!GetIconInfo(icon, &info))
        return false;
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return true;
}

class FlashTest : public CMainWindowTest {
protected:
    bool WaitForTray(size_t count)
    {
        return Test_PumpUntil([count] { return g_Doubles.Tray.size() >= count; }, 4000);
    }
};

TEST_F(FlashTest, TrayAlternatesUntilTheMessageIsSeen)
{
    const HICON alert = LoadIconA(GetResourceHandle(), MAKEINTRESOURCEA(kAlertIcon));
    ASSERT_NE(nullptr, alert) << "icon 3037 missing from LangRes";
    const HICON icon = NewIcon();
    g_Session.SetOnlineState(2);
    Main_StartNewMessageFlash(icon);
    EXPECT_EQ(1, Main_IsNewMessageFlashing());

    ASSERT_TRUE(WaitForTray(4)) << Describe(g_Doubles.Tray);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(-1, g_Doubles.Tray[i].Status) << "step " << i << ": " << Describe(g_Doubles.Tray);
        EXPECT_EQ(i % 2 == 0 ? alert : icon, g_Doubles.Tray[i].Icon) << "step " << i << ": " << Describe(g_Doubles.Tray);
    }
    EXPECT_TRUE(m_Main->ButtonMessages.empty());

    Main_ClearNewMessageFlash();
    const size_t before = g_Doubles.Tray.size();
    ASSERT_TRUE(Test_PumpUntil([this] { return m_Main->ButtonMessages.size() >= 2; }, 2000));
    EXPECT_EQ(0, Main_IsNewMessageFlashing());
    ASSERT_EQ(before + 1, g_Doubles.Tray.size()) << Describe(g_Doubles.Tray);
    EXPECT_EQ(2, g_Doubles.Tray.back().Status) << "the tray shows the own status again";
    EXPECT_EQ(static_cast<UINT>(WM_USER + 2), m_Main->ButtonMessages[0].Message) << "the blinking stops";
    EXPECT_EQ(0u, m_Main->ButtonMessages[0].Id);
    EXPECT_EQ(static_cast<UINT>(WM_USER + 1), m_Main->ButtonMessages[1].Message);
    EXPECT_EQ(kButtonImage, m_Main->ButtonMessages[1].LParam) << "the normal image";

    Test_PumpFor(1200);
    EXPECT_EQ(before + 1, g_Doubles.Tray.size()) << "no step after the end: " << Describe(g_Doubles.Tray);
}

TEST_F(FlashTest, WithoutIconTheStatusDisplaysAlternate)
{
    g_Session.SetOnlineState(3);
    Main_StartNewMessageFlash(nullptr);
    ASSERT_TRUE(WaitForTray(3)) << Describe(g_Doubles.Tray);
    const int expected[] = {0, 3, 0};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(expected[i], g_Doubles.Tray[i].Status) << "step " << i << ": " << Describe(g_Doubles.Tray);
}

// The icon the flash shows in the tray between the alert steps.
HICON FlashedIcon(size_t from)
{
    const HICON alert = LoadIconA(GetResourceHandle(), MAKEINTRESOURCEA(kAlertIcon));
    for (size_t i = from; i < g_Doubles.Tray.size(); ++i)
        if (g_Doubles.Tray[i].Status < 0 && g_Doubles.Tray[i].Icon != alert)
            return g_Doubles.Tray[i].Icon;
    return nullptr;
}

// Messages of one kind arriving in a burst keep the flash's icon; another
// kind, or a message after the flash was seen, brings an icon of its own.
TEST_F(FlashTest, ABurstOfOneKindKeepsItsFlashIcon)
{
    const int kMessageIcon = 271, kMailIcon = 281;
    g_Session.SetOnlineState(2);
    Main_StartNewMessageFlashOf(kMessageIcon);
    ASSERT_TRUE(Test_PumpUntil([] { return FlashedIcon(0) != nullptr; }, 4000)) << Describe(g_Doubles.Tray);
    const HICON first = FlashedIcon(0);
    for (int i = 0; i < 20; ++i)
        Main_StartNewMessageFlashOf(kMessageIcon);
    size_t from = g_Doubles.Tray.size();
    ASSERT_TRUE(Test_PumpUntil([from] { return FlashedIcon(from) != nullptr; }, 4000)) << Describe(g_Doubles.Tray);
    EXPECT_EQ(first, FlashedIcon(from)) << "the same icon goes on";
    EXPECT_TRUE(IconAlive(first));

    Main_StartNewMessageFlashOf(kMailIcon);
    EXPECT_FALSE(IconAlive(first)) << "another kind replaces it";
    from = g_Doubles.Tray.size();
    ASSERT_TRUE(Test_PumpUntil([from] { return FlashedIcon(from) != nullptr; }, 4000)) << Describe(g_Doubles.Tray);
    const HICON mail = FlashedIcon(from);
    EXPECT_TRUE(IconAlive(mail));

    Main_ClearNewMessageFlash();
    Main_StartNewMessageFlashOf(kMailIcon);
    EXPECT_EQ(1, Main_IsNewMessageFlashing()) << "a message after the flash was seen starts it again";
    EXPECT_FALSE(IconAlive(mail)) << "with an icon of its own";
}

TEST_F(FlashTest, FlashOwnsItsIconAndEndsWithTheWindow)
{
    const HICON first = NewIcon();
    const HICON second = NewIcon();
    Main_StartNewMessageFlash(first);
    Main_StartNewMessageFlash(second);
    EXPECT_FALSE(IconAlive(first)) << "the replaced icon is released";
    EXPECT_TRUE(IconAlive(second));
    ASSERT_TRUE(WaitForTray(2));

    m_Main.reset();
    EXPECT_EQ(0, Main_IsNewMessageFlashing());
    EXPECT_FALSE(IconAlive(second)) << "released when the main window goes";
    const size_t after = g_Doubles.Tray.size();
    Test_PumpFor(1200);
    EXPECT_EQ(after, g_Doubles.Tray.size()) << Describe(g_Doubles.Tray);
}

}  // namespace
