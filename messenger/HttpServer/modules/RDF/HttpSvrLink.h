// What the peer web server reads of the session and the main program, which
// are built apart and install their answers here.
#pragma once

#include <windows.h>

struct HTTPSVRLINK {
    HWND (*GetMessageWindow)(void);       // the message manager, receives WM_COMMAND 40089
    const char* (*GetUserNumber)(void);
    int (*GetStatusIndex)(void);          // the own status, 0 offline to 5 waiting
    const char* (*GetStatusName)(int index);  // null outside the table
    int (*GetPrivateIpFlag)(void);
    int (*IsSecureMode)(void);            // whether peers must show a token
};

// Copies the table; null members (or a null table) keep the defaults below.
void HttpSvrLink_Install(const HTTPSVRLINK* link);

// Default: no window, so no message is taken in.
HWND HttpSvr_GetMessageWindow(void);
// Default: "". Never null.
const char* HttpSvr_GetUserNumber(void);
// Default: 0.
int HttpSvr_GetStatusIndex(void);
// Default: "". Never null.
const char* HttpSvr_GetStatusName(int index);
// Default: -1, undetermined.
int HttpSvr_GetPrivateIpFlag(void);
// Default: 1, tokens are checked.
int HttpSvr_IsSecureMode(void);
