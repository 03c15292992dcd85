// The one opener of links (menus, commands, tree items, notices, banners),
// and the two mail commands of the main window.
#pragma once

#include <cstddef>

struct RDF_ResourceStruct;

// 1 for the schemes a link from a document may open through the shell or a
// browser program: http, https, ftp, mailto and quill. Everything else (a
// local file, a program, javascript: ...) is refused.
int Cmd_IsShellOpenable(const char* url);

// Appends "date=yyyymmdd" after '?' or '&' into the buffer of `size` bytes;
// 0 (nothing changed) when it does not fit.
int Cmd_AppendNoticeDate(char* url, size_t size, int year, int month, int day);

// Expands the link's macros and opens it: by the item's "BrowserType"
// ("Internal" the own web dialog, "Target" the streaming player), signed in
// with "AuthInfo" "Yes", else in the browser program the user chose, else
// through the shell. 1 when something was opened.
int Cmd_OpenUrl(const char* url, RDF_ResourceStruct* item, const char* targetId);

// Starts the mail program of option EMail_ClientFile; without one shows
// text 156 and returns 0.
int Cmd_RunMailClient(void);
// Opens the mail writer for the address (after a "mailto:" it holds);
// 0 for an empty address.
int Cmd_WriteMailTo(const char* address);
