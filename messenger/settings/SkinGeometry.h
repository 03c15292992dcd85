// Text forms of skin documents (colours, rectangles, sizes) and the anchor
// rules that place a layout item in a window. Pure computation.
#pragma once

#include <stdint.h>

struct SkinRect {
    int32_t Left;
    int32_t Top;
    int32_t Right;
    int32_t Bottom;
};

// "(r,g,b)" of at most 20 characters, each part a non-empty decimal prefix;
// the COLORREF of the low bytes, red lowest. Any other form gives the default.
uint32_t Banner_ParseColorText(const char* text, uint32_t defaultColor);

// "(l,t,r,b)" of at most 30 characters. 1 when it parsed; otherwise 0 and
// the outputs stay as they were.
int Skin_ParseRect(const char* text, int32_t* l, int32_t* t, int32_t* r, int32_t* b);
// The same, but a part may be one letter: X -1, Y -2, W -3, H -4 (either
// case), any other letter 0.
int Skin_ParseAnchorRect(const char* text, int32_t* l, int32_t* t, int32_t* r, int32_t* b);
int32_t Skin_ParseAnchorValue(const char* text);
// "(a,b,c,d,e,f)" of at most 60 characters.
int Skin_ParseRoundInfo(const char* text, int32_t values[6]);
// "(w,h)" of at most 60 characters.
int Skin_ParseSize(const char* text, int32_t* w, int32_t* h);
// An optional sign and the leading digits, 0 when there are none; held to
// the 32-bit range instead of wrapping.
int32_t Skin_ParseDecimal(const char* text);

// The rectangle of an item in an area width x height, relative to the
// area's origin. posType holds the anchor letters of left, top, right and
// bottom; a letter that does not apply to its edge gives 0.
SkinRect Skin_ResolveAnchors(const char* posType, const int32_t pos[4], int32_t width, int32_t height);
