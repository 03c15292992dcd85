// Code tables described in the store (profile codes such as regions or
// jobs), and the program's own local document.
#pragma once

#include <stddef.h>
#include <stdint.h>

const size_t kSkinCodeNameSize = 32;

struct Skin_CodeEntry {
    int32_t Code;
    char Name[kSkinCodeNameSize];
};

// Entry 0 is {0, ""}; entry k holds child k's "Code" and "name" in child
// order, a code of 0 (missing or zero) following the previous entry's.
// Returns the count with entry 0, or 0 (and null) when the resource has no
// children. The list is freed with Skin_FreeCodeList.
size_t Skin_LoadCodeList(const char* resourceId, Skin_CodeEntry** list);
void Skin_FreeCodeList(Skin_CodeEntry* list);

// Local.rdf of the program folder under "file://LOCALRDF". Returns 1.
int Skin_LoadLocalRdf(void);
