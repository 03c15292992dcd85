// Captions of the drawn buttons, with an '&' accelerator.
#pragma once

#include <windows.h>

#include <cstddef>

enum ButtonTextStyle {
    BUTTONTEXT_PRESSED = 0,   // black, one pixel right and down
    BUTTONTEXT_NORMAL = 1,    // black
    BUTTONTEXT_DISABLED = 2,  // grey
};

// Draws `length` characters of the text at (x, y), the character after the
// first '&' underlined in place of the '&'. A text that ends in its '&'
// draws nothing. Returns nonzero.
int Util_DrawAccelText(HDC dc, int x, int y, const char* text, size_t length);

// The caption centred in the button rectangle in the GUI font; a style other
// than those above draws nothing.
void Util_DrawButtonText(HDC dc, const RECT* rect, const char* text, int style);

// Bytes of the character that begins at `text`, with `left` bytes left:
// 2 for the lead byte of a double-byte character, else 1.
size_t Util_CharLength(const char* text, size_t left);
