// A private copy of SkinRes.dll in a temporary folder of its own: the
// library keeps its folder and settings for the life of the process, so each
// case loads a fresh copy beside the configuration files it needs.
#ifndef SKINRES_TESTS_SKINRESCOPY_H
#define SKINRES_TESTS_SKINRESCOPY_H

#include "SkinRes.h"

#include <string>
#include <vector>

// Folder of the test program, where the build puts SkinRes.dll and LangRes.dll.
std::string Test_ProgramFolder();

// A new empty folder below the temporary folder; padding makes its path at
// least that many characters long.
std::string Test_MakeTempFolder(size_t padding = 0);
void Test_RemoveFolder(const std::string& folder);

void Test_WriteFile(const std::string& path, const std::string& text);
std::string Test_ReadIni(const std::string& path, const char* section, const char* key);

class CSkinResCopy {
public:
    explicit CSkinResCopy(size_t padding = 0);
    ~CSkinResCopy();
    CSkinResCopy(const CSkinResCopy&) = delete;
    CSkinResCopy& operator=(const CSkinResCopy&) = delete;

    // Loads the copy; configuration files must be written before.
    bool Load();
    const std::string& Folder() const { return m_folder; }
    std::string PathOf(const char* name) const { return m_folder + "\\" + name; }
    void Write(const char* name, const std::string& text) const { Test_WriteFile(PathOf(name), text); }

    template <typename Function>
    Function Export(int ordinal) const
    {
        return reinterpret_cast<Function>(
            reinterpret_cast<void*>(GetProcAddress(m_module, MAKEINTRESOURCEA(ordinal))));
    }

    HMODULE Module() const { return m_module; }

private:
    std::string m_folder;
    HMODULE m_module = nullptr;
};

// Log lines received through SetLogFilePtr.
void Test_ClearLog();
void Test_CollectLog(const char* line);
const std::vector<std::string>& Test_Log();

#endif
