// What the utilities read of the login session. The session object is built
// later and installs its readers here; until then every text is empty.
#pragma once

struct SESSIONLINK {
    const char* (*GetLoginId)(void);       // the id as typed
    const char* (*GetFullId)(void);        // the id with the home domain
    const char* (*GetNickName)(void);
    const char* (*GetPassword)(void);      // form-encoded, as requests send it
    const char* (*GetLocalAddress)(void);  // own address, "" while unknown
    int (*SetServerBase)(const char* base);
};

// Copies the table; null members (or a null table) read as empty.
void SessionLink_Install(const SESSIONLINK* link);

// Never null.
const char* Session_GetLoginId(void);
const char* Session_GetFullId(void);
const char* Session_GetNickName(void);
const char* Session_GetPassword(void);
const char* Session_GetLocalAddress(void);
// 0 while no session is installed.
int Session_SetServerBase(const char* base);

// Set by the network options while requests go through a proxy; the
// session then reports its private-address flag as -1.
void Session_SetProxyInUse(int inUse);
int Session_IsProxyInUse(void);
