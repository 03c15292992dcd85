// The messenger program: brings the modules up in their fixed order, hands
// the command line to a running instance, logs in, runs the one message
// loop and tears everything down again.
#include "BindQpAuto.h"
#include "ChatImageText.h"
#include "IdleAway.h"
#include "LogFile.h"
#include "LoginDialog.h"
#include "LookStartup.h"
#include "MainMessages.h"
#include "MainState.h"
#include "MainWindow.h"
#include "MessageLoop.h"
#include "NetLib.h"
#include "OptionStore.h"
#include "ProgramFolders.h"
#include "ProgramCommands.h"
#include "ProgramIni.h"
#include "ProgramLinks.h"
#include "ResString.h"
#include "Session.h"
#include "SingleInstance.h"
#include "SkinBranding.h"
#include "SkinLayout.h"
#include "SkinMainWindow.h"
#include "SkinAppIcon.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "StartUp.h"
#include "StartupIds.h"
#include "StartupRdfs.h"
#include "WindowLook.h"
#include "rdfvalue.h"

#include <cstring>
#include <string>

namespace {

const UINT kHandCursorId = 331;
const int kShowIdControl = 40427;

bool StartsWith(const std::string& text, const char* prefix)
{
    return _strnicmp(text.c_str(), prefix, strlen(prefix)) == 0;
}

std::string ProgramFile(const char* name)
{
    return std::string(Util_GetModuleFolder()) + "\\" + name;
}

// The browser library registers the quill: protocol and the .skn type at
// every start. Taken from the program folder only: a library of that name
// elsewhere on the search path must not run.
void RegisterBrowserLibrary()
{
    HMODULE library = LoadLibraryA(ProgramFile("QpAuto.dll").c_str());
    if (!library)
        return;
    typedef HRESULT(WINAPI * RegisterProc)(void);
    auto registerServer =
        reinterpret_cast<RegisterProc>(reinterpret_cast<void*>(GetProcAddress(library, "DllRegisterServer")));
    if (registerServer)
        registerServer();
    FreeLibrary(library);
}

// Kept loaded for the whole run, so rich-edit classes exist for every dialog.
void LoadRichEdit()
{
    if (!LoadLibraryA(ProgramFile("RICHED20.DLL").c_str()))
        LoadLibraryA("RICHED20.DLL");
    LoadLibraryA("RICHED32.DLL");
}

void SetClassIcon(HWND window, int index, HICON icon)
{
    if (window && icon)
        SetClassLongPtrA(window, index, reinterpret_cast<LONG_PTR>(icon));
}

void ShowOwnId(HWND mainWindow)
{
    HWND control = GetDlgItem(mainWindow, kShowIdControl);
    if (!control)
        return;
    char text[256];
    Skin_GetShowId(text, sizeof(text));
    SetWindowTextA(control, text);
    InvalidateRect(control, nullptr, TRUE);
    UpdateWindow(control);
}

int SkinDialog(HWND dialog)
{
    return Look_SkinDialog(dialog);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    Main_SetShowCommand(showCommand);
    Util_OpenRunLog();
    g_LogFile.Printf("WinMain starts\n");
    Main_SetInstance(instance);
    HMODULE resources = GetResourceHandle();
    Program_InstallLinks();

    g_LogFile.Printf("InitWebCtl\n");
    RegisterBrowserLibrary();
    Bind_LoadQpAuto();
    LoadRichEdit();

    g_LogFile.Printf("RegisterClass\n");
    if (!Main_RegisterMainClass(instance))
        return 0;
    Main_InitModules();
    Msg_LoadChatImageCatalog();
    Main_SetHandCursor(LoadCursorA(resources, MAKEINTRESOURCEA(kHandCursorId)));

    Main_LoadStartupRdfs();
    Look_Initialize();
    Skin_LoadMainSkin(Main_GetMainSkin());
    int x = 0, y = 0, width = 0, height = 0;
    Skin_GetMainWindowRect(&x, &y, &width, &height);
    Main_RegisterMessages();

    HWND owner = CreateDialogParamA(resources, MAKEINTRESOURCEA(IDD_MAIN_OWNER), nullptr, Main_OwnerDlgProc, 0);
    Main_SetOwnerDialog(owner);
    SetClassIcon(owner, GCLP_HICON, Skin_GetAppIcon());
    char title[41];
    Skin_GetTitle(title, sizeof(title));
    Main_SetTitle(title);

    std::string command = commandLine ? commandLine : "";
    if (Main_HandOverToRunningInstance(command.c_str())) {
        g_LogFile.Printf("Handed over to the running instance\n");
        DestroyWindow(owner);
        Main_Shutdown();
        return 0;
    }
    Main_RemoveLeftovers();
    // No instance runs: a skin package opened with the program starts it as
    // a plain start.
    if (StartsWith(command, "/SKIN "))
        command.clear();

    HWND mainWindow = CreateWindowExA(0, "Quill", Main_GetTitle(), WS_POPUP | WS_CLIPCHILDREN, x, y, width, height,
                                      owner, nullptr, instance, nullptr);
    ShowWindow(mainWindow, SW_HIDE);
    NetLib_SetDialogHooks(mainWindow, SkinDialog);
    if (StartsWith(command, "/CHECKAUTH"))
        Main_CheckAuthCommand(command.c_str());
    Util_ApplyTransparency(mainWindow);
    SetClassIcon(owner, GCLP_HICON, Skin_GetAppIcon());
    SetClassIcon(mainWindow, GCLP_HICONSM, Skin_GetAppIconSM());

    g_LogFile.Printf("Open Login Dialog\n");
    if (!Login_ShowDialog(command.c_str())) {
        DestroyWindow(mainWindow);
        Main_Shutdown();
        return 0;
    }
    // Values enciphered for this user can be read from now on.
    RDF_SetUserKey(g_Session.GetUserNumber());
    HACCEL accelerators = LoadAcceleratorsA(resources, MAKEINTRESOURCEA(IDR_MAIN_ACCELERATORS));
    if (!mainWindow) {
        Main_Shutdown();
        return 0;
    }
    if (Util_ReadIniInt("OPTION", "TopWindow", 0))
        SetWindowPos(mainWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
    Main_InitTrayIcon(mainWindow);
    Main_InitToolTips(instance, mainWindow);
    Main_CreateControls(mainWindow);
    Main_ApplyMenuBar(mainWindow);
    ShowOwnId(mainWindow);
    ShowWindow(mainWindow, Main_GetShowCommand());
    UpdateWindow(mainWindow);
    PostMessageA(mainWindow, WM_LOGINCOMMAND, LOGINSTEP_BEGIN, 0);

    if (!command.empty()) {
        if (StartsWith(command, "quill://"))
            Main_SetPendingLink(command.c_str());
        else
            SendMessageA(mainWindow, WM_URLCOMMAND, URLCOMMAND_RUN, reinterpret_cast<LPARAM>(command.c_str()));
    }
    Main_SetIdleWatch(Opt_GetBeAbsentIfIdle());

    const int exitCode = Main_RunMessageLoop(accelerators);
    Main_SetIdleWatch(0);
    Main_Shutdown();
    return exitCode;
}
