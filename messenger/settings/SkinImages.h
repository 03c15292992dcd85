// The skin's images: bitmaps by resource id (the skin document's
// "BITMAP:%d" first, else the language-resource module) and image files of
// the skin folder. The caller owns what is returned.
#pragma once

#include "SkinFolders.h"

#include <windows.h>

#include <string>

// A device-dependent bitmap from a BMP file; null on any shortfall.
HBITMAP Skin_LoadBmpFile(const char* path);
// The path of a file of the skin folder (a name holding ':' is a path
// already); "" for an empty name or when no skin is set.
std::string Skin_GetSkinFilePath(const char* name);
// The files a skin entry ("BITMAP:%d", "ICON:%d" with the id) names, in the
// order to try: its "RscStr", then the "RscStr" of the entry that text
// names (one level only). Null where there is none.
void Skin_GetEntryFiles(const char* format, int resourceId, const char* files[2]);

// The decoder of image files the BMP reader cannot read (the GIF reader of
// the look); none until one is set.
typedef HBITMAP (*SkinImageDecoder)(const char* path);
void Skin_SetImageDecoder(SkinImageDecoder decoder);
// An image file of the skin folder: the BMP reader first, then the
// decoder; null for an empty name or when no skin is set.
HBITMAP Skin_LoadBitmapFile(const char* name);
HBITMAP Skin_LoadBitmap(int resourceId);
