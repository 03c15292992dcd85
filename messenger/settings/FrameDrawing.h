// The non-client area of skinned windows: border, caption strip, the
// skin's items, caption text and icon, composed off-screen and copied in
// one step so that the caption does not flicker.
#pragma once

#include "SkinLayout.h"

#include <windows.h>

// state: LOOK_STATE_* (SkinItems.h). Return 1.
int Look_PaintNonClient(HWND window, const SkinWindow* skin, int state);
int Look_PaintDialog1NonClient(HWND window, int state);
int Look_PaintDialog2NonClient(HWND window, int state);

// Chunks of the frame, in window coordinates.
void Look_DrawFrame(HWND window, HDC dc, int state);
void Look_GetCaptionRect(HWND window, RECT* rect);
void Look_DrawFrameEdge(HWND window, HDC dc);
void Look_FillCaptionBottom(HWND window, HDC dc);
void Look_PatFill(HDC dc, int x, int y, int width, int height, COLORREF color);
// The window rectangle less the client rectangle; the caller deletes it.
HRGN Look_GetNonClientRegion(HWND window);
