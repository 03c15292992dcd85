#include "LogFile.h"

#include "LogGate.h"
#include "LogSink.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "SessionLink.h"
#include "SkinRes.h"

#include <windows.h>
#include <psapi.h>

#include <cstdarg>
#include <string>

CLogFile g_LogFile;

namespace {

const int kDefaultMaxKb = 4096;

typedef BOOL(WINAPI* GETMEMORYINFOPROC)(HANDLE, PPROCESS_MEMORY_COUNTERS, DWORD);
typedef void (*NETLOGSETPROC)(void (*)(const char*));

// The working set in KB, 0 without PSAPI. The library is looked up once.
unsigned long WorkingSetKb(void)
{
    static bool tried;
    static GETMEMORYINFOPROC getInfo;
    if (!tried) {
        tried = true;
        HMODULE psapi = LoadLibraryA("PSAPI.DLL");
        if (psapi)
            getInfo = reinterpret_cast<GETMEMORYINFOPROC>(reinterpret_cast<void*>(GetProcAddress(psapi, "GetProcessMemoryInfo")));
    }
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    if (!getInfo || !getInfo(GetCurrentProcess(), &counters, sizeof(counters)))
        return 0;
    return static_cast<unsigned long>(counters.WorkingSetSize / 1024);
}

// The HTTP client library is loaded by the program before the log opens;
// without it there is nothing to hook.
void HookNetLib(void)
{
    HMODULE netlib = GetModuleHandleA("netlib.dll");
    if (!netlib)
        return;
    NETLOGSETPROC setLog = reinterpret_cast<NETLOGSETPROC>(reinterpret_cast<void*>(GetProcAddress(netlib, "NS_SetLogFilePtr")));
    if (setLog)
        setLog(Util_LogHook);
}

}  // namespace

CLogFile::CLogFile() : m_File(nullptr), m_MaxBytes(0)
{
    m_Path[0] = '\0';
}

CLogFile::~CLogFile()
{
    Close();
}

void CLogFile::Close()
{
    if (m_File)
        fclose(m_File);
    m_File = nullptr;
}

void CLogFile::Open(const char* path)
{
    Close();
    m_Path[0] = '\0';
    if (!Util_ReadDefaultInt("Log", 0))
        return;
    const int maxKb = Util_ReadDefaultInt("LogMaxKB", kDefaultMaxKb);
    m_MaxBytes = (maxKb > 0 ? maxKb : kDefaultMaxKb) * 1024L;
    if (path) {
        snprintf(m_Path, sizeof(m_Path), "%s", path);
        m_File = fopen(m_Path, "a");
        if (!m_File)
            m_File = fopen(m_Path, "w");
    }
    SetLogFilePtr(Util_LogHook);
    HookNetLib();
    LogSink_Set(Util_LogHook);
}

int CLogFile::Printf(const char* format, ...)
{
    if (!m_File || !format)
        return 0;
    if (!Log_IsOwnAddressAllowed(Session_GetLocalAddress()))
        return 0;
    SYSTEMTIME now;
    GetLocalTime(&now);
    fprintf(m_File, "[%02d:%02d:%02d:%03d-%05luK] ", now.wHour, now.wMinute, now.wSecond, now.wMilliseconds,
            WorkingSetKb());
    va_list args;
    va_start(args, format);
    vfprintf(m_File, format, args);
    va_end(args);
    fflush(m_File);
    RotateWhenFull();
    return 1;
}

// Peers and servers decide how much is logged; the disk must not fill up.
void CLogFile::RotateWhenFull()
{
    if (ftell(m_File) < m_MaxBytes)
        return;
    fclose(m_File);
    const std::string old = std::string(m_Path) + ".old";
    MoveFileExA(m_Path, old.c_str(), MOVEFILE_REPLACE_EXISTING);
    m_File = fopen(m_Path, "w");
}

int Util_OpenRunLog(void)
{
    // Without the Log option no empty file is left in the temp folder.
    char path[MAX_PATH];
    if (Util_ReadDefaultInt("Log", 0) && GetTempFileNameA(Util_GetTempFolder(), "log", 0, path))
        g_LogFile.Open(path);
    return 1;
}

void Util_LogHook(const char* text)
{
    if (text)
        g_LogFile.Printf("%s", text);
}
