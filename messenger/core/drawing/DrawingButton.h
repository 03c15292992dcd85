// Owner-drawn buttons: bitmap buttons, and push buttons on a face built from
// a left cap, a tile and a right cap of the language-resource library.
#pragma once

#include <windows.h>

enum ButtonFaceStyle {
    FACE_PRESSED = 0,
    FACE_NORMAL = 1,
    FACE_DISABLED = 2,  // and any style not named here
    FACE_FOCUSED = 3,   // focused or the default button
};

// Faces are at most this high, at the top of a taller rectangle.
const int kButtonFaceHeight = 21;

// The bitmap of the pressed id when the item is selected, else the normal
// one, at (0, 0) with its key-colour pixels see-through (embossed when
// disabled), on the device context's background colour. The control id is
// not used.
void Util_DrawBitmapButton(int ctrlId, const DRAWITEMSTRUCT* item, UINT normalId, UINT pressedId);
// The same, copied opaque on the skin's main background colour.
void Util_DrawSkinBitmapButton(int ctrlId, const DRAWITEMSTRUCT* item, UINT normalId, UINT pressedId);

// The three-part face in the rectangle. Its bitmaps are loaded on the first
// face drawn and kept for the run.
void Util_DrawButtonFace(HDC dc, const RECT* rect, int style);

// A whole owner-drawn push button, face and caption by the item state.
// Items that are not buttons are left alone.
void Util_DrawPushButton(const DRAWITEMSTRUCT* item);
