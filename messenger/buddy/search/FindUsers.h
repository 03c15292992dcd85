// The find-users dialog: a picker that returns the users marked in its
// result lists, or a browser whose buttons act on them.
#pragma once

#include <windows.h>

struct FindUsersResult {
    char Id[200];
    char Name[50];
};

// Which tabs exist and which page shows first.
enum {
    FINDUSERS_ALL_INDEXED = 0,
    FINDUSERS_ALL_OFFLINE = 1,
    FINDUSERS_ALL_CHAT = 2,
    FINDUSERS_INDEXED_ONLY = 3,
    FINDUSERS_OFFLINE_ONLY = 4,
    FINDUSERS_CHAT_ONLY = 5
};

class CFindUsersRequest {
public:
    CFindUsersRequest();
    ~CFindUsersRequest();
    CFindUsersRequest(const CFindUsersRequest&) = delete;
    CFindUsersRequest& operator=(const CFindUsersRequest&) = delete;

    char Title[100];
    // The select button's text; empty: the dialog is a browser.
    char SelectText[100];
    BYTE SingleSelect;
    int Mode;
    int ResultCount;
    // Allocated by the dialog with new[]; owned by the record.
    FindUsersResult* Results;
};

// 1 after the select button delivered results, 0 after closing, 2 for a
// null request.
INT_PTR Search_ShowFindUsersDialog(HINSTANCE instance, HWND owner, CFindUsersRequest* request);
// The result list the dialog's commands act on.
HWND FindUsers_GetCurrentList(HWND dialog);
