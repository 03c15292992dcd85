// Profile code tables: program-wide code and label lists filled at start-up.
#ifndef PROFILE_CODES_H
#define PROFILE_CODES_H

#include <windows.h>

#include "ProfileText.h"

// The program-wide lists. The last four are the code tables that the local
// RDF file may replace (CODE:REGION, CODE:OCCUPATION, CODE:HOBBY,
// CODE:STYLE).
enum {
    CODELIST_GENDER,
    CODELIST_AGE_BAND,
    CODELIST_BIRTH_HOUR,
    CODELIST_FIXED_REGION,
    CODELIST_FIXED_OCCUPATION,
    CODELIST_INTEREST,
    CODELIST_PRIVACY_LIST,
    CODELIST_PRIVACY_SCOPE,
    CODELIST_ALLOW_RANGE,
    CODELIST_CHAT_INTENTION,
    CODELIST_REGION,
    CODELIST_OCCUPATION,
    CODELIST_HOBBY,
    CODELIST_STYLE,
    CODELIST_COUNT
};

// Fills every list; called once at start-up, after the RDF store and the
// language resources are ready.
void InitCodeTables(void);
// The rows of a list and their number; null and 0 before InitCodeTables or
// for an unknown list.
const CodeLabel* Code_GetList(int list, size_t* count);
// The label of the code in the list, null when no row has it.
const char* Code_GetLabel(int list, int code);

INT_PTR CALLBACK Search_NoticeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
