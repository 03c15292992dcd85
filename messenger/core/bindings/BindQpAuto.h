// QpAuto, the program's web-browser library, loaded from the program folder
// at start-up. Every call looks its export up by name; without the library
// or the export it does nothing and returns its failure value.
#pragma once

#include "BindUrlQuery.h"

#include <windows.h>

struct RDF_ResourceStruct;

// The record SHCreateShortcutEx reads.
struct ShortcutRecord {
    const char* Target;
    const char* Description;
    int HotKey;
    const char* IconPath;
    int IconIndex;
    const char* WorkingFolder;
};

// One entry of the news browser; a list ends with an all-zero item.
struct NewsBrowserItem {
    const char* Url;
    const char* Title;
    int SignedIn;
};

// Loads QpAuto.dll from the program folder, then writes the Send To
// shortcut; 1 when loaded.
int Bind_LoadQpAuto(void);
// The program in the shell's Send To menu, written again at every start.
void Bind_CreateSendToShortcut(void);
void Bind_FreeQpAuto(void);
// The module, null while it is not loaded (the skin hands it its callbacks).
HMODULE Bind_GetQpAuto(void);

void Bind_SetUserId(const char* loginId);
void Bind_TranslateBrowserAccelerator(MSG* message);
HWND Bind_CreateBrowserWindow(HWND parent, int controlId, int x, int y, int width, int height, int flags,
                              const char* name);
// Length of the RDF text written, -1 when the library cannot do it.
int Bind_RunZDockMigration(const char* userId, char* buffer, int size);
void Bind_ShowStreamingBrowser(const char* url);
// The chosen news item in the news browser with the container's other
// internal items, or in the browser its "BrowserType" names.
void Bind_ShowNewsBrowser(RDF_ResourceStruct* container, RDF_ResourceStruct* chosen);

// The URL with "$(TM_SERVER)" replaced by the login's KeloServer, else the
// whole URL form-decoded. Valid until the next call; never null.
const char* Bind_ExpandServerMacro(const char* url);

void Bind_OpenBrowserDialogEx(const char* caption, const char* url, const char* extra, int modal, int signedIn,
                              int kind, int notice);
void Bind_ShowBrowserDialog(const char* caption, const char* url, const char* extra, int modal, int signedIn,
                            int notice);
void Bind_ShowBrowserDialogKind1(const char* caption, const char* url, const char* extra, int modal,
                                 int signedIn);
// The signed-in dialog of kind 2 that posts the fields, without session.
void Bind_PostBrowserDialog(const char* caption, const char* url, int modal, const FormField* fields);
// The outside browser with the session; the extra cookie may be null.
void Bind_OpenUrlSignedIn(const char* url, const char* extraCookie);
