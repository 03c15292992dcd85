#include "CaptionButton.h"

#include <stdlib.h>
#include <string.h>

namespace {

char* CopyText(const char* text)
{
    return text != nullptr ? _strdup(text) : nullptr;
}

} // namespace

CCaptionButton::CCaptionButton()
    : m_upText(nullptr), m_downText(nullptr), m_uncheckedWParam(0), m_wParam(0), m_message(0),
      m_target(nullptr), m_downBitmap(nullptr), m_upBitmap(nullptr), m_framed(0), m_checked(0),
      m_kind(CAPTIONBUTTON_PUSH)
{
}

CCaptionButton::~CCaptionButton()
{
    free(m_upText);
    free(m_downText);
    SetBitmaps(nullptr, nullptr);
}

void CCaptionButton::SetCommand(HWND target, UINT message, WPARAM wParam, WPARAM uncheckedWParam)
{
    m_target = target;
    m_message = message;
    m_wParam = wParam;
    m_uncheckedWParam = uncheckedWParam;
}

void CCaptionButton::Click()
{
    WPARAM wParam = m_wParam;
    if (m_kind == CAPTIONBUTTON_TOGGLE) {
        Toggle();
        wParam = m_checked ? m_wParam : m_uncheckedWParam;
    }
    // Posted, not sent: the owner acts after the button has been repainted.
    if (m_target != nullptr)
        PostMessageA(m_target, m_message, wParam, 0);
}

// The same bitmap may serve as both faces, or be handed in again; it is
// deleted only once nothing refers to it any more.
void CCaptionButton::ReplaceBitmap(HBITMAP* slot, HBITMAP bitmap)
{
    HBITMAP old = *slot;
    *slot = bitmap;
    if (old != nullptr && old != m_upBitmap && old != m_downBitmap)
        DeleteObject(old);
}

void CCaptionButton::SetBitmaps(HBITMAP up, HBITMAP down)
{
    SetUpBitmap(up);
    SetDownBitmap(down);
}

void CCaptionButton::SetUpBitmap(HBITMAP bitmap)
{
    ReplaceBitmap(&m_upBitmap, bitmap);
}

void CCaptionButton::SetDownBitmap(HBITMAP bitmap)
{
    ReplaceBitmap(&m_downBitmap, bitmap);
}

void CCaptionButton::SetTexts(const char* up, const char* down)
{
    SetUpText(up);
    SetDownText(down);
}

void CCaptionButton::SetUpText(const char* text)
{
    char* copy = CopyText(text);
    free(m_upText);
    m_upText = copy;
}

void CCaptionButton::SetDownText(const char* text)
{
    char* copy = CopyText(text);
    free(m_downText);
    m_downText = copy;
}

const char* CCaptionButton::GetToolText(int down) const
{
    const char* text = down ? m_downText : m_upText;
    return text != nullptr ? text : "";
}
