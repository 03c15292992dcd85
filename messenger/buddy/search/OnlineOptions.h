// The online-search options ("QP:OnlineOption"): the user's own profile and
// what is wanted of proposed partners, the registration request built from
// them, and the condition and match folders of the buddy list they lead to.
#pragma once

#include <windows.h>

#include "OnlineQueries.h"
#include "rdf.h"

class CRdfRequest;

// Clears the record and, when "RandomOption" is stored, reads every option
// that is; returns the random-option flag.
int Search_ReadOnlineOptions(COnlineOption* record);

// The registration request, reporting to the main window as WM_COMMAND
// 40094 without showing failures; the caller may change the reply command
// and sends it to [URL] OnlineSearch. Returns 1.
int Search_BuildOnlineRegistration(CRdfRequest** request);

// Age bands of a birthday text (yyyy[mm[dd]]); 0 for null.
int Search_AgeBandOfBirthday(const char* birthday);
// The own options: the match age band, the own age band, the birthday and
// the gender code.
int Search_GetMatchAge(void);
int Search_GetOwnAgeBand(void);
const char* Search_GetOwnBirthday(void);
int Search_GetOwnGender(void);

// The condition and match searches that follow a registration, and their
// replies, which replace their folder at the top of the buddy list.
int Search_RequestCondiBuddies(HWND owner, UINT message, WPARAM wParam);
int Search_RequestMatchBuddies(HWND owner, UINT message, WPARAM wParam);
int Search_OnConditionBuddyReply(RDF_Resource reply);
int Search_OnMatchBuddyReply(RDF_Resource reply);
