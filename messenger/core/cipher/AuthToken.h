// The AuthKey token that every request to a buddy's web server carries: the
// value format of "Time=..;Toid=..;Fromid=..;ToQPN=..;FromQPN=.." under the
// built-in key. Pure computation.
#pragma once

#include <cstddef>

// Server time in seconds. The service endpoint map installs its clock;
// until then (and after null) the local clock counts.
typedef long long (*CRYPTCLOCKPROC)(void);
void Crypt_SetServerClock(CRYPTCLOCKPROC proc);
long long Crypt_GetServerTime(void);

// Writes the token for a request to toId (also passed as toQpn by the
// request layer) from fromId / fromQpn. A null Toid or ToQPN is written as a
// filler of eight digits, a null Fromid or FromQPN as the empty text.
// Returns the output, or null with an empty output when the token does not
// fit outputSize bytes or the built-in key cannot be built.
char* Crypt_MakeAuthKey(char* output, size_t outputSize, const char* toId, const char* fromId, const char* toQpn,
                        const char* fromQpn);

// 1 when the token deciphers under the built-in key, its time (with
// checkTime) lies within 200 seconds of the server time, and its "to" and
// "from" fields (Toid / Fromid with idFlag 1, ToQPN / FromQPN with idFlag 0)
// equal the expected values; 0 otherwise, also for a missing token or
// expected value.
int Crypt_CheckAuthKey(const char* token, int checkTime, const char* expectedTo, const char* expectedFrom, int idFlag);
