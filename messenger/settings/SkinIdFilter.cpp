#include "SkinIdFilter.h"

#include <string.h>

namespace {

// Case-sensitive: the store looks ids up exactly. "Char:" and "State:" are
// the items of the skin's character and state lists.
const char* const kOwnPrefixes[] = {"SKIN:", "BITMAP:", "ICON:", "Char:", "State:"};

bool StartsWith(const char* text, const char* prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

bool IsMadeUpId(const char* id)
{
    if (!*id)
        return false;
    for (; *id; ++id)
        if (*id < '0' || *id > '9')
            return false;
    return true;
}

bool IsUnderBase(const char* id, const char* baseUrl)
{
    if (!baseUrl || !*baseUrl)
        return false;
    const size_t length = strcspn(baseUrl, "#");
    return strncmp(id, baseUrl, length) == 0 && (id[length] == '\0' || id[length] == '#');
}

} // namespace

int Skin_IsOwnResourceId(const char* id, const char* baseUrl)
{
    if (!id)
        return 0;
    for (const char* prefix : kOwnPrefixes)
        if (StartsWith(id, prefix) && id[strlen(prefix)] != '\0')
            return 1;
    return IsMadeUpId(id) || IsUnderBase(id, baseUrl);
}
