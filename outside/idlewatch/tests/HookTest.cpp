// The hook as the messenger installs it, reporting to a window of the main
// window class "Quillpost", which it always notifies.
#include "IdleWatch.h"

#include <gtest/gtest.h>

namespace {

int g_Reports;
int g_BadReports;

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && wParam == IDLEWATCH_ACTIVITY_COMMAND) {
        if (lParam == 0)
            ++g_Reports;
        else
            ++g_BadReports;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void PumpFor(DWORD milliseconds, bool untilReport)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds && !(untilReport && g_Reports > 0)) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
}

class IdleHookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_Module = LoadLibraryA("idlewatch.dll");
        ASSERT_NE(nullptr, s_Module) << "error " << GetLastError();
        s_Hook = reinterpret_cast<HOOKPROC>(
            reinterpret_cast<void*>(GetProcAddress(s_Module, "HookProc")));
        ASSERT_NE(nullptr, s_Hook);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = MainWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "Quillpost";
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        RegisterClassA(&wc);
    }

    void SetUp() override
    {
        m_Window = CreateWindowExA(WS_EX_TOPMOST, "Quillpost", "idle test", WS_POPUP | WS_VISIBLE, 0,
                                   0, 400, 400, nullptr, nullptr, GetModuleHandleA(nullptr),
                                   nullptr);
        ASSERT_NE(nullptr, m_Window);
        SetForegroundWindow(m_Window);
        SetFocus(m_Window);
        // Earlier reports of this process must not hold the next one back.
        PumpFor(IDLEWATCH_REPORT_INTERVAL_MS + 100, false);
        g_Reports = 0;
        g_BadReports = 0;
    }

    void TearDown() override
    {
        DestroyWindow(m_Window);
        EXPECT_EQ(0, g_BadReports) << "reports with a non-zero lParam";
    }

    // Installs the hook the way the messenger does, for all threads.
    static HHOOK Install(int kind) { return SetWindowsHookExA(kind, s_Hook, s_Module, 0); }

    static HMODULE s_Module;
    static HOOKPROC s_Hook;
    HWND m_Window = nullptr;
};

HMODULE IdleHookTest::s_Module;
HOOKPROC IdleHookTest::s_Hook;

TEST_F(IdleHookTest, ReportsABurstOnceAndSkipsNonActionCodes)
{
    s_Hook(-1, 0, 0);
    PumpFor(200, false);
    EXPECT_EQ(0, g_Reports) << "a negative code is no input";
    s_Hook(HC_ACTION, 'A', 0);
    PumpFor(200, false);
    EXPECT_EQ(1, g_Reports) << "first input of a burst";
    for (int i = 0; i < 20; ++i)
        s_Hook(HC_ACTION, 'B', 0);
    PumpFor(200, false);
    EXPECT_EQ(1, g_Reports) << "the rest of the burst";
    PumpFor(IDLEWATCH_REPORT_INTERVAL_MS, false);
    s_Hook(HC_ACTION, 'C', 0);
    PumpFor(200, false);
    EXPECT_EQ(2, g_Reports) << "input after the interval";
}

TEST_F(IdleHookTest, RealMouseInputIsReported)
{
    HHOOK hook = Install(WH_MOUSE);
    ASSERT_NE(nullptr, hook) << "error " << GetLastError();
    // Two moves, so that at least one changes the position whatever it was.
    INPUT inputs[2] = {};
    for (int i = 0; i < 2; ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dx = (50 + 70 * i) * 65535 / GetSystemMetrics(SM_CXSCREEN);
        inputs[i].mi.dy = (50 + 70 * i) * 65535 / GetSystemMetrics(SM_CYSCREEN);
        inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    }
    EXPECT_EQ(2u, SendInput(2, inputs, sizeof(INPUT)));
    PumpFor(5000, true);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(1, g_Reports) << "mouse move over the window";
}

TEST_F(IdleHookTest, RealKeyboardInputIsReported)
{
    HHOOK hook = Install(WH_KEYBOARD);
    ASSERT_NE(nullptr, hook) << "error " << GetLastError();
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = VK_SHIFT;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    EXPECT_EQ(2u, SendInput(2, inputs, sizeof(INPUT)));
    PumpFor(5000, true);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(1, g_Reports) << "shift pressed and released";
}

}  // namespace
