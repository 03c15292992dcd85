// The user's stock groups ("GROUP:Portfolio", "GROUP:Interest") in a combo
// box, and the group parameter of the stock server's requests.
#pragma once

#include <windows.h>

#include <string>

// Empties the combo and adds each child of the group resource that has a
// "name" and a "code"; selects the child whose code is the resource's
// "Default", else the first. Returns the number of groups added.
int Stock_FillGroupCombo(HWND combo, const char* groupResourceId);
// The code of the selected group, or null when none is selected.
const char* Stock_GetComboSelData(HWND combo);
// Appends "Group=<code>" of the selected group, form-encoded; nothing when
// none is selected.
void Stock_AppendGroupParam(HWND combo, std::string* url);
