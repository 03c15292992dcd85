// dialkit.dll: the dial-up library the messenger binds by export name.
//
// This machine dials nothing: the library reports no dial-up connection,
// an empty entry list and no dial-up devices; creating an entry and dialing
// fail without side effects, and hanging up has nothing to end.
#ifndef DIALKIT_H
#define DIALKIT_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// The system's dial-up connection states the caller tells apart.
#define DIALKIT_STATE_CONNECTED 0x2000
#define DIALKIT_STATE_DISCONNECTED 0x2001

// One dial-up device (152 bytes).
typedef struct DialDeviceRecord {
    DWORD Size;
    char DeviceType[17];
    char DeviceName[129];
} DialDeviceRecord;

// The state of the program's dial-up connection.
int WINAPI GetRasState(HWND owner);

// The entry names (GetEntryListCount of them), null on failure. Owned by
// the library, valid until the next call.
char** WINAPI GetEntryList(HWND owner);
int WINAPI GetEntryListCount(HWND owner);

// 1 when the entry was made, 0 when it could not be.
int WINAPI NewEntry(HWND owner, int reserved, const char* entryName, const char* phoneNumber,
                    const char* filePath, const char* deviceType, const char* deviceName);

// The devices (count in *count), null on failure. Owned by the library.
DialDeviceRecord* WINAPI EnumDevices(HWND owner, int* count);

// The properties of an entry, null when there are none. Owned by the library.
void* WINAPI GetEntryProperties(HWND owner, int reserved, const char* entryName);
// 1 when the properties were stored, 0 when not.
int WINAPI SetEntryProperties(HWND owner, int reserved, const char* entryName,
                              const void* properties);

// 1 when dialing started (progress through GetRasState), 0 when it could not.
int WINAPI Dialing(HWND owner, const char* entryName, const char* userName, const char* password);

// Ends the connection; 1 when none is left.
int WINAPI HangUp(HWND owner);

typedef int(WINAPI* GetRasStateProc)(HWND);
typedef char**(WINAPI* GetEntryListProc)(HWND);
typedef int(WINAPI* GetEntryListCountProc)(HWND);
typedef int(WINAPI* NewEntryProc)(HWND, int, const char*, const char*, const char*, const char*,
                                  const char*);
typedef DialDeviceRecord*(WINAPI* EnumDevicesProc)(HWND, int*);
typedef void*(WINAPI* GetEntryPropertiesProc)(HWND, int, const char*);
typedef int(WINAPI* SetEntryPropertiesProc)(HWND, int, const char*, const void*);
typedef int(WINAPI* DialingProc)(HWND, const char*, const char*, const char*);
typedef int(WINAPI* HangUpProc)(HWND);

#ifdef __cplusplus
}
#endif

#endif
