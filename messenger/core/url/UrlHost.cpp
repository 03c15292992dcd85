#include "UrlHost.h"

#include <cstring>

namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSchemeChar(char c, bool first)
{
    const char l = Lower(c);
    if (l >= 'a' && l <= 'z')
        return true;
    return !first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.');
}

// Length of a valid scheme at the start of the text, 0 when there is none.
size_t SchemeLength(const char* url)
{
    size_t length = 0;
    while (url[length] && IsSchemeChar(url[length], length == 0))
        ++length;
    return length && url[length] == ':' ? length : 0;
}

int CopyLower(const char* text, size_t length, char* output, size_t size)
{
    if (!length || length >= size) {
        if (size)
            output[0] = '\0';
        return 0;
    }
    for (size_t i = 0; i < length; ++i)
        output[i] = Lower(text[i]);
    output[length] = '\0';
    return 1;
}

bool EqualNoCase(const char* a, const char* b, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

}  // namespace

int Url_GetScheme(const char* url, char* scheme, size_t size)
{
    if (!scheme || !size)
        return 0;
    return CopyLower(url ? url : "", url ? SchemeLength(url) : 0, scheme, size);
}

int Url_GetHost(const char* url, char* host, size_t size)
{
    if (!host || !size)
        return 0;
    if (!url)
        return CopyLower("", 0, host, size);
    const char* start = url;
    const size_t scheme = SchemeLength(url);
    if (scheme)
        start = url + scheme + 1;
    // Browsers take a backslash for a slash after the scheme too.
    while (*start == '/' || *start == '\\')
        ++start;
    const size_t authority = strcspn(start, "/\\?#");
    // The user-info part ends at the last '@'; "a@b@evil.host" goes to evil.host.
    const char* hostStart = start;
    for (size_t i = 0; i < authority; ++i)
        if (start[i] == '@')
            hostStart = start + i + 1;
    const char* end = start + authority;
    size_t length = static_cast<size_t>(end - hostStart);
    if (*hostStart == '[') {
        const char* close = static_cast<const char*>(memchr(hostStart, ']', length));
        length = close ? static_cast<size_t>(close - hostStart) + 1 : 0;
    } else {
        const char* colon = static_cast<const char*>(memchr(hostStart, ':', length));
        if (colon)
            length = static_cast<size_t>(colon - hostStart);
    }
    // A trailing dot names the same host.
    if (length > 1 && hostStart[length - 1] == '.')
        --length;
    return CopyLower(hostStart, length, host, size);
}

int Url_HostInDomain(const char* host, const char* domain)
{
    if (!host || !domain || !*domain)
        return 0;
    const size_t hostLength = strlen(host);
    const size_t domainLength = strlen(domain);
    if (hostLength < domainLength)
        return 0;
    const char* tail = host + hostLength - domainLength;
    if (!EqualNoCase(tail, domain, domainLength))
        return 0;
    return tail == host || tail[-1] == '.' ? 1 : 0;
}
