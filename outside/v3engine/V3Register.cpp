// V3Register [folder]: makes the engine findable in this Windows (or Wine
// prefix) the way the messenger looks for it: the default value of
// HKEY_LOCAL_MACHINE "Software\Ahnlab\V3Pro" names the engine folder.
// Without an argument the folder is the one this program lies in, beside
// V3PRO32E.DLL. Exit code 0 on success.
#include <windows.h>

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
    char folder[MAX_PATH];
    if (argc > 1) {
        if (strlen(argv[1]) >= sizeof(folder)) {
            fprintf(stderr, "V3Register: folder too long\n");
            return 1;
        }
        strcpy(folder, argv[1]);
    } else {
        const DWORD length = GetModuleFileNameA(nullptr, folder, sizeof(folder));
        if (length == 0 || length >= sizeof(folder)) {
            fprintf(stderr, "V3Register: own path unknown\n");
            return 1;
        }
        *strrchr(folder, '\\') = '\0';
    }
    HKEY key;
    LONG result = RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Ahnlab\\V3Pro", 0, nullptr, 0,
                                  KEY_SET_VALUE, nullptr, &key, nullptr);
    if (result == ERROR_SUCCESS) {
        result = RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(folder),
                                static_cast<DWORD>(strlen(folder) + 1));
        RegCloseKey(key);
    }
    if (result != ERROR_SUCCESS) {
        fprintf(stderr, "V3Register: registry error %ld\n", result);
        return 1;
    }
    return 0;
}
