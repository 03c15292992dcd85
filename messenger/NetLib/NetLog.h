// The request layer's log lines. They go to the program log's hook unless
// another writer is installed; callers scrub secrets first (LogText.h).
#pragma once

#include <cstdio>

typedef void (*NETLOGPROC)(const char* text);

// Null restores the program log.
void NetLib_SetLogProc(NETLOGPROC proc);
void NetLog_Printf(const char* format, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 2)));
// Writes the text unchanged.
void NetLog_Write(const char* text);
// A line of 78 copies of the character.
void NetLog_Rule(char c);
