// The program log. It is written only when the program ini's [Default] Log
// is set; the HTTP client library, SkinRes and the modules without a window
// write through Util_LogHook. No caller passes secrets to it. It never grows
// past [Default] LogMaxKB (default 4096): a full log moves to "<path>.old",
// replacing the one before, and a new one begins.
#pragma once

#include <cstdio>

class CLogFile {
public:
    CLogFile();
    ~CLogFile();
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    // Closes any open stream; with the Log option set, opens the path for
    // appending (creating it) and installs Util_LogHook. Null: no file.
    void Open(const char* path);
    void Close();
    // One line "[hh:mm:ss:mmm-#####K] " and the text; the format carries its
    // own line end. 1 when written; 0 when closed or the own address lies
    // outside the operators' networks.
    int Printf(const char* format, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 2, 3)));
    const char* GetPath() const { return m_Path; }

private:
    void RotateWhenFull();

    char m_Path[260];
    FILE* m_File;
    long m_MaxBytes;
};

// The one log of the program.
extern CLogFile g_LogFile;

// Opens the log on a new unique file "log*" in the temp folder; returns 1.
int Util_OpenRunLog(void);
// Writes the text unchanged (never as a format) through g_LogFile.
void Util_LogHook(const char* text);
