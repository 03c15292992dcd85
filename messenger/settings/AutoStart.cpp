#include "OptionStore.h"

#include "CommandLine.h"
#include "ProgramFolders.h"

#include <windows.h>

#include <string>

namespace {

const char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::string ValueName(void)
{
    return std::string(Skin_GetProgramName()) + ".exe";
}

}  // namespace

int Opt_SetAutoStart(void)
{
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return 0;
    // Unquoted, a path with blanks could start another program on the way.
    const std::string path = std::string(Util_GetModuleFolder()) + "\\" + ValueName();
    const std::string data = Util_QuoteArgument(path.c_str());
    const LONG result = RegSetValueExA(key, ValueName().c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                       static_cast<DWORD>(data.size() + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? 1 : 0;
}

int Opt_IsAutoStart(void)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kRunKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    char data[260];
    DWORD type = 0;
    DWORD size = sizeof(data);
    const LONG result = RegQueryValueExA(key, ValueName().c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS && type == REG_SZ && size > 1 && data[0] ? 1 : 0;
}

int Opt_ClearAutoStart(void)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return 0;
    RegDeleteValueA(key, ValueName().c_str());
    RegCloseKey(key);
    return 1;
}
