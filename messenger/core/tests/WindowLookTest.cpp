#include "WindowLook.h"

#include "ProgramIni.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowLook, TransparencyPercentBecomesAlpha)
{
    HWND window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    struct Case {
        int Percent;
        BYTE Alpha;
    };
    const Case cases[] = {{0, 255}, {20, 204}, {100, 0}, {150, 0}};
    for (const Case& c : cases) {
        Util_SetWindowAlpha(window, c.Percent);
        BYTE alpha = 0;
        DWORD flags = 0;
        ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags)) << "percent " << c.Percent;
        EXPECT_EQ(c.Alpha, alpha) << "percent " << c.Percent;
        EXPECT_EQ(static_cast<DWORD>(LWA_ALPHA), flags) << "percent " << c.Percent;
    }
    CTempProgramFolder folder;
    Util_ApplyTransparency(window);
    EXPECT_EQ(0, GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_LAYERED) << "the default -1 is opaque";
    Util_WriteIniInt("Default", "Transparent", 20);
    Util_ApplyTransparency(window);
    BYTE alpha = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr));
    EXPECT_EQ(204, alpha);
    DestroyWindow(window);
}

TEST(WindowLook, GuiFontIsTwelvePixelsAndKept)
{
    HFONT font = Util_GetGuiFont();
    LOGFONTA description;
    ASSERT_TRUE(GetObjectA(font, sizeof(description), &description));
    EXPECT_TRUE(description.lfHeight == 12 || description.lfHeight == -12) << description.lfHeight;
    EXPECT_EQ(font, Util_GetGuiFont());
}

}  // namespace
