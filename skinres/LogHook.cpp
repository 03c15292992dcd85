#include "LogHook.h"

#include "SkinRes.h"

#include <stdarg.h>

namespace {

SkinResLogProc g_logProc;

} // namespace

extern "C" int SetLogFilePtr(SkinResLogProc proc)
{
    g_logProc = proc;
    return 1;
}

extern "C" SkinResLogProc GetLogFilePtr(void)
{
    return g_logProc;
}

int LogPrintf(const char* format, ...)
{
    if (g_logProc == nullptr)
        return 1;
    char line[2048] = {};
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    g_logProc(line);
    return 1;
}
