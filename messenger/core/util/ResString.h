// Numbered texts of the language-resource library, with the product name
// and the edition word filled in.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

// Characters a ring slot holds, terminator included.
const size_t kResStringSize = 1025;

// The numbered text in the next of five slots, so it stays valid for the
// next four calls; "" when it is missing. With `expand` the product name
// and the edition word are filled in. Never null.
const char* Util_GetResString(UINT id, int expand);

// The expanded text with its first "%s" replaced by the value, which never
// acts as a format.
std::string Util_GetResStringWith(UINT id, const char* value);

// Replaces every "$(QPNAME)" of the text (a buffer of `size` bytes) by the
// product name; returns 1.
int Util_ExpandProductName(char* text, size_t size);
// In the own edition only, replaces text 209 by text 6304; returns 1.
int Util_ApplyEditionWord(char* text, size_t size);
// Expands the product name in the window's text; returns 1.
int Util_ExpandWindowText(HWND window);
// Information box with the expanded text and caption text 228.
void Util_InfoBox(HWND owner, UINT id);

// The product title: resource.inf [Default] Title (at most 39 characters),
// else text 375 unexpanded; into a buffer of `size` bytes.
int Skin_GetTitle(char* buffer, size_t size);
// resource.inf [Default] Name, else Version (at most 39 characters);
// returns the first character (0 when neither is set).
int Skin_GetEditionName(char* buffer, size_t size);
// 1 when the edition name is "VREL", case-blind.
int Config_IsVrelEdition(void);
// 1 when text 2312, the interface language, is "Japanese", case-blind.
int Util_IsJapaneseInterface(void);
