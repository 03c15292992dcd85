#include "BindV3.h"

#include "V3Engine.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

HMODULE g_Engine;
// The engine keeps one record: its checks and repairs go one at a time.
std::mutex g_EngineLock;

struct V3Exports {
    AhnExCheckFileProc CheckFile;
    AhnExGetVirusNameProc GetVirusName;
    AhnGetExtRepairStatusProc GetRepairStatus;
    AhnExRepairFileProc RepairFile;
};

template <typename Proc>
Proc Export(const char* name)
{
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(g_Engine, name)));
}

bool LookUp(V3Exports* exports)
{
    if (!g_Engine)
        return false;
    exports->CheckFile = Export<AhnExCheckFileProc>("AhnExCheckFile");
    exports->GetVirusName = Export<AhnExGetVirusNameProc>("AhnExGetVirusName");
    exports->GetRepairStatus = Export<AhnGetExtRepairStatusProc>("AhnGetExtRepairStatus");
    exports->RepairFile = Export<AhnExRepairFileProc>("AhnExRepairFile");
    return exports->CheckFile && exports->GetVirusName && exports->GetRepairStatus && exports->RepairFile;
}

bool IsRepairable(int status)
{
    return status == 0 || (status >= 900 && status <= 999);
}

}  // namespace

const char* Bind_GetV3Path(void)
{
    static char folder[MAX_PATH];
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Ahnlab\\V3Pro", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return nullptr;
    DWORD type = 0;
    DWORD size = sizeof(folder) - 1;
    const LONG result = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(folder), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ)
        return nullptr;
    folder[size < sizeof(folder) ? size : sizeof(folder) - 1] = 0;
    return folder[0] ? folder : nullptr;
}

int Bind_LoadV3Engine(void)
{
    g_Engine = nullptr;
    const char* folder = Bind_GetV3Path();
    if (!folder)
        return 0;
    const size_t length = strlen(folder);
    char path[MAX_PATH + 16];
    snprintf(path, sizeof(path), "%s%sV3PRO32E.DLL", folder, folder[length - 1] == '\\' ? "" : "\\");
    g_Engine = LoadLibraryA(path);
    if (!g_Engine)
        return 0;
    auto getDate = Export<AhnExGetEngineDateProc>("AhnExGetEngineDate");
    if (getDate) {
        char date[AHN_ENGINE_DATE_SIZE + 1] = {};
        getDate(date);
    }
    return 1;
}

int Bind_IsV3EngineReady(void)
{
    V3Exports engine;
    return LookUp(&engine) ? 1 : 0;
}

V3CheckOutcome Bind_CheckV3File(const char* path, V3ScanNames* names)
{
    V3Exports engine;
    std::lock_guard<std::mutex> hold(g_EngineLock);
    names->Found = 0;
    if (!LookUp(&engine))
        return V3CHECK_NO_ENGINE;
    // The engine's record lasts only until its next check, another
    // download's perhaps: the codes are kept with this file's names.
    const AhnCheckRecord* finding = engine.CheckFile(path);
    if (!finding)
        return V3CHECK_CLEAN;
    names->Found = 1;
    names->VirusCode = finding->VirusCode;
    names->RepairCode = finding->RepairCode;
    const char* name = engine.GetVirusName(finding->VirusCode);
    snprintf(names->VirusName, sizeof(names->VirusName), "%s", name ? name : "");
    return V3CHECK_INFECTED;
}

V3CheckOutcome Bind_CheckV3FileAside(const char* path)
{
    V3Exports engine;
    std::lock_guard<std::mutex> hold(g_EngineLock);
    if (!LookUp(&engine))
        return V3CHECK_NO_ENGINE;
    return engine.CheckFile(path) ? V3CHECK_INFECTED : V3CHECK_CLEAN;
}

int Bind_RepairV3File(const char* path, const V3ScanNames* finding, int* result)
{
    V3Exports engine;
    std::lock_guard<std::mutex> hold(g_EngineLock);
    if (!finding || !finding->Found || !LookUp(&engine) || !IsRepairable(engine.GetRepairStatus(finding->RepairCode)))
        return 0;
    AhnCheckRecord record = {};
    record.Size = sizeof record;
    record.VirusCode = finding->VirusCode;
    record.RepairCode = finding->RepairCode;
    *result = engine.RepairFile(path, &record);
    return 1;
}
