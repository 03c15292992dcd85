#include "CipherSettings.h"

#include "CipherKey.h"

#include <windows.h>

namespace {

// 1 with the value in the buffer (empty when not set), 0 when the value
// does not fit and would be cut.
int ReadSetting(const char* key, char* buffer, DWORD size, const char* path)
{
    const DWORD length = GetPrivateProfileStringA("Crypt", key, "", buffer, size, path);
    return length + 1 < size ? 1 : 0;
}

}  // namespace

int Crypt_LoadKeySettings(const char* resourceInfPath)
{
    char base[512];
    char phrase[512];
    if (!ReadSetting("KeyBase", base, sizeof(base), resourceInfPath) ||
        !ReadSetting("KeyPhrase", phrase, sizeof(phrase), resourceInfPath))
        return 0;
    return Crypt_SetKeySettings(base[0] ? base : nullptr, phrase[0] ? phrase : nullptr);
}
