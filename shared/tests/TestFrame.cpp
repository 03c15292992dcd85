#include "TestFrame.h"

#include <commctrl.h>

namespace {

const char kFrameClass[] = "CaptionBarTestFrame";
const char kRecorderClass[] = "CaptionBarTestRecorder";
const int kFrameHeight = 160;

void RegisterOnce(const char* name, WNDPROC procedure)
{
    WNDCLASSA existing;
    if (GetClassInfoA(GetModuleHandleA(nullptr), name, &existing))
        return;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

} // namespace

CTestFrame::CTestFrame(int width, int buttonCount, DWORD style) : m_window(nullptr), m_bar(nullptr)
{
    RegisterOnce(kFrameClass, WindowProc);
    m_window = CreateWindowExA(0, kFrameClass, "Caption bar", style, 40, 40, width, kFrameHeight, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    m_bar = new CCaptionButtonBar(m_window, buttonCount);
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_bar));
    ShowWindow(m_window, SW_SHOW);
    SetForegroundWindow(m_window);
    UpdateWindow(m_window);
    Test_Pump(50);
}

CTestFrame::~CTestFrame()
{
    Destroy();
}

CCaptionButtonBar* CTestFrame::TakeBar()
{
    CCaptionButtonBar* bar = m_bar;
    m_bar = nullptr;
    if (m_window != nullptr)
        SetWindowLongPtrA(m_window, GWLP_USERDATA, 0);
    return bar;
}

void CTestFrame::Adopt(CCaptionButtonBar* bar)
{
    delete m_bar;
    m_bar = bar;
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(bar));
}

void CTestFrame::Destroy()
{
    if (m_window != nullptr)
        DestroyWindow(m_window);
    m_window = nullptr;
    delete m_bar;
    m_bar = nullptr;
}

LRESULT CALLBACK CTestFrame::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CCaptionButtonBar* bar = reinterpret_cast<CCaptionButtonBar*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (bar == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_NCPAINT:
        DefWindowProcA(window, message, wParam, lParam);
        return bar->OnNcPaint(window, wParam, lParam);
    case WM_NCACTIVATE:
        DefWindowProcA(window, message, wParam, lParam);
        return bar->OnNcActivate(window, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
        return bar->OnNcLButtonDblClk(window, wParam, lParam);
    case WM_NCLBUTTONDOWN:
        return bar->OnNcLButtonDown(window, wParam, lParam);
    case WM_LBUTTONUP:
        return bar->OnLButtonUp(window, wParam, lParam);
    case WM_MOUSEMOVE:
        return bar->OnMouseMove(window, wParam, lParam);
    case WM_NCMOUSEMOVE:
        return bar->OnNcMouseMove(window, wParam, lParam);
    case WM_SETTEXT:
        return bar->OnSetText(window, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

POINT CTestFrame::ButtonPoint(int index, int dx, int dy) const
{
    RECT window, button = {};
    GetWindowRect(m_window, &window);
    if (m_bar != nullptr)
        m_bar->GetButtonRect(index, &button);
    return POINT{window.left + button.left + dx, window.top + button.top + dy};
}

LPARAM CTestFrame::ScreenParam(POINT point) const
{
    return MAKELPARAM(point.x, point.y);
}

LPARAM CTestFrame::ClientParam(POINT screenPoint) const
{
    ScreenToClient(m_window, &screenPoint);
    return MAKELPARAM(screenPoint.x, screenPoint.y);
}

COLORREF CTestFrame::PixelAt(int x, int y) const
{
    HDC dc = GetWindowDC(m_window);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(m_window, dc);
    return color;
}

COLORREF CTestFrame::ButtonColor(int index) const
{
    RECT button = {};
    if (m_bar == nullptr || !m_bar->GetButtonRect(index, &button))
        return CLR_INVALID;
    return PixelAt(button.left + 7, button.top + 7);
}

CRecorder::CRecorder() : m_window(nullptr)
{
    RegisterOnce(kRecorderClass, WindowProc);
    m_window = CreateWindowExA(0, kRecorderClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

CRecorder::~CRecorder()
{
    DestroyWindow(m_window);
}

const std::vector<PostedMessage>& CRecorder::Received()
{
    Test_Pump(0);
    return m_received;
}

LRESULT CALLBACK CRecorder::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CRecorder* recorder = reinterpret_cast<CRecorder*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (recorder != nullptr && message >= WM_APP)
        recorder->m_received.push_back(PostedMessage{message, wParam, lParam});
    return DefWindowProcA(window, message, wParam, lParam);
}

void Test_Pump(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (GetTickCount() - start >= milliseconds)
            return;
        Sleep(10);
    }
}

int Test_PutCursor(POINT point)
{
    SetCursorPos(point.x, point.y);
    for (int i = 0; i < 100; ++i) {
        POINT now;
        if (GetCursorPos(&now) && now.x == point.x && now.y == point.y)
            return 1;
        Test_Pump(10);
    }
    return 0;
}

HBITMAP Test_SolidBitmap(int width, int height, COLORREF color)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(color);
    RECT all = {0, 0, width, height};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}
