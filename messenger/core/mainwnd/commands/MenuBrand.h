// The edition's names in the main menus built from the language resources:
// the home page, about, help and show items name the product, and the
// preferences menu of the own edition offers its report, policy and notice
// pages.
#pragma once

#include <windows.h>

void Skin_SetMenuBrandTexts(HMENU menu);
void Main_AddEditionPreferenceItems(HMENU menu);
