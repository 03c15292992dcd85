#include "StandinFiles.h"

#include "TokenKit.h"

#include <windows.h>

#include <cstdio>

std::string Standin_ProgramFolder()
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return std::string();
    std::string folder(path, n);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

int Standin_ReadFile(const std::string& path, std::string* text)
{
    text->clear();
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr)
        return 0;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
        text->append(buffer, n);
    const bool failed = ferror(file) != 0;
    fclose(file);
    return failed ? 0 : 1;
}

std::string Standin_ReadSecret(const std::string& folder)
{
    char secret[1024];
    const std::string ini = folder + "tokenkit.ini";
    const DWORD n = GetPrivateProfileStringA("TokenKit", "Secret", "", secret, sizeof secret, ini.c_str());
    return n > 0 ? std::string(secret, n) : std::string(kTokenKitDefaultSecret);
}
