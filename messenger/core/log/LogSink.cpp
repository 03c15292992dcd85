#include "LogSink.h"

#include <cstdarg>
#include <cstdio>

namespace {

LOGSINKPROC g_Sink = nullptr;

}  // namespace

void LogSink_Set(LOGSINKPROC proc)
{
    g_Sink = proc;
}

void LogSink_Printf(const char* format, ...)
{
    if (!g_Sink || !format)
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    const int written = vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (written < 0)
        return;
    g_Sink(text);
}
