// The window a request reports to, with its message and wParam. Nothing is
// delivered once the window has gone or was dropped.
#pragma once

#include <windows.h>

class CRequestOwner {
public:
    void Set(HWND window, UINT message, WPARAM wParam);
    void Drop(HWND window);
    // The window while it still exists, else null.
    HWND GetLiveWindow() const;
    // SendMessage with the reply; 0 without a live window.
    int Deliver(LPARAM reply) const;

private:
    HWND m_Window = nullptr;
    UINT m_Message = 0;
    WPARAM m_WParam = 0;
};
