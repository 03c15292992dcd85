// The core's error log goes to the debugger output: the program keeps its
// own log, and a module that wants a line there writes it itself.
#include "CoreInternal.h"

#include <cstdarg>
#include <cstdio>

void ap_log_rerror(const char* file, int line, int level, const request_rec* r, const char* fmt, ...)
{
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    char out[1200];
    snprintf(out, sizeof out, "[httpcore:%d] %s(%d) [client %s] %s\n", level, file ? file : "?", line,
             r && r->connection && r->connection->remote_ip ? r->connection->remote_ip : "-", text);
    OutputDebugStringA(out);
}
