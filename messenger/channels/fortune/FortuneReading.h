// The compatibility readings the buddy list, the chat rooms and the search
// start: between the user and one person, the user and a group of
// buddies, and the ranking of match-making candidates.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "FortunePerson.h"
#include "rdf.h"

#include <cstddef>

class CChannelPane;
class CTreeItem;

// show 1: the pair (or group) view; show 0: the results go into the
// other persons' result slots. 0 when a birth date is rejected.
int Fortune_ShowCoupleView(HWND owner, HINSTANCE resources, const Fortune_PersonStruct* user,
                           Fortune_PersonStruct* other, int show);
int Fortune_ShowGroupView(HWND owner, HINSTANCE resources, const Fortune_PersonStruct* user,
                          Fortune_PersonStruct* persons, int count, int show);

// The reading between the user and one person, asking for the own
// birthday first and fetching the other's profile when it is not known.
int Fortune_ShowCompatibility(HWND owner, const char* id, RDF_Resource resource);
int Fortune_CompatWithBuddyItem(CTreeItem* item);
int Fortune_CompatWithContact(const char* id, RDF_Resource resource);
// The buddy resource of the id is made when there is none; 0 for no id.
int Fortune_CompatWithId(HWND owner, const char* id);
int Fortune_CompatWithGroup(CTreeItem* group);

// The best twelve candidates of a search result: added under the folder,
// or sent the fortune presence notice.
int Fortune_AddBestMatches(CChannelPane* pane, HTREEITEM folder, RDF_Resource results);
int Fortune_QueryBestMatches(RDF_Resource results);

// 1 and the grade text of the pair's mean, or 0 with the text untouched.
int Fortune_ScoreText(char* text, size_t size, RDF_Resource buddy);
