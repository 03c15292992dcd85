// Pop-up menus built from a skin's RDF lists (characters, states), with
// pictures, and the menu pictures of the tree status images.
#pragma once

#include <windows.h>

#include <cstddef>

#include "rdf.h"

// Bitmaps a skin menu loaded for its items; freed when the next top-level
// skin menu is built.
void Msg_AddMenuIconBitmap(HBITMAP bitmap);
void Msg_FreeMenuIconBitmaps(void);
int Msg_CountMenuIconBitmaps(void);

// Appends the entries of the list: containers as pop-ups, separators,
// items under their own command id ("urlid", or "CmdID" of the resource
// "url" names), others under the running id with the child as item data,
// checked when the part of its id after ':' equals the current name.
void Presence_FillSkinMenu(HMENU menu, int* runningId, RDF_Resource list, const char* currentName);
// A new pop-up menu of the list (null without one); *runningId is the next
// free running id.
HMENU Presence_BuildSkinMenu(const char* currentName, RDF_Resource list, int* runningId);
// 1 when an entry of the list was chosen (the part of its id after ':'
// copied to name); else the command id chosen, 0 for none.
int Presence_TrackSkinMenu(char* name, size_t size, RDF_Resource list, HWND owner, HMENU menu, int x, int y,
                           UINT flags, int nextRunningId);
// The chosen entry for a running id of a built menu; null for none.
RDF_Resource Presence_SkinMenuEntry(HMENU menu, int runningId);
// Build, track, destroy; 0 when there is no menu.
int Presence_ShowSkinMenu(char* name, size_t size, RDF_Resource list, HWND owner, int x, int y, UINT flags);

// The menu picture of a tree status image (2, 3, 12 to 15, 30), loaded
// once and kept for the run; null for any other image.
HBITMAP Presence_GetStatusMenuBitmap(int treeImage);
// The bitmap id of that picture, 0 for none.
int Presence_StatusMenuBitmapId(int treeImage);
