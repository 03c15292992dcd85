// Path texts built into fixed buffers; a result that does not fit is
// refused rather than cut, so no caller works on a truncated path.
#ifndef SKINRES_PATHJOIN_H
#define SKINRES_PATHJOIN_H

#include <stddef.h>

// "folder\name" followed by suffix (may be empty); false when it does not
// fit in size bytes, and out is then "".
bool Path_Join(char* out, size_t size, const char* folder, const char* name, const char* suffix);

// A configured folder: taken as it is when it contains ':' (absolute),
// else below base. False (and out "") when the result does not fit.
bool Path_ResolveFolder(char* out, size_t size, const char* base, const char* value);

#endif
