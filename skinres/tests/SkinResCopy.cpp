#include "SkinResCopy.h"

#include <stdio.h>

namespace {

std::vector<std::string> g_log;

} // namespace

std::string Test_ProgramFolder()
{
    char file[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, file, sizeof file);
    std::string path(file, length);
    return path.substr(0, path.rfind('\\'));
}

std::string Test_MakeTempFolder(size_t padding)
{
    static unsigned counter;
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    char name[64];
    snprintf(name, sizeof name, "skinres-%lu-%u", GetCurrentProcessId(), ++counter);
    std::string folder = std::string(temp) + name;
    CreateDirectoryA(folder.c_str(), nullptr);
    if (folder.size() < padding) {
        folder += "\\" + std::string(padding - folder.size() - 1, 'p');
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    return folder;
}

void Test_RemoveFolder(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            std::string path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                Test_RemoveFolder(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

void Test_WriteFile(const std::string& path, const std::string& text)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
}

std::string Test_ReadIni(const std::string& path, const char* section, const char* key)
{
    char value[512];
    GetPrivateProfileStringA(section, key, "<none>", value, sizeof value, path.c_str());
    return value;
}

CSkinResCopy::CSkinResCopy(size_t padding)
    : m_folder(Test_MakeTempFolder(padding))
{
}

CSkinResCopy::~CSkinResCopy()
{
    if (m_module != nullptr)
        FreeLibrary(m_module);
    // The outermost temporary folder goes, padding folders included.
    std::string top = m_folder;
    char temp[MAX_PATH];
    size_t tempLength = GetTempPathA(sizeof temp, temp);
    size_t slash = top.find('\\', tempLength);
    if (slash != std::string::npos)
        top.resize(slash);
    Test_RemoveFolder(top);
}

bool CSkinResCopy::Load()
{
    std::string source = Test_ProgramFolder() + "\\SkinRes.dll";
    std::string target = PathOf("SkinRes.dll");
    if (!CopyFileA(source.c_str(), target.c_str(), FALSE))
        return false;
    m_module = LoadLibraryA(target.c_str());
    return m_module != nullptr;
}

void Test_ClearLog()
{
    g_log.clear();
}

void Test_CollectLog(const char* line)
{
    g_log.push_back(line);
}

const std::vector<std::string>& Test_Log()
{
    return g_log;
}
