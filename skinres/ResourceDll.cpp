#include "ResourceDll.h"

#include "ModuleFiles.h"
#include "SkinRes.h"

namespace {

HMODULE g_resourceModule;
int g_logRscMan;
int g_memoryLogging;

} // namespace

HMODULE LoadResourceDll(void)
{
    char name[INI_VALUE_SIZE];
    ReadIniText(GetMessengerIniPath(), "Default", "RscDLL", "", name, sizeof name);
    if (name[0] == '\0')
        ReadIniText(GetResourceInfPath(), "Default", "RscDLL", "LangRes.Dll", name, sizeof name);
    g_logRscMan = ReadIniInt(GetMessengerIniPath(), "Default", "LogRscMan", 0);
    g_memoryLogging = ReadIniInt(GetMessengerIniPath(), "Default", "MemoryLogging", 0);
    return LoadLibraryA(name);
}

extern "C" HMODULE GetResourceHandle(void)
{
    // A failed load is not remembered: the next call tries again.
    if (g_resourceModule == nullptr)
        g_resourceModule = LoadResourceDll();
    return g_resourceModule;
}

bool Tracker_LogCalls(void)
{
    return g_logRscMan != 0;
}

bool Tracker_KeepLists(void)
{
    return g_memoryLogging != 0;
}
