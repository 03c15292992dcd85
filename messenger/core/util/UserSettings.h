// The per-user sections of the program ini, named by the login id as typed
// (made safe for the ini). The login dialog, the mail check and the
// preference pages all go through here, so the saved passwords are handled
// in one place.
#pragma once

#include <cstddef>

int Util_ReadUserInt(const char* id, const char* key, int defaultValue);
int Util_WriteUserInt(const char* id, const char* key, int value);
// Returns the length copied; "" for an empty id.
size_t Util_ReadUserString(const char* id, const char* key, char* buffer, size_t size);
int Util_WriteUserString(const char* id, const char* key, const char* text);

// "SavePasswd"; clearing it removes the saved login password.
int Util_GetSavePassword(const char* id);
int Util_SetSavePassword(const char* id, int save);
// "Password", kept protected (Util_ReadSecret) and only while SavePasswd is
// set; an empty password removes it. 1 when read or written.
int Util_ReadLoginPassword(const char* id, char* buffer, size_t size);
int Util_WriteLoginPassword(const char* id, const char* password);
// "EMailPassword", kept protected; an empty password removes it.
int Util_ReadMailPassword(const char* id, char* buffer, size_t size);
int Util_WriteMailPassword(const char* id, const char* password);
