// Folder macros such as "$(Messenger)" or "$(StartMenu)" at the start of
// paths in server documents, and the small file operations of the upgrade.
#pragma once

#include <windows.h>

// The path with its leading macro replaced by the folder (see the table in
// FolderMacros.cpp); a text without "$(" is copied. With `trailing` a
// separator ends the result, without it one trailing separator is removed.
// The result lives in one buffer of 2,048 bytes, overwritten by the next
// call; "" when the folder is unknown or the path does not fit.
const char* Upg_ResolvePathMacro(HINSTANCE instance, const char* text, int trailing);
// The same with the module that owns the window.
const char* Upg_ResolvePathMacroForWindow(HWND window, const char* text, int trailing);

// 1 when the file (one pair of surrounding quotes removed) opens for
// reading without sharing and is not empty.
int Upg_IsNonEmptyFile(const char* path);
// Creates every level of an absolute drive path ("C:\a\b"); 0 for any other
// form, else 1.
int Upg_CreateFolderPath(const char* path);
// Deletes the folder with its files and subfolders. Only folders inside the
// program folder are touched, and a junction or link is removed itself,
// never followed. 1 when the folder is gone (or never was), 0 when refused.
int Upg_DeleteTree(const char* folder);
