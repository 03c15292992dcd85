#include <winsock2.h>

#include "StartUp.h"

#include "AniGifWnd.h"
#include "BindV3.h"
#include "CipherSettings.h"
#include "FileUtil.h"
#include "LogFile.h"
#include "MainState.h"
#include "MainWindow.h"
#include "NetLib.h"
#include "ProfileCodes.h"
#include "ProgramFolders.h"
#include "ResString.h"
#include "SingleInstance.h"
#include "StartupIds.h"
#include "rdflib.h"

#include <commctrl.h>
#include <winsock2.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool g_ShutDown;

// The server told this client to leave: the user reads why, and the program
// comes back with a fresh login.
void ShowNoticeAndRelogin(char* notice)
{
    MessageBoxA(nullptr, notice, Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK);
    char program[MAX_PATH];
    char commandLine[MAX_PATH + 16];
    snprintf(program, sizeof(program), "%s\\%s.exe", Util_GetModuleFolder(), Skin_GetProgramName());
    // Quoted and named as the program itself, so a folder with blanks
    // cannot start another file.
    snprintf(commandLine, sizeof(commandLine), "\"%s\" /Relogin", program);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (CreateProcessA(program, commandLine, nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                       &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        g_LogFile.Printf("Relogin start failed (%lu)\n", GetLastError());
    }
}

} // namespace

int Main_InitModules(void)
{
    // Before anything deciphers a value or checks a peer's token.
    if (!Crypt_LoadKeySettings(Util_GetResourceInfPath()))
        g_LogFile.Printf("Crypt settings of resource.inf refused; built-in key kept\n");
    WSADATA winsock;
    WSAStartup(MAKEWORD(1, 1), &winsock);
    g_LogFile.Printf("RDFLib_Initialize\n");
    RDFLib_Initialize();
    g_LogFile.Printf("NetLib_Initialize\n");
    NetLib_Initialize();
    g_LogFile.Printf("InitCommonControls\n");
    InitCommonControls();
    // The peer web server itself starts with the login.
    g_LogFile.Printf("HttpSvr_Initialize\n");
    g_LogFile.Printf("Initialize Code\n");
    Main_LoadStatusNames();
    InitCodeTables();
    Bind_LoadV3Engine();
    return 0;
}

void Main_RemoveLeftovers(void)
{
    if (Main_FindRunningInstance())
        return;
    const int removed = Util_RemoveReplaceLeftovers(Util_GetModuleFolder())
                        + Util_RemoveReplaceLeftovers(Util_GetLogsFolder());
    if (removed)
        g_LogFile.Printf("Removed %d files of an unfinished replace\n", removed);
}

void Main_Shutdown(void)
{
    if (g_ShutDown)
        return;
    g_ShutDown = true;
    char* notice = Main_TakeServerNotice();
    if (notice && *notice)
        ShowNoticeAndRelogin(notice);
    free(notice);
    AniGif_DestroyAll();
    NetLib_Shutdown();
    RDFLib_Shutdown();
    WSACleanup();
}
