#include "ActivityReport.h"
#include "IdleWatch.h"
#include "ReportThrottle.h"

namespace {

HMODULE g_Module;
// One per process that the hook runs in.
CReportThrottle g_Throttle(IDLEWATCH_REPORT_INTERVAL_MS);

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_Module = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0 && g_Throttle.ShouldReport(GetTickCount()))
        Idle_ReportActivity(g_Module);
    // The hook handle is ignored by the system; the installer keeps it.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
