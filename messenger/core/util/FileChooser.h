// The standard open and save dialogs as the program shows them: its
// filters, a starting folder, and an open that wants an existing file or a
// save that asks before overwriting one.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct FileChoice {
    HWND Owner = nullptr;
    bool Save = false;
    // Each filter's name and pattern, in the order shown.
    std::vector<std::pair<std::string, std::string>> Filters;
    // Null or "": the dialog's own choice.
    const char* Folder = nullptr;
    const char* DefaultExtension = nullptr;
};

// 1 with the chosen path in path (which starts empty), 0 when cancelled.
int Util_ChooseFile(const FileChoice& choice, char* path, size_t size);
