// A row of small buttons drawn in the caption of a window that paints its
// own non-client area (skinned frames of the messenger, RoomChat dialogs,
// QpAuto web dialogs). The host's window procedure hands the bar the
// messages below and returns the handler's result. A click posts the
// message chosen for the button once the button has been repainted.
#pragma once

#include <windows.h>

#include "CaptionButton.h"

class CCaptionButtonBar {
public:
    // Without a frame the bar still makes an ownerless tooltip window.
    CCaptionButtonBar(HWND frame, int count);
    ~CCaptionButtonBar();
    CCaptionButtonBar(const CCaptionButtonBar&) = delete;
    CCaptionButtonBar& operator=(const CCaptionButtonBar&) = delete;

    // Makes the tooltip window for the frame and count fresh buttons (none
    // for a count of 0 or less).
    void Attach(HWND frame, int count);
    // The bar owns both bitmaps from here on, also when the index is not
    // one of its buttons. Texts are copied; with no up text the texts stay
    // as they were, with no down text the up text serves both states.
    void SetButton(int index, int kind, int framed, HWND target, UINT message, WPARAM wParam,
                   WPARAM uncheckedWParam, HBITMAP up, HBITMAP down, const char* upText,
                   const char* downText);
    int GetCount() const { return m_count; }
    // Null for an index that is not a button.
    CCaptionButton* GetButton(int index);

    // Window coordinates of the frame; 0 when the frame is gone, has no
    // caption, or the index is not a button.
    int GetButtonRect(int index, RECT* rect) const;
    // 1 when the screen point lies on the button.
    int HitTest(int index, int x, int y) const;
    void PaintButton(int index, int down);
    // Every button in its checked state, for hosts that paint the
    // non-client area themselves.
    void RedrawButtons();

    LRESULT OnNcPaint(HWND window, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcActivate(HWND window, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcLButtonDblClk(HWND window, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcLButtonDown(HWND window, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(HWND window, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(HWND window, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcMouseMove(HWND window, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetText(HWND window, WPARAM wParam, LPARAM lParam);

private:
    bool IsButton(int index) const { return index >= 0 && index < m_count; }
    bool FrameHasCaption() const;
    void SetCount(int count);
    int FindButton(LPARAM screenPoint) const;
    int IsPressedButtonUnder(LPARAM clientPoint) const;
    void RegisterTool(int index, const RECT* windowRect, int down);

    int m_pressed;
    CCaptionButton* m_buttons;
    int m_count;
    HWND m_frame;
    HWND m_toolTip;
};
