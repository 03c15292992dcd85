#include "ThreadClock.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Wine's threads are Linux threads: the kernel's id of this one, asked of
// the kernel itself, as no Windows call gives it.
long LinuxThreadId()
{
#if defined(__x86_64__)
    long id = 0;
    asm volatile("syscall" : "=a"(id) : "a"(186L) : "rcx", "r11", "memory");
    return id;
#else
    return 0;
#endif
}

// The thread's schedstat file, opened once on its first read: later reads
// of a Wine file handle cost no Wine-server call.
HANDLE OpenSchedStat()
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    if (!ntdll || !GetProcAddress(ntdll, "wine_get_version"))
        return INVALID_HANDLE_VALUE;
    const long id = LinuxThreadId();
    if (id <= 0)
        return INVALID_HANDLE_VALUE;
    char path[64];
    snprintf(path, sizeof(path), "Z:\\proc\\%ld\\schedstat", id);
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
}

double FileTimeMs(const FILETIME& t)
{
    return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
}

}  // namespace

CThreadClock ThreadClock_Read()
{
    thread_local HANDLE file = OpenSchedStat();
    CThreadClock clock;
    if (file != INVALID_HANDLE_VALUE) {
        char text[128] = "";
        OVERLAPPED start = {};
        DWORD got = 0;
        if (ReadFile(file, text, sizeof(text) - 1, &got, &start) && got > 0) {
            text[got] = '\0';
            unsigned long long run = 0, queue = 0;
            if (sscanf(text, "%llu %llu", &run, &queue) == 2) {
                clock.RunMs = static_cast<double>(run) / 1e6;
                clock.QueueMs = static_cast<double>(queue) / 1e6;
                return clock;
            }
        }
    }
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    clock.RunMs = FileTimeMs(kernel) + FileTimeMs(user);
    return clock;
}
