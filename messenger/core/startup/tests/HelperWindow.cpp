#include "HelperWindow.h"

#include "MainMessages.h"
#include "StartUp.h"

#include <cstring>

namespace {

template <class Owner>
HWND CreateTestWindow(const char* className, WNDPROC procedure, Owner* owner)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowA(className, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), owner);
}

template <class Owner>
Owner* OwnerOf(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return reinterpret_cast<Owner*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

} // namespace

CHelperWindow::CHelperWindow() : m_Window(CreateTestWindow("StartupTestHelper", WindowProc, this)) {}

CHelperWindow::~CHelperWindow()
{
    DestroyWindow(m_Window);
}

LRESULT CALLBACK CHelperWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CHelperWindow* self = OwnerOf<CHelperWindow>(window, message, lParam);
    if (message == WM_COPYDATA && self) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        ReceivedCopy copy = {};
        copy.Kind = data->dwData;
        copy.Sender = wParam;
        if (data->cbData == sizeof(copy.Record))
            memcpy(&copy.Record, data->lpData, sizeof(copy.Record));
        else
            copy.Kind = ~ULONG_PTR(0);  // a wrong size shows as an unknown kind
        self->m_Received.push_back(copy);
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

CTestMainWindow::CTestMainWindow() : m_Window(CreateTestWindow("StartupTestMain", WindowProc, this)) {}

CTestMainWindow::~CTestMainWindow()
{
    DestroyWindow(m_Window);
}

LRESULT CALLBACK CTestMainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CTestMainWindow* self = OwnerOf<CTestMainWindow>(window, message, lParam);
    if (!self)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_COPYDATA:
        return Main_OnCopyData(window, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_URLCOMMAND:
        self->m_UrlCommands.push_back(wParam == URLCOMMAND_RUN ? reinterpret_cast<const char*>(lParam) : "(other)");
        return 1;
    case WM_LOGINCOMMAND:
        self->m_Steps.push_back(wParam);
        if (wParam == LOGINSTEP_ANSWER_AUTH)
            return Main_AnswerAuthRequest(static_cast<int>(lParam));
        if (wParam == LOGINSTEP_ASK_AUTH)
            return Main_AskAuthRequest();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void Test_PumpMessages(void)
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
