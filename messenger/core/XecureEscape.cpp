#include "XecureLogin.h"

#include <cstdio>
#include <cstring>

int Login_EscapeXecureBlock(const char* block, char* output, size_t size)
{
    if (!size)
        return 0;
    size_t used = 0;
    for (size_t i = 0; block[i] && i < kXecureBlockChars; ++i) {
        char piece[4] = {block[i], 0, 0, 0};
        if (strchr(" %&+=?", block[i]))
            snprintf(piece, sizeof(piece), "%%%02X", static_cast<unsigned char>(block[i]));
        const size_t length = strlen(piece);
        // A cut block could never be opened: refuse rather than send half.
        if (used + length >= size) {
            output[0] = 0;
            return 0;
        }
        memcpy(output + used, piece, length);
        used += length;
    }
    output[used] = 0;
    return 1;
}
