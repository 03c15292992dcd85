// What the program hands the chat-room library and the web library so that
// their windows wear the program's skin: six skinning values, and the two
// callbacks of the chat rooms' RDF menus. All are called on the UI thread.
#pragma once

#include <windows.h>

struct RDF_ResourceStruct;

typedef int (*SkinRegionFunc)(HWND window);
typedef int (*SkinNonClientFunc)(HWND window, int active);
// The caller owns the bitmap.
typedef HBITMAP (*SkinBitmapFunc)(int resourceId);
// The setter both libraries export, with the six values in this order.
typedef int (*SkinSetDlgFunc)(SkinRegionFunc dialogRegion, SkinNonClientFunc dialogNonClient,
                              SkinRegionFunc frameRegion, SkinNonClientFunc frameNonClient,
                              SkinBitmapFunc loadBitmap, COLORREF captionButtonColor);

// The dialog skin's (frame skin's) rounded region on the window; six zeros
// leave it as it is. Return 1.
int Skin_SetDialog1Region(HWND window);
int Skin_SetDialog2Region(HWND window);

// Hands the six values to the loaded web library's SKIN_WEBDLG_SetDlgFunc:
// its result, or 0 when the library or the export is missing.
int Skin_SetWebDlgFunc(SkinRegionFunc dialogRegion, SkinNonClientFunc dialogNonClient, SkinRegionFunc frameRegion,
                       SkinNonClientFunc frameNonClient, SkinBitmapFunc loadBitmap, COLORREF captionButtonColor);

// Appends the children of a store node to a menu, numbering the items that
// open links from *nextId on (their item data is the node).
typedef void (*SkinMenuBuilder)(HMENU menu, int* nextId, RDF_ResourceStruct* node);
// Until the RDF menus are built into the program, their builder is handed
// in here; without one no chat menu gets items.
void Skin_SetMenuBuilder(SkinMenuBuilder builder);

// The chat rooms' menu callbacks. Build: the resource's children appended
// with running ids from 1; the number of running ids used, 0 when the store
// has no such resource. Command: a running id (1 to count) opens its node's
// "url"; an id above count + 1 is posted to the window as WM_COMMAND;
// anything else does nothing. Returns 1.
int Skin_ChatMenuBuild(HMENU menu, const char* resourceId);
int Skin_ChatMenuCommand(HWND window, HMENU menu, int chosenId, int count, const char* targetId);
