// Log lines of this library go to the main program's log writer, when it
// has installed one.
#ifndef SKINRES_LOGHOOK_H
#define SKINRES_LOGHOOK_H

#include <stdio.h>

// One line of at most 2,047 characters; a longer one is cut. Returns 1.
int LogPrintf(const char* format, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 2)));

#endif
