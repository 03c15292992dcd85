// What the presence module asked of the login steps, the idle watch and the
// main window during a test.
#pragma once

#include <windows.h>

#include <vector>

#include "rdf.h"

struct CTrayChange {
    HICON Icon;    // Main_TrayModify
    int Status;    // Main_SetTrayTip, -1 for a Main_TrayModify
};

struct CPresenceDoubles {
    int BuddyListUploads = 0;
    int AutoAway = 0;
    std::vector<CTrayChange> Tray;
    int NodeLists = 0;
    std::vector<RDF_Resource> Broadcasts;  // Presence_BroadcastStatus
    std::vector<HWND> Registrations;       // Search_SendOnlineRegistration
};

extern CPresenceDoubles g_Doubles;
