#include "SingleInstance.h"

#include "FolderMacros.h"
#include "MainMessages.h"
#include "SkinBranding.h"

#include <cstring>

namespace {

// A running instance that hangs must not hang the new start as well.
const UINT kHandOverTimeoutMs = 10000;

bool StartsWith(const char* text, const char* prefix)
{
    return _strnicmp(text, prefix, strlen(prefix)) == 0;
}

void SendToInstance(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kHandOverTimeoutMs, &result);
}

} // namespace

HandOverAction Main_ChooseHandOver(const char* commandLine, int (*isNonEmptyFile)(const char* path))
{
    if (!commandLine || !*commandLine)
        return HANDOVER_RAISE;
    if (StartsWith(commandLine, "/QPN:"))
        return HANDOVER_SECOND;
    if (StartsWith(commandLine, "/SKIN ") || StartsWith(commandLine, "quill://") || isNonEmptyFile(commandLine))
        return HANDOVER_SEND;
    return HANDOVER_SECOND;
}

HWND Main_FindRunningInstance(void)
{
    HWND window = FindWindowA(Skin_GetAppClassName(), nullptr);
    return window ? window : FindWindowA("Quillpost", nullptr);
}

int Main_HandOverToRunningInstance(const char* commandLine)
{
    HWND running = Main_FindRunningInstance();
    if (!running)
        return 0;
    const HandOverAction action = Main_ChooseHandOver(commandLine, Upg_IsNonEmptyFile);
    if (action == HANDOVER_SECOND)
        return 0;
    SendToInstance(running, WM_COMMAND, CMD_BRING_TO_FRONT, 0);
    if (action == HANDOVER_SEND) {
        COPYDATASTRUCT data;
        data.dwData = COPYDATA_COMMAND_LINE;
        data.cbData = static_cast<DWORD>(strlen(commandLine) + 1);
        data.lpData = const_cast<char*>(commandLine);
        SendToInstance(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
    return 1;
}
