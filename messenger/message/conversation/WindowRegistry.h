// The conversation windows of the run: one per buddy id, kept in the RDF
// resource "QP:MessageHistory" as a property per id whose value is the
// window handle in decimal (0 once the window closed).
#pragma once

#include <windows.h>

#include <string>

// The registered handle, null when none (callers check it with IsWindow).
HWND MsgWnd_FindWindow(const char* buddyId);
// The buddy id registered for the handle, "" when none.
std::string MsgWnd_GetBuddyId(HWND window);
void MsgWnd_RegisterWindow(const char* buddyId, HWND window);
