// The buddy picker: a menu of the whole buddy list under a dialog's picker
// button (1088), or the find-users dialog, whose chosen ids go into the
// dialog's recipient box.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The find-users dialog, which the program installs: 1 with the ids the
// user chose, 0 when the dialog was closed.
typedef int (*MsgPickerSearch)(HWND owner, const char* title, const char* selectText, int singleSelect, int mode,
                               std::vector<std::string>* ids);
void Msg_SetPickerSearch(MsgPickerSearch search);

// A pop-up menu of the buddy tree from the buddy-list root: groups as
// sub-menus, buddies as items with running ids from *firstId (greyed when
// onlineOnly and not online), and the item that opens the find-users
// dialog. Null without a root.
HMENU Msg_BuildBuddyPopupMenu(int* firstId, int onlineOnly);
// The buddy id of a running id of a menu built above; "" for none.
std::string Msg_GetPickedBuddyId(HMENU menu, int command);

// Puts the id into the owner's edit: after its text and a blank with
// append, else in its place.
void Msg_PutPickedId(HWND owner, int editId, const char* id, int append);

// Runs the picker modally: the menu first with search mode 0, else the
// find-users dialog in that mode. 1 when an id was put into the edit.
INT_PTR Msg_ShowBuddyPicker(HWND owner, int editId, int onlineOnly, int append, int searchMode);
