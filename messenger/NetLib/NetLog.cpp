#include "NetLog.h"

#include "LogFile.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

NETLOGPROC g_Proc;

}  // namespace

void NetLib_SetLogProc(NETLOGPROC proc)
{
    g_Proc = proc;
}

void NetLog_Write(const char* text)
{
    if (!text)
        return;
    if (g_Proc)
        g_Proc(text);
    else
        Util_LogHook(text);
}

void NetLog_Printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length >= 0) {
        // Bodies and header blocks are logged whole, whatever their size.
        std::string text((size_t)length + 1, '\0');
        vsnprintf(&text[0], text.size(), format, args);
        NetLog_Write(text.c_str());
    }
    va_end(args);
}

void NetLog_Rule(char c)
{
    std::string line(78, c);
    line += '\n';
    NetLog_Write(line.c_str());
}
