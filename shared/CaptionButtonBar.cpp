#include "CaptionButtonBar.h"

#include "CaptionButtonFace.h"

#include <commctrl.h>
#include <new>
#include <stdio.h>
#include <windowsx.h>

namespace {

enum {
    BUTTON_SIZE = 14,
    BUTTON_RIGHT_GAP = 5, // from the frame's right edge to button 0
    BUTTON_TOP = 4,
    TOOL_ID_BASE = 100
};

// With the frame's module in every build: the tooltip class is global, so
// the instance only names who made the window.
HWND CreateToolTip(HWND frame)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    HINSTANCE instance = frame != nullptr ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(frame, GWLP_HINSTANCE))
                                          : GetModuleHandleA(nullptr);
    return CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, frame, nullptr, instance, nullptr);
}

// The size comctl32 5 accepts; the newer one with lpReserved is refused
// there.
TOOLINFOA MakeToolInfo(HWND frame, int index)
{
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = frame;
    tool.uId = static_cast<UINT_PTR>(index + TOOL_ID_BASE);
    return tool;
}

void DeleteHandedBitmaps(HBITMAP up, HBITMAP down)
{
    if (up != nullptr)
        DeleteObject(up);
    if (down != nullptr && down != up)
        DeleteObject(down);
}

} // namespace

CCaptionButtonBar::CCaptionButtonBar(HWND frame, int count)
    : m_pressed(-1), m_buttons(nullptr), m_count(0), m_frame(nullptr), m_toolTip(nullptr)
{
    Attach(frame, count);
}

CCaptionButtonBar::~CCaptionButtonBar()
{
    SetCount(0);
    // A tooltip owned by a frame that is gone has gone with it.
    if (m_toolTip != nullptr && IsWindow(m_toolTip))
        DestroyWindow(m_toolTip);
}

void CCaptionButtonBar::Attach(HWND frame, int count)
{
    // Ends a press and drops the tools while they still name the old frame.
    SetCount(0);
    if (m_frame != nullptr && IsWindow(m_frame) && m_toolTip != nullptr) {
        DestroyWindow(m_toolTip);
        m_toolTip = nullptr;
    }
    m_frame = frame;
    if (m_toolTip == nullptr || !IsWindow(m_toolTip))
        m_toolTip = CreateToolTip(frame);
    SetCount(count);
}

// A count of 0 or less leaves no buttons and a count of 0, so that no
// handler walks the freed array.
void CCaptionButtonBar::SetCount(int count)
{
    if (m_pressed >= 0 && m_frame != nullptr && GetCapture() == m_frame)
        ReleaseCapture();
    m_pressed = -1;
    if (m_toolTip != nullptr && IsWindow(m_toolTip)) {
        for (int i = 0; i < m_count; ++i) {
            TOOLINFOA tool = MakeToolInfo(m_frame, i);
            SendMessageA(m_toolTip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
    delete[] m_buttons;
    m_buttons = nullptr;
    m_count = 0;
    if (count <= 0)
        return;
    m_buttons = new (std::nothrow) CCaptionButton[count];
    if (m_buttons == nullptr)
        return;
    m_count = count;
    for (int i = 0; i < count; ++i) {
        char text[16];
        snprintf(text, sizeof(text), "%d", i);
        m_buttons[i].SetTexts(text, text);
    }
}

void CCaptionButtonBar::SetButton(int index, int kind, int framed, HWND target, UINT message, WPARAM wParam,
                                  WPARAM uncheckedWParam, HBITMAP up, HBITMAP down, const char* upText,
                                  const char* downText)
{
    if (!IsButton(index)) {
        DeleteHandedBitmaps(up, down);
        return;
    }
    CCaptionButton& button = m_buttons[index];
    button.SetKind(kind);
    button.SetFramed(framed);
    button.SetCommand(target, message, wParam, uncheckedWParam);
    button.SetBitmaps(up, down);
    if (upText != nullptr)
        button.SetTexts(upText, downText != nullptr ? downText : upText);
}

CCaptionButton* CCaptionButtonBar::GetButton(int index)
{
    return IsButton(index) ? &m_buttons[index] : nullptr;
}

bool CCaptionButtonBar::FrameHasCaption() const
{
    return m_frame != nullptr && IsWindow(m_frame) &&
           (GetWindowLongPtrA(m_frame, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
}

int CCaptionButtonBar::GetButtonRect(int index, RECT* rect) const
{
    RECT window;
    if (!IsButton(index) || !FrameHasCaption() || !GetWindowRect(m_frame, &window))
        return 0;
    const int right = window.right - window.left - BUTTON_RIGHT_GAP - BUTTON_SIZE * index;
    SetRect(rect, right - BUTTON_SIZE, BUTTON_TOP, right, BUTTON_TOP + BUTTON_SIZE);
    return 1;
}

// Both bounds are exclusive, so the pixel where two buttons meet belongs
// to neither.
int CCaptionButtonBar::HitTest(int index, int x, int y) const
{
    RECT button, window;
    if (!GetButtonRect(index, &button) || !GetWindowRect(m_frame, &window))
        return 0;
    const int dx = x - window.left - button.left;
    const int dy = y - window.top - button.top;
    return dx > 0 && dx < BUTTON_SIZE && dy > 0 && dy < BUTTON_SIZE;
}

int CCaptionButtonBar::FindButton(LPARAM screenPoint) const
{
    for (int i = 0; i < m_count; ++i) {
        if (HitTest(i, GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)))
            return i;
    }
    return -1;
}

// The tool follows the face: its rectangle in client coordinates (negative
// above the client area) and the text of the state drawn.
void CCaptionButtonBar::RegisterTool(int index, const RECT* windowRect, int down)
{
    if (m_toolTip == nullptr || !IsWindow(m_toolTip))
        return;
    RECT window;
    POINT client = {0, 0};
    if (!GetWindowRect(m_frame, &window) || !ClientToScreen(m_frame, &client))
        return;
    TOOLINFOA tool = MakeToolInfo(m_frame, index);
    SendMessageA(m_toolTip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    tool.rect = *windowRect;
    OffsetRect(&tool.rect, window.left - client.x, window.top - client.y);
    tool.lpszText = const_cast<char*>(m_buttons[index].GetToolText(down));
    SendMessageA(m_toolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void CCaptionButtonBar::PaintButton(int index, int down)
{
    RECT rect;
    if (!GetButtonRect(index, &rect))
        return;
    RegisterTool(index, &rect, down);
    HDC dc = GetWindowDC(m_frame);
    if (dc == nullptr)
        return;
    CaptionFace_Draw(dc, &rect, &m_buttons[index], down);
    ReleaseDC(m_frame, dc);
}

void CCaptionButtonBar::RedrawButtons()
{
    for (int i = 0; i < m_count; ++i)
        PaintButton(i, m_buttons[i].IsChecked());
}
