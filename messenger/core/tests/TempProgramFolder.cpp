#include "TempProgramFolder.h"

#include "ProgramFolders.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>

CTempProgramFolder::CTempProgramFolder(const std::string& resourceInf)
{
    static unsigned counter;
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    char name[64];
    snprintf(name, sizeof(name), "quill-utils-%lu-%u", GetCurrentProcessId(), ++counter);
    m_Path = std::string(temp) + name;
    CreateDirectoryA(m_Path.c_str(), nullptr);
    if (!resourceInf.empty())
        Test_WriteFile(File("Resource.inf"), resourceInf);
    Util_SetModuleFolder(m_Path.c_str());
}

CTempProgramFolder::~CTempProgramFolder()
{
    Util_SetModuleFolder(nullptr);
    Test_RemoveTree(m_Path);
}

void Test_WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
}

std::string Test_ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Test_Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void Test_RemoveTree(const std::string& path)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string child = path + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                Test_RemoveTree(child);
            } else {
                SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(child.c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}

std::string Test_ExeFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof(path));
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\'));
}
