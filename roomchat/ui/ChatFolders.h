// Where the library finds its files: its own folder (chatset.ini,
// config.ini), the install folder (the folder of QpAuto) and the image
// folder of the emoticons.
#pragma once

#include <windows.h>

#include <string>

// Folders without a closing backslash; computed on each call.
std::string ChatFolder_Library(void);
// The folder of the loaded QPAUTO.DLL; the library folder when it is not loaded.
std::string ChatFolder_Install(void);
// ImageDir of [Default] in Resource.inf of the install folder (default
// "Image"); empty when the value is empty.
std::string ChatFolder_Images(void);
// For tests and the screenshot tool: use these folders instead.
void ChatFolder_Override(const char* library, const char* install);

// "chatset.ini" in the library folder.
std::string ChatFolder_SettingsFile(void);
// A key of [section] in config.ini of the library folder, cut to size - 1.
std::string ChatFolder_ConfigValue(const char* section, const char* key, size_t size);
// The same from config.ini of the install folder.
std::string ChatFolder_InstallConfigValue(const char* section, const char* key, size_t size);
// ChatTimeOut (which 0, default 7000 ms) or CategoryTimeOut (1, 5000 ms).
int Chat_GetTimeOut(int which);
