// The library's own drawing routines, used where no skin item applies:
// palette, bitmaps from the language resources, masked blits and the
// three-part push-button face.
#pragma once

#include <windows.h>

void Chat_CreatePalette(void);
void Chat_DeletePalette(void);
HPALETTE Chat_GetPalette(void);

// The bitmap of that id in the language resources realised through the
// palette; null when missing. The caller deletes it.
HBITMAP Chat_LoadBitmap(int id);
// The default GUI font, 12 pixels high. Made once, kept until detach.
HFONT Chat_GetGuiFont(void);
void Chat_DeleteGuiFont(void);

// Draws width x height of the bitmap from (sx, sy) at (x, y); pixels of the
// key colour leave the destination as it was.
void Chat_TransparentBlt(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, int sx, int sy,
                         COLORREF key, HPALETTE palette);
// The bitmap greyed out, as disabled buttons show it.
void Chat_DrawBitmapDisabled(HDC dc, int x, int y, HBITMAP bitmap);
// Size of a bitmap; false for a null or unreadable one.
bool Chat_BitmapSize(HBITMAP bitmap, SIZE* size);

// Owner-drawn push button of the library's dialogs.
void Chat_DrawPushButton(const DRAWITEMSTRUCT* item);
