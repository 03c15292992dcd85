// Where modules of pure computation write log lines. The program's log
// writer installs itself here; until then lines are dropped.
#pragma once

typedef void (*LOGSINKPROC)(const char* text);

// Null uninstalls.
void LogSink_Set(LOGSINKPROC proc);
// Lines longer than the sink's buffer are cut.
void LogSink_Printf(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
