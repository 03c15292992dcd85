// The custom presence around the "UserDefined" text: the status text, the
// skin's character and state lists with their pictures, and the texts,
// pictures and tray icons of the own status.
#pragma once

#include <windows.h>

#include <string>

#include "rdf.h"

class CContact;

// The own node: the login reply resource of the session.
RDF_Resource Presence_GetOwnNode(void);
// "QP:OnlineOption", created when missing.
RDF_Resource Presence_GetOptionNode(void);

int Presence_GetStateColor(RDF_Resource resource, std::string* out);
// "StateStr" base64-decoded, "" when missing.
int Presence_GetStateText(RDF_Resource resource, std::string* out);
int Presence_GetOwnStateText(std::string* out);
// An empty text removes the key.
int Presence_SetOwnStateText(const char* text);
int Presence_SetOptionState(const char* name);

// "SKIN:CHAR" and "SKIN:STATE", never created.
RDF_Resource Presence_GetCharSkin(void);
RDF_Resource Presence_GetStateSkin(void);
// Asked once per run, after the skin was loaded.
int Presence_SkinHasImages(void);
int Presence_SkinHasStateOnly(void);
const char* Presence_GetDefaultChar(void);
// "DefaultOnline" for status 1, else "Default".
const char* Presence_GetDefaultState(int status);
// Kind "Char" or "State".
std::string Presence_GetItemName(const char* kind, const char* name);
HBITMAP Presence_LoadItemBitmap(const char* kind, const char* name);
HBITMAP Presence_GetItemBitmap(const char* kind, const char* name);
HICON Presence_LoadItemTrayIcon(const char* kind, const char* name);
HICON Presence_GetItemTrayIcon(const char* kind, const char* name);

int Presence_PublishOwn(int statusIndex);
int Presence_ShowOwnChar(const char* name);
int Presence_HasOwnState(void);
const char* Presence_GetOwnStatusText(std::string* out);
// Freshly loaded; the control it is given to owns it.
HBITMAP Presence_GetOwnStatusBitmap(void);
HICON Presence_GetOwnTrayIcon(int statusIndex);

// Display name of the contact's "State" item, "" when none.
const char* Presence_GetStateName(CContact* contact, std::string* out);
const char* Presence_GetContactStateText(CContact* contact, std::string* out);
COLORREF Presence_GetTextColor(RDF_Resource resource, COLORREF fallback);

// The status-text dialog; 1 after OK.
int Presence_EditStateText(HWND owner);
// The choosers of the main window's picture buttons.
int Presence_ChooseChar(int x, int y, HWND owner);
int Presence_ChooseState(int x, int y, HWND owner);
// The state menu for the tray, not shown; *nextId the first free running id.
HMENU Presence_BuildStateMenu(int* nextId);
