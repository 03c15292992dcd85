// Images of the skin and of the edition's branding folder: GIF and icon
// files, the skin's icons by resource id, the banner and ticker logo that a
// branding folder replaces, and the login logo. The caller owns every
// bitmap and icon returned.
#pragma once

#include <windows.h>

#include <cstddef>

// The first picture of a GIF file on white, through the shared palette.
HBITMAP Skin_LoadImageFile(const char* path);
// The first icon of an icon file of the skin folder.
HICON Skin_LoadIconFile(const char* name);
// The skin's icon for "ICON:<id>" when it names one, else the
// language-resource module's icon of that id.
HICON Skin_LoadIcon(int resourceId);

// DefBanner.gif for bitmap 423 and TickerLogo.gif for 3052 of the branding
// folder; null for other ids, without a branding folder, or when the file
// cannot be decoded.
HBITMAP Skin_LoadBrandImage(UINT id);

// LoginLogo.gif of the branding folder: 1 with its path when it exists and
// is not empty, else 0 with "".
int Skin_GetLoginLogoPath(char* path, size_t size);

// Hands the drawing helpers the branding images and the skin's colours, and
// the skin's image loader the GIF reader.
void Skin_InstallDrawingLink(void);
