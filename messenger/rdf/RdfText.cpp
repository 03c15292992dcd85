#include "rdftext.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Plain arithmetic on the unsigned byte: a table indexed by a signed char
// would read before its start for every EUC-KR byte.
inline unsigned char FoldByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

inline bool SameFolded(char a, char b)
{
    return FoldByte(static_cast<unsigned char>(a)) == FoldByte(static_cast<unsigned char>(b));
}

bool MatchesAt(const char* text, const char* pattern, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (!SameFolded(text[i], pattern[i]))
            return false;
    return true;
}

} // namespace

extern "C" {

int startsWith(const char* prefix, const char* text)
{
    if (!prefix || !text)
        return 0;
    for (; *prefix; ++prefix, ++text)
        if (!*text || !SameFolded(*prefix, *text))
            return 0;
    return 1;
}

int RDF_EndsWith(const char* suffix, const char* text)
{
    if (!suffix || !text)
        return 0;
    size_t suffixLength = strlen(suffix);
    size_t textLength = strlen(text);
    if (suffixLength > textLength)
        return 0;
    return MatchesAt(text + textLength - suffixLength, suffix, suffixLength) ? 1 : 0;
}

int RDF_Substring(const char* text, const char* pattern)
{
    if (!text || !pattern)
        return 0;
    size_t patternLength = strlen(pattern);
    size_t textLength = strlen(text);
    // Every new resource's id is searched so: most places fail at once.
    unsigned char first = FoldByte(static_cast<unsigned char>(pattern[0]));
    for (size_t i = 0; i + patternLength <= textLength; ++i)
        if (FoldByte(static_cast<unsigned char>(text[i])) == first && MatchesAt(text + i, pattern, patternLength))
            return 1;
    return 0;
}

int RDF_CaseCompare(const char* a, const char* b)
{
    if (!a)
        a = "";
    if (!b)
        b = "";
    for (; *a && *b; ++a, ++b) {
        int diff = FoldByte(static_cast<unsigned char>(*a)) - FoldByte(static_cast<unsigned char>(*b));
        if (diff)
            return diff;
    }
    if (*a)
        return 1;
    return *b ? -1 : 0;
}

ptrdiff_t RDF_CharIndex(const char* text, char c)
{
    const char* found = text ? strchr(text, c) : nullptr;
    return (found && c) ? found - text : -1;
}

ptrdiff_t RDF_LastCharIndex(const char* text, char c)
{
    const char* found = text ? strrchr(text, c) : nullptr;
    return (found && c) ? found - text : -1;
}

char* RDF_IdBeforeHash(const char* text)
{
    if (!text || *text == '#')
        return nullptr;
    ptrdiff_t hash = RDF_CharIndex(text, '#');
    size_t length = hash < 0 ? strlen(text) : static_cast<size_t>(hash);
    char* copy = static_cast<char*>(RDF_Alloc(length + 1));
    if (copy)
        memcpy(copy, text, length);
    return copy;
}

int RDF_IsSeparator(const char* id)
{
    return startsWith("separator", id) || startsWith("nc:separator", id);
}

void* RDF_Alloc(size_t size)
{
    return calloc(1, size ? size : 1);
}

void RDF_Free(void* block)
{
    free(block);
}

char* RDF_CopyString(const char* text)
{
    if (!text)
        text = "";
    size_t length = strlen(text);
    char* copy = static_cast<char*>(malloc(length + 1));
    if (copy)
        memcpy(copy, text, length + 1);
    return copy;
}

char* PL_strcat(char* dest, const char* src)
{
    if (dest && src)
        strcat(dest, src);
    return dest;
}

int PL_strncasecmp(const char* a, const char* b, uint32_t max)
{
    if (!a || !b) {
        uintptr_t left = reinterpret_cast<uintptr_t>(a);
        uintptr_t right = reinterpret_cast<uintptr_t>(b);
        return left == right ? 0 : (left < right ? -1 : 1);
    }
    for (uint32_t i = 0; i < max; ++i) {
        int diff = FoldByte(static_cast<unsigned char>(a[i])) - FoldByte(static_cast<unsigned char>(b[i]));
        if (diff || !a[i])
            return diff;
    }
    return 0;
}

} // extern "C"
