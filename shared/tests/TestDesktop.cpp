// Every window of the tests lives on a desktop of its own, which Wine shows
// as a virtual desktop: there it draws and hit-tests the whole frame itself
// instead of leaving the caption to an X window manager (the test display
// has none, and Wine waits two seconds for one at every window's end).
#include <windows.h>

#include <gtest/gtest.h>

namespace {

const char kDesktop[] = "captionbar_tests";

class CTestDesktop : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Wine makes a named desktop virtual when its size is configured.
        RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Wine\\Explorer\\Desktops", kDesktop, REG_SZ, "1024x768",
                        sizeof("1024x768"));
        HDESK desktop = CreateDesktopA(kDesktop, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        ASSERT_NE(nullptr, desktop) << "CreateDesktop failed with " << GetLastError();
        ASSERT_TRUE(SetThreadDesktop(desktop)) << "SetThreadDesktop failed with " << GetLastError();
    }
};

const ::testing::Environment* const g_desktop = ::testing::AddGlobalTestEnvironment(new CTestDesktop);

} // namespace
