#include "ActivityReport.h"

#include "IdleWatch.h"

#include <string.h>

namespace {

// The class the messenger registers for its main window, read as the
// messenger reads it; the default when the file or key is missing.
void ReadMainClass(HMODULE module, char* className, DWORD size)
{
    lstrcpynA(className, "Quill", static_cast<int>(size));
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    char* slash = strrchr(path, '\\');
    static const char kFile[] = "resource.inf";
    if (!slash || static_cast<size_t>(slash + 1 - path) + sizeof(kFile) > sizeof(path))
        return;
    strcpy(slash + 1, kFile);
    GetPrivateProfileStringA("Application", "Messenger", "Quill", className, size, path);
}

void NotifyClass(const char* className)
{
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, className, nullptr)) != nullptr) {
        // Never waits for the messenger: the hook runs inside the input
        // handling of whatever program has the input.
        SendNotifyMessageA(window, WM_COMMAND, IDLEWATCH_ACTIVITY_COMMAND, 0);
    }
}

}  // namespace

void Idle_ReportActivity(HMODULE module)
{
    char mainClass[256];
    ReadMainClass(module, mainClass, sizeof(mainClass));
    NotifyClass(mainClass);
    if (lstrcmpiA(mainClass, "Quillpost") != 0)
        NotifyClass("Quillpost");
}
