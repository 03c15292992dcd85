#include "BlockKey.h"

#include <windows.h>

std::string Xecure_ReadBlockKey(const char* iniPath)
{
    char key[512] = "";
    if (iniPath)
        GetPrivateProfileStringA("Cipher", "BlockKey", "", key, sizeof(key), iniPath);
    return key[0] ? std::string(key) : std::string(XECURE_DEFAULT_BLOCK_KEY);
}
