#include "MainWindowRecorder.h"

#include "MainMessages.h"
#include "MainState.h"

#include <algorithm>

namespace {

std::vector<CRecordedMessage> g_Received;

}  // namespace

std::string Test_Describe(const std::vector<CRecordedMessage>& messages)
{
    std::string text;
    for (const CRecordedMessage& m : messages)
        text += (m.Message == WM_COMMAND ? " WM_COMMAND " : " WM_PRESENCECOMMAND ") + std::to_string(m.Command);
    return text.empty() ? " (none)" : text;
}

CMainWindowRecorder::CMainWindowRecorder()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "Quill";
    RegisterClassA(&windowClass);
    m_Window = CreateWindowExA(0, "Quill", "recorder", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 200, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    g_Received.clear();
    Main_SetWindow(m_Window);
}

CMainWindowRecorder::~CMainWindowRecorder()
{
    Main_SetWindow(nullptr);
    DestroyWindow(m_Window);
    Test_Pump(0);
    g_Received.clear();
}

std::vector<CRecordedMessage> CMainWindowRecorder::Take()
{
    Test_Pump(50);
    std::vector<CRecordedMessage> taken;
    taken.swap(g_Received);
    return taken;
}

std::vector<CRecordedMessage> CMainWindowRecorder::TakeCommands()
{
    std::vector<CRecordedMessage> taken = Take();
    taken.erase(std::remove(taken.begin(), taken.end(), CRecordedMessage{WM_COMMAND, 40203}), taken.end());
    return taken;
}

bool CMainWindowRecorder::Has(UINT message, WPARAM command) const
{
    return std::find(g_Received.begin(), g_Received.end(), CRecordedMessage{message, command}) != g_Received.end();
}

LRESULT CALLBACK CMainWindowRecorder::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_PRESENCECOMMAND) {
        g_Received.push_back({message, wParam});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void Test_Pump(DWORD milliseconds)
{
    Test_PumpUntil([] { return false; }, milliseconds);
}

bool Test_PumpUntil(const std::function<bool()>& done, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (done())
            return true;
        if (GetTickCount() - start >= milliseconds)
            return false;
        Sleep(10);
    }
}
