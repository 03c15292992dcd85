// The library's own folder and the configuration files found in it.
#ifndef SKINRES_MODULEFILES_H
#define SKINRES_MODULEFILES_H

#include <windows.h>
#include <stddef.h>

// Values of the configuration files are read with at most 99 characters.
enum { INI_VALUE_SIZE = 100 };

void SetOwnModule(HMODULE module);

// Each returns "" when the path cannot be had (or would not fit).
const char* GetModuleDir(void);
const char* GetResourceInfPath(void);
const char* GetMessengerIniName(void);
const char* GetMessengerIniPath(void);

// Profile reads that give the default when the file's path is unknown,
// instead of letting Windows fall back to win.ini.
void ReadIniText(const char* path, const char* section, const char* key, const char* def,
                 char* out, size_t size);
int ReadIniInt(const char* path, const char* section, const char* key, int def);

#endif
