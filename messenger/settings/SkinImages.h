// The skin's images: bitmaps by resource id (the skin document's
// "BITMAP:%d" first, else the language-resource module) and image files of
// the skin folder. The caller owns what is returned.
#pragma once

#include "SkinFolders.h"

#include <windows.h>

// A device-dependent bitmap from a BMP file; null on any shortfall.
HBITMAP Skin_LoadBmpFile(const char* path);
// An image file of the skin folder (or an absolute path holding ':'); null
// for an empty name or when no skin is set.
HBITMAP Skin_LoadBitmapFile(const char* name);
HBITMAP Skin_LoadBitmap(int resourceId);
