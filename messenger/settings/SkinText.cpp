#include "SkinText.h"

#include <string.h>

char* Skin_CopyText(char* dest, size_t size, const char* text)
{
    if (!dest || size == 0)
        return dest;
    size_t n = 0;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (in[n] && n + 1 < size) {
        // EUC-KR lead bytes start at 0x81; half a character would garble
        // the text and the one after it.
        const size_t step = in[n] >= 0x81 && in[n + 1] ? 2 : 1;
        if (n + step + 1 > size)
            break;
        n += step;
    }
    for (size_t i = 0; i < n; ++i)
        dest[i] = static_cast<char>(in[i]);
    dest[n] = '\0';
    return dest;
}

size_t Skin_CopyTextOut(char* dest, size_t size, const char* text)
{
    if (!dest || size == 0)
        return 0;
    return strlen(Skin_CopyText(dest, size, text));
}
