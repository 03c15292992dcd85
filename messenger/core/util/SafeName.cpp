#include "SafeName.h"

#include <cstring>

int Util_MakeSafeName(char* output, size_t size, const char* id, SafeNameKind kind)
{
    if (!output || !size)
        return 0;
    output[0] = '\0';
    const size_t length = id ? strlen(id) : 0;
    if (!length || length >= size)
        return 0;
    bool onlyDots = true;
    for (size_t i = 0; i < length; ++i) {
        char c = id[i];
        if (c == '*' && kind == SAFENAME_FILE)
            c = '#';
        else if (static_cast<unsigned char>(c) < 0x20 || strchr("\\/:?\"<>|[]=", c))
            c = '_';
        else if (c == '.' && i > 0 && id[i - 1] == '.')
            c = '_';
        if (c != '.')
            onlyDots = false;
        output[i] = c;
    }
    output[length] = '\0';
    if (onlyDots)
        memset(output, '_', length);
    return 1;
}
