#include "RandomBytes.h"

#include <windows.h>
#include <bcrypt.h>

int Standin_RandomBytes(unsigned char* bytes, size_t count)
{
    return BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes, static_cast<ULONG>(count), BCRYPT_USE_SYSTEM_PREFERRED_RNG))
        ? 1
        : 0;
}
