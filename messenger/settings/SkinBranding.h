// The edition's face: texts of resource.inf and the service texts of
// config.ini, each with its built-in default. Text readers copy into
// (buffer, size), never more than fits, and return the length copied.
// (The title, edition name and program name are read by the core:
// Skin_GetTitle, Skin_GetEditionName, Skin_GetProgramName.)
#pragma once

#include "SkinTitles.h"

#include <cstddef>

// resource.inf [Default]; values of at most 40 characters.
// The product title ("Title", else text 375), as Skin_GetTitle reads it.
size_t Skin_GetProductName(char* buffer, size_t size);
size_t Skin_GetLanguage(char* buffer, size_t size);
int Skin_GetMyMemo(void);
// Read only when a skin folder is set; "" otherwise.
size_t Skin_GetLoginIdText(char* buffer, size_t size);
// "ShowID" with its URL macros expanded; else, in the own edition, the
// user's nickname; else the login id.
size_t Skin_GetShowId(char* buffer, size_t size);

// resource.inf [Application].
// "DialupAllowed": default 0 in the own edition, 1 in others.
int Skin_IsDialupAllowed(void);
// "Messenger" (default "Quill") as the window class a running instance is
// found by, and "Upgrader" (default "KeloUpd"); at most 255 characters,
// kept once read. Never null.
const char* Skin_GetAppClassName(void);
const char* Skin_GetUpgraderName(void);

// config.ini, each with a built-in default.
size_t Skin_GetHomePage(char* buffer, size_t size);
// [Partner] HomePageTitle, else the title, a blank and text 187.
size_t Skin_GetHomePageTitle(char* buffer, size_t size);
size_t Skin_GetDownloadUrl(char* buffer, size_t size);
// The search address; the encoded search text is appended to it.
size_t Skin_GetSearchEngine(char* buffer, size_t size);
int Skin_GetAuthUrlType(void);
// 1 when config.ini [Option] SecureP2PMode is 1, else the user's option.
int Skin_IsSecureP2PMode(void);
