// The dial-up watch: when the dial-up connection drops, the user is asked
// whether to start again.
#include "PresenceInternal.h"

#include "DialKit.h"
#include "PresenceIds.h"
#include "LangResIds.h"
#include "ResString.h"

#include <string>

namespace {

typedef int(WINAPI* GETRASSTATEPROC)(HWND owner);

const UINT kCommandRestart = 40151;

bool g_Asking;

// The dial-up library is optional: without it nothing is watched.
GETRASSTATEPROC RasStateProc(void)
{
    static GETRASSTATEPROC proc;
    static bool looked;
    if (!looked) {
        looked = true;
        if (HMODULE library = LoadLibraryA("dialkit.dll"))
            proc = reinterpret_cast<GETRASSTATEPROC>(reinterpret_cast<void*>(GetProcAddress(library, "GetRasState")));
    }
    return proc;
}

}  // namespace

void Presence_WatchDialUp(HWND window)
{
    // The question is modal: ticks keep coming while it is open.
    if (g_Asking)
        return;
    GETRASSTATEPROC proc = RasStateProc();
    if (!proc || proc(window) != DIALKIT_STATE_DISCONNECTED)
        return;
    g_Asking = true;
    const std::string text = Util_GetResString(IDS_DIALUP_LOST, 1);
    const std::string caption = Util_GetResString(IDS_INFO_CAPTION, 1);
    const int answer = MessageBoxA(window, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION);
    g_Asking = false;
    if (answer == IDYES && IsWindow(window))
        PostMessageA(window, WM_COMMAND, kCommandRestart, 0);
}
