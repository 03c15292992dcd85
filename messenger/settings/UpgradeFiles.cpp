#include "FolderMacros.h"

#include "ProgramFolders.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

bool IsFolderEntry(const WIN32_FIND_DATAA& found)
{
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsLink(DWORD attributes)
{
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

void DeleteContents(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "\\" + name;
        if (IsFolderEntry(found)) {
            // A junction's target belongs to someone else: remove the link only.
            if (!IsLink(found.dwFileAttributes))
                DeleteContents(path);
            RemoveDirectoryA(path.c_str());
        } else {
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path.c_str());
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// 1 when a folder between the program folder and the path is a junction or
// link, so the path only looks as if it lay inside.
bool PassesThroughLink(const char* path)
{
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(path, sizeof(full), full, nullptr);
    if (!length || length >= sizeof(full))
        return true;
    const std::string text = full;
    for (size_t i = strlen(Util_GetModuleFolder()) + 1; i < text.size(); ++i) {
        if (text[i] != '\\')
            continue;
        const DWORD attributes = GetFileAttributesA(text.substr(0, i).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && IsLink(attributes))
            return true;
    }
    return false;
}

}  // namespace

int Upg_IsNonEmptyFile(const char* path)
{
    if (!path)
        return 0;
    std::string name = path;
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    LARGE_INTEGER size;
    const bool nonEmpty = GetFileSizeEx(file, &size) && size.QuadPart > 0;
    CloseHandle(file);
    return nonEmpty ? 1 : 0;
}

int Upg_CreateFolderPath(const char* path)
{
    if (!path || !isalpha(static_cast<unsigned char>(path[0])) || path[1] != ':' || path[2] != '\\' || !path[3])
        return 0;
    const std::string text = path;
    for (size_t i = 3; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\\' || text[i] == '/')
            CreateDirectoryA(text.substr(0, i).c_str(), nullptr);
    return 1;
}

int Upg_DeleteTree(const char* folder)
{
    if (!folder || !*folder)
        return 0;
    const DWORD attributes = GetFileAttributesA(folder);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return 1;
    if (!Util_IsInsideProgramFolder(folder) || PassesThroughLink(folder))
        return 0;
    if (!IsLink(attributes))
        DeleteContents(folder);
    RemoveDirectoryA(folder);
    return 1;
}
