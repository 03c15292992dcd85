// What the item files share among themselves.
#pragma once

#include <windows.h>

#include "rdf.h"

class CContact;
class CTreeItem;

// 1 while the object has not been destroyed.
bool Tree_IsLiveItem(const CTreeItem* item);

// Greys the entries of a user's menu that the contact cannot use now:
// removed users take no message, profile, chat or file; users who are not
// online take no chat or file.
void Tree_GreyForContact(HMENU menu, CContact* contact);

// The suffix of a fetched container's content (text 12).
const char* Tree_GetContentSuffix(void);

// Posts WM_PRESENCECOMMAND or WM_COMMAND to the main window.
void Tree_PostPresence(WPARAM step, RDF_Resource resource);
void Tree_PostSaveBuddyList(void);

// Key AddGroupToRoot of section Default of resource.inf: new groups go to
// the top level.
int Tree_GetAddGroupToRoot(void);
