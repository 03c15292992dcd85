// The language-resource library and the tracker flags read with it.
#ifndef SKINRES_RESOURCEDLL_H
#define SKINRES_RESOURCEDLL_H

#include <windows.h>

HMODULE LoadResourceDll(void);

// Fixed by the first successful load of the language-resource library.
bool Tracker_LogCalls(void);
bool Tracker_KeepLists(void);

#endif
