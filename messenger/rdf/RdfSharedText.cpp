// Counted texts of string values. A document's records repeat a few values
// (a status, a type, the user's own id) thousands of times; an equal text
// asserted lately is found in a small table of recent texts and shared.
// Texts are never written in place, so sharing is invisible to readers.
#include "rdfstore.h"

#include <stdint.h>
#include <string.h>

namespace {

// The count sits before the text, in the same pool block; two bytes seldom
// make the block larger. A text counted to the top is not shared again.
typedef uint16_t Count;
const size_t kHead = sizeof(Count);
// Short values repeat; long ones are contents, seldom the same twice, and
// not worth hashing.
const size_t kLongestShared = 127;
const size_t kRecentSlots = 512;

// Each holds a reference of its own.
char* g_Recent[kRecentSlots];

Count* CountOf(char* text)
{
    return reinterpret_cast<Count*>(text - kHead);
}

char* NewText(const char* text, size_t length)
{
    char* block = static_cast<char*>(RDF_PoolAlloc(kHead + length + 1));
    if (!block)
        return nullptr;
    char* copy = block + kHead;
    *CountOf(copy) = 1;
    memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

size_t Slot(const char* text, size_t length)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < length; ++i)
        hash = (hash ^ static_cast<unsigned char>(text[i])) * 16777619u;
    return (hash ^ (hash >> 16)) & (kRecentSlots - 1);
}

} // namespace

extern "C" {

char* RDF_ShareText(const char* text, size_t length)
{
    if (length > kLongestShared)
        return NewText(text, length);
    char*& recent = g_Recent[Slot(text, length)];
    if (recent && RDF_SameBytes(recent, text, length) && *CountOf(recent) < UINT16_MAX) {
        ++*CountOf(recent);
        return recent;
    }
    char* copy = NewText(text, length);
    if (!copy)
        return nullptr;
    RDF_ReleaseText(recent);
    ++*CountOf(copy);
    recent = copy;
    return copy;
}

void RDF_ReleaseText(char* text)
{
    if (text && --*CountOf(text) == 0)
        RDF_PoolFree(text - kHead, kHead + strlen(text) + 1);
}

} // extern "C"
