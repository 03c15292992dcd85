// The messages a host window hands to its caption-button bar.
#include "CaptionButtonBar.h"

#include <commctrl.h>
#include <windowsx.h>

LRESULT CCaptionButtonBar::OnNcPaint(HWND, WPARAM, LPARAM)
{
    RedrawButtons();
    return 0;
}

// TRUE: a FALSE answer to a deactivation would keep the frame active.
LRESULT CCaptionButtonBar::OnNcActivate(HWND, WPARAM wParam, LPARAM)
{
    if (wParam != 0 && m_toolTip != nullptr)
        SendMessageA(m_toolTip, TTM_ACTIVATE, wParam, 0);
    RedrawButtons();
    return TRUE;
}

LRESULT CCaptionButtonBar::OnNcLButtonDblClk(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (FindButton(lParam) >= 0)
        return 0;
    return DefWindowProcA(window, WM_NCLBUTTONDBLCLK, wParam, lParam);
}

LRESULT CCaptionButtonBar::OnNcLButtonDown(HWND window, WPARAM wParam, LPARAM lParam)
{
    const int index = FindButton(lParam);
    if (index < 0)
        return DefWindowProcA(window, WM_NCLBUTTONDOWN, wParam, lParam);
    SetCapture(m_frame);
    PaintButton(index, !m_buttons[index].IsChecked());
    m_pressed = index;
    return 0;
}

int CCaptionButtonBar::IsPressedButtonUnder(LPARAM clientPoint) const
{
    POINT point = {GET_X_LPARAM(clientPoint), GET_Y_LPARAM(clientPoint)};
    ClientToScreen(m_frame, &point);
    return HitTest(m_pressed, point.x, point.y);
}

LRESULT CCaptionButtonBar::OnMouseMove(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (m_pressed < 0 || m_frame == nullptr || GetCapture() != m_frame)
        return DefWindowProcA(window, WM_MOUSEMOVE, wParam, lParam);
    const int checked = m_buttons[m_pressed].IsChecked();
    PaintButton(m_pressed, IsPressedButtonUnder(lParam) ? !checked : checked);
    return 0;
}

LRESULT CCaptionButtonBar::OnLButtonUp(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (m_pressed < 0 || m_frame == nullptr || GetCapture() != m_frame)
        return DefWindowProcA(window, WM_LBUTTONUP, wParam, lParam);
    const int index = m_pressed;
    const int released = IsPressedButtonUnder(lParam);
    ReleaseCapture();
    CCaptionButton& button = m_buttons[index];
    if (released)
        button.Click();
    PaintButton(index, button.IsChecked());
    m_pressed = -1;
    return 0;
}

// Relayed as the client-area move it is to the tools, whose rectangles are
// in client coordinates: Wine's tooltip control ignores a relayed
// WM_NCMOUSEMOVE, and Windows treats both alike.
LRESULT CCaptionButtonBar::OnNcMouseMove(HWND, WPARAM, LPARAM lParam)
{
    if (m_toolTip == nullptr || m_frame == nullptr || !IsWindow(m_frame))
        return 0;
    POINT client = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(m_frame, &client);
    MSG relay = {};
    relay.hwnd = m_frame;
    relay.message = WM_MOUSEMOVE;
    relay.lParam = MAKELPARAM(client.x, client.y);
    relay.time = static_cast<DWORD>(GetMessageTime());
    GetCursorPos(&relay.pt);
    SendMessageA(m_toolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relay));
    return 0;
}

LRESULT CCaptionButtonBar::OnSetText(HWND window, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = DefWindowProcA(window, WM_SETTEXT, wParam, lParam);
    RedrawButtons();
    return result;
}
