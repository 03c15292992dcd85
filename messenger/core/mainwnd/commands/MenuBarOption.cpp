#include "ProgramCommands.h"

#include "MainCmdIds.h"
#include "MainState.h"
#include "ProgramIni.h"
#include "SkinRes.h"

namespace {

const char kSection[] = "Option";
const char kKey[] = "ShowMenuBar";

// -1 until read.
int g_ShowMenuBar = -1;

}  // namespace

int Opt_GetShowMenuBar(void)
{
    if (g_ShowMenuBar < 0)
        g_ShowMenuBar = Util_ReadIniInt(kSection, kKey, 1) ? 1 : 0;
    return g_ShowMenuBar;
}

int Opt_SetShowMenuBar(int value)
{
    g_ShowMenuBar = value ? 1 : 0;
    Util_WriteIniInt(kSection, kKey, g_ShowMenuBar);
    return g_ShowMenuBar;
}

void Main_ApplyMenuBar(HWND window)
{
    HMENU current = GetMenu(window);
    if (Opt_GetShowMenuBar() && !current) {
        if (HMENU bar = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_MAIN_COMMAND_MENUS)))
            SetMenu(window, bar);
    } else if (!Opt_GetShowMenuBar() && current) {
        SetMenu(window, nullptr);
        DestroyMenu(current);
    }
    DrawMenuBar(window);
}

void ToggleMenuBar(void)
{
    Opt_SetShowMenuBar(!Opt_GetShowMenuBar());
    if (HWND window = Main_GetWindow())
        Main_ApplyMenuBar(window);
}
