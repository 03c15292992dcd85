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

// The last text asserted of each slot, with its hash, so that a text that
// only shares the slot is told apart without reading it. The table holds
// no reference: the last release of a text takes it out.
struct Recent {
    char* Text;
    uint32_t Hash;
};
Recent g_Recent[kRecentSlots];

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

uint32_t Hash(const char* text, size_t length)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < length; ++i)
        hash = (hash ^ static_cast<unsigned char>(text[i])) * 16777619u;
    return hash;
}

size_t Slot(uint32_t hash)
{
    return (hash ^ (hash >> 16)) & (kRecentSlots - 1);
}

} // namespace

extern "C" {

char* RDF_ShareText(const char* text, size_t length)
{
    if (length > kLongestShared)
        return NewText(text, length);
    const uint32_t hash = Hash(text, length);
    Recent& recent = g_Recent[Slot(hash)];
    if (recent.Text && recent.Hash == hash && RDF_SameBytes(recent.Text, text, length)
        && *CountOf(recent.Text) < UINT16_MAX) {
        ++*CountOf(recent.Text);
        return recent.Text;
    }
    char* copy = NewText(text, length);
    if (copy)
        recent = {copy, hash};
    return copy;
}

void RDF_ReleaseText(char* text)
{
    if (!text || --*CountOf(text) != 0)
        return;
    const size_t length = strlen(text);
    if (length <= kLongestShared) {
        Recent& recent = g_Recent[Slot(Hash(text, length))];
        if (recent.Text == text)
            recent.Text = nullptr;
    }
    RDF_PoolFree(text - kHead, kHead + length + 1);
}

} // extern "C"
