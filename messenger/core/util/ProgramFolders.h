// The program folder and the folders and files kept in it. Every folder is
// created when missing; creation failures are ignored and the path returned
// anyway. Paths are built on first use and kept.
#pragma once

// The folder of the running program file, without a trailing backslash.
const char* Util_GetModuleFolder(void);
// A program that does not run from its installation (a test, a tool) names
// the installation folder here; every kept path is built again from it.
void Util_SetModuleFolder(const char* folder);

// resource.inf [Application] Messenger (default "KeloMsgr"): the base name
// of the program file, the program ini and the autostart value.
const char* Skin_GetProgramName(void);
const char* Util_GetProgramIniPath(void);
const char* Util_GetResourceInfPath(void);
// chatset.ini: the chat settings the messenger shares with the chat rooms.
const char* Util_GetChatSetPath(void);
const char* Util_GetLogsFolder(void);
const char* Util_GetCacheFolder(void);
const char* Util_GetTempFolder(void);

// "Users" without an id; with one, the user's folder inside it, named by
// the id made safe (Util_MakeSafeName, '*' written as '#'). The text stays
// valid until the next call. "" when the id cannot be a folder name.
const char* Util_GetUsersFolder(const char* id);
// The short form of the logged-in user's folder ("Users" while nobody is
// logged in), valid until the next call.
const char* Util_GetUserFolderShort(void);

// Deletes every file of the temp folder, each made writable first; folders
// inside it stay. Returns the number of files deleted.
int Util_ClearTempFolder(void);

// 1 when the full path lies strictly inside the program folder.
int Util_IsInsideProgramFolder(const char* path);
