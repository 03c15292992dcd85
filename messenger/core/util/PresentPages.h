// Memory straight from the system for stores that live for the run, made
// present in one call per piece. The first touch of a new page traps into
// the system once per page, and on a virtual machine that trap costs far
// more than writing the page (here about 10 us a page, against under 1 us a
// page made present in one call). Pure computation for its callers: no
// windows.h in this header.
#pragma once

#include <cstddef>

// A block of `bytes` (a multiple of 64 KB) in whole pages, zero-filled and
// already present where the system allows it; null when memory runs out.
// Never given back.
void* Util_TakePresentPages(size_t bytes);
// Bytes taken so far, for measuring.
size_t Util_PresentPagesTaken(void);
