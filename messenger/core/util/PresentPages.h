// Memory straight from the system for stores that live for the run, made
// present in one call per piece. The first touch of a new page traps into
// the system once per page, and on a virtual machine that trap costs far
// more than writing the page (here about 10 us a page, against under 1 us a
// page made present in one call). Pure computation for its callers: no
// windows.h in this header.
#pragma once

#include <cstddef>

// A range of `bytes` (a multiple of 64 KB) of address space, none of it
// usable yet, so that blocks made within it lie close enough to be named by
// their distance from its start; null when refused. Never given back.
void* Util_ReservePages(size_t bytes);
// Makes `bytes` (a multiple of 64 KB) at `at`, 64 KB-aligned within a
// reservation, usable, zero-filled and already present where the system
// allows it; 0 when memory runs out.
int Util_MakePresentPages(void* at, size_t bytes);
// Bytes made present so far, for measuring.
size_t Util_PresentPagesTaken(void);
