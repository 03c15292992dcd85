// Values of the program ini (Util_GetProgramIniPath). A null or empty
// section means "Default". Every write replaces the file in one step
// (Util_ReplaceFile), so a failed write keeps the old settings.
#pragma once

#include <cstddef>

// An optional minus and the leading digits; text that does not start so
// reads as 0; a missing or empty value gives the default.
int Util_ReadIniInt(const char* section, const char* key, int defaultValue);
int Util_ReadDefaultInt(const char* key, int defaultValue);
// Writes "%d". 1 when written.
int Util_WriteIniInt(const char* section, const char* key, int value);

// Returns the length copied (cut to size - 1).
size_t Util_ReadIniString(const char* section, const char* key, const char* defaultValue, char* buffer,
                          size_t size);
size_t Util_ReadDefaultString(const char* key, const char* defaultValue, char* buffer, size_t size);
// A null text removes the key. 1 when written.
int Util_WriteIniString(const char* section, const char* key, const char* text);
int Util_WriteDefaultString(const char* key, const char* text);

// "LoginType" of section "Default", default 0.
int Util_GetLoginType(void);
int Util_SetLoginType(int type);

// The per-user section of an id: the id made safe for an ini structure
// (Util_MakeSafeName); 0 with an empty output for an empty id.
int Util_GetUserSection(const char* id, char* section, size_t size);

// The same readers for any profile file (resource.inf, config.ini).
int Util_ReadProfileInt(const char* path, const char* section, const char* key, int defaultValue);
size_t Util_ReadProfileString(const char* path, const char* section, const char* key, const char* defaultValue,
                              char* buffer, size_t size);
// Writes the value into any profile file in one step; null removes the key.
int Util_WriteProfileString(const char* path, const char* section, const char* key, const char* text);
