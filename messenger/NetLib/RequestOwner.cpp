#include "RequestOwner.h"

void CRequestOwner::Set(HWND window, UINT message, WPARAM wParam)
{
    m_Window = window;
    m_Message = message;
    m_WParam = wParam;
}

void CRequestOwner::Drop(HWND window)
{
    if (window && window == m_Window)
        m_Window = nullptr;
}

HWND CRequestOwner::GetLiveWindow() const
{
    return m_Window && IsWindow(m_Window) ? m_Window : nullptr;
}

int CRequestOwner::Deliver(LPARAM reply) const
{
    HWND window = GetLiveWindow();
    return window ? (int)SendMessageA(window, m_Message, m_WParam, reply) : 0;
}
