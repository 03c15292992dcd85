// The allow list (text 45) and the block list (text 44) of the privacy
// filter, which the buddy-list file keeps.
#pragma once

#include <windows.h>

// Adds the user unless the list holds the id already, then has the list
// saved. 1 when added.
int Tree_AddToPrivacyList(UINT listText, const char* id, const char* nickname);
// 1 when the list named by the text holds the id.
int Tree_IsInPrivacyList(UINT listText, const char* id);
