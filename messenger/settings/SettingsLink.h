// What the option store and the URL opener need of modules built later (the
// main window, the RDF layer, the web-library bindings, notices, the ticker,
// the tree panes, the skin). Each installs its part; until then a call does
// nothing and reports failure.
#pragma once

#include <windows.h>

struct RDF_ResourceStruct;

struct SETTINGSLINK {
    HWND (*GetMainWindow)(void);
    // A property of an RDF item, null when missing.
    const char* (*GetItemProperty)(RDF_ResourceStruct* item, const char* name);
    int (*ShowBrowserDialog)(const char* caption, const char* url, const char* extra, int modal, int signedIn,
                             int notice);
    int (*ShowStreamingBrowser)(const char* url);
    int (*OpenUrlSignedIn)(const char* url, const char* extraCookies);
    int (*IsUrlNeverShown)(const char* url);
    void (*MarkUrlShown)(const char* url);
    int (*OpenMailWrite)(const char* address);
    int (*IsTickerAvailable)(void);
    void (*RelabelAll)(void);
    const char* (*GetSkinDir)(void);
    // The embedded browser child of a skin item (kind 2048); null when no
    // browser can be had.
    HWND (*CreateBrowserWindow)(HWND parent, int controlId, int x, int y, int width, int height, const char* name);
};

// Copies the table; null members (or a null table) do nothing.
void SettingsLink_Install(const SETTINGSLINK* link);

HWND Link_GetMainWindow(void);
const char* Link_GetItemProperty(RDF_ResourceStruct* item, const char* name);
int Link_ShowBrowserDialog(const char* url, int modal, int signedIn, int notice);
int Link_ShowStreamingBrowser(const char* url);
int Link_OpenUrlSignedIn(const char* url);
int Link_IsUrlNeverShown(const char* url);
void Link_MarkUrlShown(const char* url);
int Link_OpenMailWrite(const char* address);
int Link_IsTickerAvailable(void);
void Link_RelabelAll(void);
HWND Link_CreateBrowserWindow(HWND parent, int controlId, int x, int y, int width, int height, const char* name);
// SkinRes's skin folder until the skin code installs its own. Never null.
const char* Link_GetSkinDir(void);
