#include "FileScan.h"
#include "Signatures.h"
#include "V3Engine.h"

#include <stddef.h>

static_assert(offsetof(AhnCheckRecord, VirusCode) == 6, "callers read the virus code at 6");
static_assert(offsetof(AhnCheckRecord, RepairCode) == 8, "callers read the repair code at 8");

namespace {

// The engine owns the record of the last check; callers read it before the
// next one.
AhnCheckRecord g_LastRecord;

}  // namespace

extern "C" int WINAPI AhnExGetEngineDate(char* buffer)
{
    if (!buffer)
        return 0;
    lstrcpynA(buffer, V3_GetSignatureDate(), AHN_ENGINE_DATE_SIZE);
    return 1;
}

extern "C" const AhnCheckRecord* WINAPI AhnExCheckFile(const char* path)
{
    DWORD error = 0;
    const V3Signature* found = V3_ScanFile(path, &error);
    SetLastError(error);
    if (!found)
        return nullptr;
    g_LastRecord = AhnCheckRecord{sizeof(AhnCheckRecord), 0, found->VirusCode, found->RepairCode};
    return &g_LastRecord;
}

extern "C" const char* WINAPI AhnExGetVirusName(WORD virusCode)
{
    const V3Signature* signature = V3_FindSignature(virusCode);
    return signature ? signature->Name : "";
}

extern "C" WORD WINAPI AhnGetExtRepairStatus(WORD repairCode)
{
    return V3_IsRepairable(repairCode) ? AHN_REPAIR_POSSIBLE : AHN_REPAIR_UNKNOWN;
}

extern "C" WORD WINAPI AhnExRepairFile(const char* path, const AhnCheckRecord* record)
{
    const V3Signature* signature = record ? V3_FindSignature(record->VirusCode) : nullptr;
    if (!signature)
        return AHN_REPAIR_BAD_RECORD;
    return V3_CleanFile(path, *signature);
}
