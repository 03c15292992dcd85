// A fresh ini file in the temporary folder for one test, removed after it.
#pragma once

#include <windows.h>

#include <string>

class CTempIni {
public:
    // The text is written as the whole file.
    explicit CTempIni(const char* text)
    {
        char folder[MAX_PATH];
        GetTempPathA(sizeof folder, folder);
        char name[MAX_PATH];
        GetTempFileNameA(folder, "chi", 0, name);
        m_path = name;
        HANDLE file = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, text, static_cast<DWORD>(strlen(text)), &written, nullptr);
        CloseHandle(file);
    }
    ~CTempIni() { DeleteFileA(m_path.c_str()); }
    const char* Path() const { return m_path.c_str(); }

private:
    std::string m_path;
};
