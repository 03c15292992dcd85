#include "DialKit.h"

#include <stddef.h>

static_assert(sizeof(DialDeviceRecord) == 152, "the caller steps through records of 152 bytes");
static_assert(offsetof(DialDeviceRecord, DeviceName) == 21, "the caller reads the name at 21");

namespace {

// Callers get valid, empty arrays rather than null, which they take for a
// failure.
char* g_NoEntries[1] = {nullptr};
DialDeviceRecord g_NoDevices[1];

}  // namespace

extern "C" int WINAPI GetRasState(HWND)
{
    return DIALKIT_STATE_DISCONNECTED;
}

extern "C" char** WINAPI GetEntryList(HWND)
{
    return g_NoEntries;
}

extern "C" int WINAPI GetEntryListCount(HWND)
{
    return 0;
}

extern "C" int WINAPI NewEntry(HWND, int, const char*, const char*, const char*, const char*,
                               const char*)
{
    return 0;
}

extern "C" DialDeviceRecord* WINAPI EnumDevices(HWND, int* count)
{
    if (!count)
        return nullptr;
    *count = 0;
    return g_NoDevices;
}

extern "C" void* WINAPI GetEntryProperties(HWND, int, const char*)
{
    return nullptr;
}

extern "C" int WINAPI SetEntryProperties(HWND, int, const char*, const void*)
{
    return 0;
}

extern "C" int WINAPI Dialing(HWND, const char*, const char*, const char*)
{
    return 0;
}

extern "C" int WINAPI HangUp(HWND)
{
    return 1;
}
