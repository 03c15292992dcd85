#include "UserIdForms.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const size_t kIdBufferSize = 260;
const size_t kListTokenSize = 1000;

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsListSeparator(char c)
{
    return c == ' ' || c == ',' || c == ';';
}

// Case-blind search, for a domain written in another case inside an id.
const char* FindNoCase(const char* text, const char* word)
{
    const size_t length = strlen(word);
    for (const char* at = text; *at; ++at) {
        size_t i = 0;
        while (i < length && Lower(at[i]) == Lower(word[i]))
            ++i;
        if (i == length)
            return at;
    }
    return nullptr;
}

}  // namespace

int UserId_SameDomain(const char* a, const char* b)
{
    if (!a || !b)
        return 0;
    while (*a && Lower(*a) == Lower(*b)) {
        ++a;
        ++b;
    }
    return *a == '\0' && *b == '\0' ? 1 : 0;
}

int Config_IsNumericId(const char* text)
{
    if (!text)
        return 0;
    size_t length = 0;
    while (text[length] >= '0' && text[length] <= '9')
        ++length;
    return length == 8 && text[length] == '\0' ? 1 : 0;
}

const char* Config_GetIdLocalPart(const char* id)
{
    static char buffers[2][kIdBufferSize];
    static int next;
    char* buffer = buffers[next];
    next = 1 - next;
    size_t length = 0;
    if (id) {
        while (id[length] && id[length] != '@' && length + 1 < kIdBufferSize)
            ++length;
        memcpy(buffer, id, length);
    }
    buffer[length] = '\0';
    return buffer;
}

int Config_NextListToken(char* destination, size_t size, const char* list)
{
    if (!destination || !list || !size)
        return 0;
    size_t length = 0;
    while (list[length] && !IsListSeparator(list[length]) && length + 1 < size)
        ++length;
    memcpy(destination, list, length);
    destination[length] = '\0';
    return 1;
}

int UserId_AppendDomain(char* id, size_t size, const char* domain)
{
    if (!id || !domain || !*domain)
        return id ? 1 : 0;
    const char* at = strchr(id, '@');
    const char* joint = "@";
    if (at) {
        if (strchr(at + 1, '.'))
            return 1;
        joint = ".";
    }
    const size_t length = strlen(id);
    if (length + 1 + strlen(domain) >= size)
        return 0;
    strcpy(id + length, joint);
    strcpy(id + length + 1, domain);
    return 1;
}

void UserId_StripDomain(char* id, const char* homeDomain, const char* ownFirst, const char* ownSecond)
{
    char* at = id ? strchr(id, '@') : nullptr;
    if (!at || !homeDomain || !*homeDomain)
        return;
    const char* domain = at + 1;
    if (UserId_SameDomain(domain, homeDomain)) {
        *at = '\0';
        return;
    }
    if (UserId_SameDomain(homeDomain, ownFirst) || UserId_SameDomain(homeDomain, ownSecond)) {
        // The portal and its mail domain name the same users.
        const char* other = UserId_SameDomain(homeDomain, ownFirst) ? ownSecond : ownFirst;
        if (UserId_SameDomain(domain, other))
            *at = '\0';
        return;
    }
    // A name at a sub-domain of the home domain keeps the sub-domain only.
    char* found = const_cast<char*>(FindNoCase(id, homeDomain));
    if (found && found > id && found[-1] == '.')
        found[-1] = '\0';
}

char* UserId_QualifyList(const char* list, const char* domain)
{
    if (!list)
        return nullptr;
    std::string result;
    char token[kListTokenSize + kIdBufferSize];
    for (const char* at = list; *at;) {
        while (IsListSeparator(*at))
            ++at;
        if (!*at)
            break;
        Config_NextListToken(token, kListTokenSize, at);
        const size_t taken = strlen(token);
        // A token cut at 999 characters skips the rest of itself too.
        at += taken;
        while (*at && !IsListSeparator(*at))
            ++at;
        UserId_AppendDomain(token, sizeof(token), domain);
        result += token;
        result += ' ';
    }
    char* copy = static_cast<char*>(malloc(result.size() + 1));
    if (copy)
        memcpy(copy, result.c_str(), result.size() + 1);
    return copy;
}
