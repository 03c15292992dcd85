// The flat image button of skin layouts, tree panes and the ticker: a bitmap
// (and optionally a text) drawn over a copy of the parent's background,
// lit while the mouse is over it, sunken while pressed, able to blink, and
// clicking its parent with WM_COMMAND.
#pragma once

#include <windows.h>

// Style bits; other bits a layout passes along are kept and ignored.
enum {
    TLB_STYLE_EDGE = 0x001,       // draw the sunken or raised edge
    TLB_STYLE_CLICK_UP = 0x002,   // click when the left button is released
    TLB_STYLE_CLICK_DOWN = 0x004, // click as soon as it goes down
    TLB_STYLE_TEXT_RIGHT = 0x400  // window text right of a left-aligned bitmap
};

// Messages the button takes from its owner.
enum {
    WM_TLB_SETBITMAPID = WM_USER + 1,     // lParam: bitmap id
    WM_TLB_BLINK = WM_USER + 2,           // wParam: non-zero starts, 0 stops
    WM_TLB_RESETBACKGROUND = WM_USER + 4, // the parent's background changed
    WM_TLB_SETBITMAP = WM_USER + 5        // lParam: bitmap handle, owned from then on
};

enum { TLB_EDGE_NONE = 0, TLB_EDGE_SUNKEN = 1, TLB_EDGE_RAISED = 2 };

const UINT_PTR kTrackLookBlinkTimer = 1027;
const UINT kTrackLookBlinkMs = 500;

class CTrackLookButton {
public:
    CTrackLookButton();
    // Deletes the bitmaps and the background cache. A window that outlives
    // the object is detached from it first.
    virtual ~CTrackLookButton();
    CTrackLookButton(const CTrackLookButton&) = delete;
    CTrackLookButton& operator=(const CTrackLookButton&) = delete;

    // Bitmaps by skin id (Skin_LoadBitmap); an id of 0 loads nothing.
    HWND Create(const char* text, int x, int y, int width, int height, HWND parent, int id, HINSTANCE instance,
                int bitmapId1, int bitmapId2, int bitmapId3, int style);
    // The bitmap (may be null) is owned by the button from now on.
    HWND CreateWithBitmap(const char* text, int x, int y, int width, int height, HWND parent, int id,
                          HINSTANCE instance, HBITMAP bitmap, int style);
    // Registers "TrackLookButton" once per run; 1 when it is registered.
    static int RegisterClass(HINSTANCE instance);

    // Replaces the three bitmaps; 1 when every requested one was found.
    int SetBitmapIds(int id1, int id2, int id3);
    // Takes the three bitmaps; 0 when no normal bitmap is given.
    int SetBitmaps(HBITMAP normal, HBITMAP hover, HBITMAP third);
    void Blink(int on);
    // Captures the parent's background again at the next erase.
    void ResetBackground();

    HWND GetWindow() const { return m_Window; }
    int IsPressed() const { return m_Pressed; }
    int GetEdge() const { return m_Edge; }

protected:
    void OnMouseMove(UINT keys, POINT point);
    void OnMouseEnter(UINT keys);
    void OnMouseLeave();
    void OnLButtonDown();
    void OnLButtonUp();
    void OnKillFocus();
    void OnTimer(UINT_PTR id);
    BOOL OnEraseBkgnd(HDC dc);
    void Draw(HDC dc);
    void DrawBitmap(HDC dc, HBITMAP bitmap, const RECT& rect);
    void DrawEdge(HDC dc, const RECT& rect);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND CreateButtonWindow(const char* text, int x, int y, int width, int height, HWND parent, int id,
                            HINSTANCE instance, int style);
    void DeleteBitmaps();
    void DropBackground();
    int CaptureBackground(HDC dc, int width, int height);
    void Repaint();
    // 0 when the parent destroyed the button (or deleted this object) while
    // it handled the click: nothing of the button may be touched then.
    int SendClick();
    void Detach();

    HWND m_Window;
    int m_Hot;
    HBITMAP m_Normal;
    HBITMAP m_Hover;
    HBITMAP m_Third;
    int m_Pressed;
    int m_Edge;
    int m_Captured;
    int m_Style;
    int m_BlinkPhase;
    UINT_PTR m_BlinkTimer;
    HBITMAP m_Background;
    int m_BackgroundWidth;
    int m_BackgroundHeight;
};
