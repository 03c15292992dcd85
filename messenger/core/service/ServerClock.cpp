#include "ServerClock.h"

#include "AuthToken.h"
#include "CipherKey.h"
#include "rdflib.h"

#include <windows.h>

#include <cstdlib>

namespace {

unsigned int g_ServerSeconds;
DWORD g_ReceivedTick;

long long TokenClock(void)
{
    return Login_GetServerTime();
}

}  // namespace

int Login_SetServerClock(RDF_Resource reply)
{
    const char* time = RDF_GetProperty(reply, "SystemTime");
    if (time) {
        g_ServerSeconds = static_cast<unsigned int>(strtoul(time, nullptr, 10));
        g_ReceivedTick = GetTickCount();
        Crypt_SetServerClock(TokenClock);
    }
    const char* dummyKey = RDF_GetProperty(reply, "DummyKey");
    if (dummyKey && *dummyKey)
        Crypt_SetKeyEditText(dummyKey);
    return 1;
}

unsigned int Login_GetServerTime(void)
{
    return Login_ClockNow(g_ServerSeconds, g_ReceivedTick);
}

unsigned int Login_ClockNow(unsigned int seconds, unsigned long tick)
{
    // Unsigned, so the tick count wrapping after 49 days still counts on.
    return seconds + static_cast<DWORD>(GetTickCount() - tick) / 1000;
}
