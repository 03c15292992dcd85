// A shown, active top-level window whose procedure hands the caption-button
// bar its messages the way the skinned hosts do, and a window that records
// what the buttons post.
#pragma once

#include <windows.h>

#include <vector>

#include "CaptionButtonBar.h"

class CTestFrame {
public:
    // The bar is made with the window and deleted with it, unless taken.
    CTestFrame(int width, int buttonCount, DWORD style = WS_OVERLAPPEDWINDOW);
    ~CTestFrame();
    CTestFrame(const CTestFrame&) = delete;
    CTestFrame& operator=(const CTestFrame&) = delete;

    HWND Window() const { return m_window; }
    CCaptionButtonBar* Bar() const { return m_bar; }
    // Leaves the bar to the caller; the window stops forwarding to it.
    CCaptionButtonBar* TakeBar();
    // Forwards to this bar from now on, and deletes it with the window.
    void Adopt(CCaptionButtonBar* bar);
    void Destroy();

    // Screen point at an offset from the top-left of button index.
    POINT ButtonPoint(int index, int dx, int dy) const;
    LPARAM ScreenParam(POINT point) const;
    LPARAM ClientParam(POINT screenPoint) const;
    // Colour of one pixel in window coordinates.
    COLORREF PixelAt(int x, int y) const;
    // Colour at the middle of a button.
    COLORREF ButtonColor(int index) const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window;
    CCaptionButtonBar* m_bar;
};

struct PostedMessage {
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
};

class CRecorder {
public:
    CRecorder();
    ~CRecorder();
    CRecorder(const CRecorder&) = delete;
    CRecorder& operator=(const CRecorder&) = delete;

    HWND Window() const { return m_window; }
    // Everything posted so far, after the queue has been emptied.
    const std::vector<PostedMessage>& Received();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window;
    std::vector<PostedMessage> m_received;
};

// Dispatches what arrives for about the given time.
void Test_Pump(DWORD milliseconds);
// Puts the mouse cursor on the point and waits until the system reports it
// there: Wine moves it on the display a little later. 1 when it arrived.
int Test_PutCursor(POINT point);
// A bitmap of one colour, as the caller of SetButton would hand over.
HBITMAP Test_SolidBitmap(int width, int height, COLORREF color);
