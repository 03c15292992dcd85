// The tabs of the channel tab strip.
#pragma once

#include <windows.h>

// The caption centred in the tab, grey, or black and doubled for a bold look
// when selected.
void Util_DrawTabText(HDC dc, const RECT* rect, const char* text, int selected);

// One tab: the skin's channel colour behind a selected tab, its caption and
// its raised edges. Bottom tabs draw edges only when selected, and raise the
// caption of the others by 2 pixels.
void Util_DrawTab(HDC dc, const RECT* rect, const char* text, int selected, int bottomTabs);
