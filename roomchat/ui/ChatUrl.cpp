#include "ChatUrl.h"

#include <cctype>
#include <cstring>

namespace {

// The scheme up to ':' compared without case; the text must go on after it
// with something, and hold no control characters or quotes that a shell
// command line could take apart.
bool HasScheme(const char* url, const char* const* schemes)
{
    if (!url)
        return false;
    for (const char* p = url; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F || c == '"')
            return false;
    }
    for (const char* const* scheme = schemes; *scheme; ++scheme) {
        const size_t length = strlen(*scheme);
        bool same = true;
        for (size_t i = 0; i < length && same; ++i)
            same = url[i] && tolower(static_cast<unsigned char>(url[i])) == (*scheme)[i];
        if (same && url[length] == ':' && url[length + 1])
            return true;
    }
    return false;
}

}  // namespace

bool ChatUrl_IsSharedPageAllowed(const char* url)
{
    static const char* const kSchemes[] = {"http", "https", nullptr};
    return HasScheme(url, kSchemes);
}

bool ChatUrl_IsLinkAllowed(const char* url)
{
    static const char* const kSchemes[] = {"http", "https", "ftp", "mailto", nullptr};
    return HasScheme(url, kSchemes);
}
