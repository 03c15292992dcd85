// One caption button of a CCaptionButtonBar: what it posts when clicked,
// its two bitmaps and its two tooltip texts. The button owns both bitmaps
// and both texts.
#pragma once

#include <windows.h>

enum {
    CAPTIONBUTTON_PUSH = 1,
    CAPTIONBUTTON_TOGGLE = 2
};

class CCaptionButton {
public:
    CCaptionButton();
    ~CCaptionButton();
    CCaptionButton(const CCaptionButton&) = delete;
    CCaptionButton& operator=(const CCaptionButton&) = delete;

    int IsChecked() const { return m_checked; }
    void Toggle() { m_checked = !m_checked; }
    void SetKind(int kind) { m_kind = kind; }
    int GetKind() const { return m_kind; }
    void SetFramed(int framed) { m_framed = framed ? 1 : 0; }
    int IsFramed() const { return m_framed; }

    void SetCommand(HWND target, UINT message, WPARAM wParam, WPARAM uncheckedWParam);
    void SetTarget(HWND target) { m_target = target; }
    HWND GetTarget() const { return m_target; }
    void SetMessage(UINT message) { m_message = message; }
    void SetWParam(WPARAM wParam) { m_wParam = wParam; }
    WPARAM GetWParam() const { return m_wParam; }
    void SetUncheckedWParam(WPARAM wParam) { m_uncheckedWParam = wParam; }
    // A toggle button flips its state first; posts nothing without a target.
    void Click();

    // Each setter deletes the bitmap it replaces.
    void SetBitmaps(HBITMAP up, HBITMAP down);
    void SetUpBitmap(HBITMAP bitmap);
    void SetDownBitmap(HBITMAP bitmap);
    HBITMAP GetUpBitmap() const { return m_upBitmap; }
    HBITMAP GetDownBitmap() const { return m_downBitmap; }

    // The texts are copied; null clears one.
    void SetTexts(const char* up, const char* down);
    void SetUpText(const char* text);
    void SetDownText(const char* text);
    // The tooltip text of a face drawn down or up; never null.
    const char* GetToolText(int down) const;

private:
    void ReplaceBitmap(HBITMAP* slot, HBITMAP bitmap);

    char* m_upText;
    char* m_downText;
    WPARAM m_uncheckedWParam;
    WPARAM m_wParam;
    UINT m_message;
    HWND m_target;
    HBITMAP m_downBitmap;
    HBITMAP m_upBitmap;
    int m_framed;
    int m_checked;
    int m_kind;
};
