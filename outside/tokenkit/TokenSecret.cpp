#include "TokenSecret.h"

#include "TokenKit.h"

#include <windows.h>

namespace {

const DWORD kSecretRoom = 1024;

// The library is loaded from wherever the program keeps it; its setting
// lives beside it, not beside the program.
bool SettingsPath(std::string* path)
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&TokenKit_ReadSecret), &module))
        return false;
    char file[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, file, sizeof(file));
    if (length == 0 || length >= sizeof(file))
        return false;
    path->assign(file, length);
    path->erase(path->find_last_of("\\/") + 1);
    *path += "tokenkit.ini";
    return true;
}

}  // namespace

int TokenKit_ReadSecret(std::string* secret)
{
    std::string path;
    if (!SettingsPath(&path))
        return 0;
    char value[kSecretRoom];
    const DWORD length = GetPrivateProfileStringA("TokenKit", "Secret", "", value, kSecretRoom, path.c_str());
    if (length + 1 >= kSecretRoom)
        return 0;
    secret->assign(length > 0 ? value : kTokenKitDefaultSecret);
    return 1;
}
