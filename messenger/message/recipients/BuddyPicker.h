// The buddy picker: a menu of the whole buddy list under a dialog's picker
// button (1088) whose chosen buddy's id goes into the dialog's recipient
// box.
#pragma once

#include <windows.h>

#include <string>

// A pop-up menu of the buddy tree from the buddy-list root: groups as
// sub-menus, buddies as items with running ids from *firstId (greyed when
// onlineOnly and not online). Null without a root.
HMENU Msg_BuildBuddyPopupMenu(int* firstId, int onlineOnly);
// The buddy id of a running id of a menu built above; "" for none.
std::string Msg_GetPickedBuddyId(HMENU menu, int command);

// Puts the id into the owner's edit: after its text and a blank with
// append, else in its place.
void Msg_PutPickedId(HWND owner, int editId, const char* id, int append);

// Runs the picker modally; 1 when an id was put into the edit.
INT_PTR Msg_ShowBuddyPicker(HWND owner, int editId, int onlineOnly, int append, int searchMode);
