// The skin's colours: "Color" (r,g,b) of a skin document resource, with the
// caller's default, and the nine named colours of the program's surfaces.
#pragma once

#include <windows.h>

// The colour the resource gives, else the default.
COLORREF Skin_GetColor(const char* id, COLORREF fallback);

// Each takes the caller's default. In the own edition a skin without the
// colour gives the built-in colour instead (the memo colour excepted). The
// first answer is kept for the run.
COLORREF Skin_GetMemoColor(COLORREF fallback);
COLORREF Skin_GetNewsBkColor(COLORREF fallback);
COLORREF Skin_GetBannerBkColor(COLORREF fallback);
COLORREF Skin_GetChannelFgColor(COLORREF fallback);
COLORREF Skin_GetChannelBkColor(COLORREF fallback);
COLORREF Skin_GetCaptionBgColor(COLORREF fallback);
COLORREF Skin_GetMainBkColor(COLORREF fallback);
COLORREF Skin_GetTreeTextBkColor(COLORREF fallback);
COLORREF Skin_GetTreeViewBkColor(COLORREF fallback);

// Forgets the kept colours, for a store that was read again.
void Skin_ForgetColors(void);
