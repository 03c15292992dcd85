#include "PathJoin.h"

#include <stdio.h>
#include <string.h>

bool Path_Join(char* out, size_t size, const char* folder, const char* name, const char* suffix)
{
    if (size == 0)
        return false;
    int n = snprintf(out, size, "%s\\%s%s", folder, name, suffix);
    if (n < 0 || static_cast<size_t>(n) >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

bool Path_ResolveFolder(char* out, size_t size, const char* base, const char* value)
{
    if (size == 0)
        return false;
    if (strchr(value, ':') == nullptr)
        return Path_Join(out, size, base, value, "");
    size_t length = strlen(value);
    if (length >= size) {
        out[0] = '\0';
        return false;
    }
    memcpy(out, value, length + 1);
    return true;
}
