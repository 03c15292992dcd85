// Shows the chat start dialog as the buddy list opens it for two buddies,
// and as the waiting room opens it for a chat server's room with the
// avatar picker, and saves a PNG of each beside the program, or in the
// folder given, to check their look by eye.
#include <winsock2.h>

#include "ChatStartDialog.h"
#include "ChatStartIds.h"

#include "LookStartup.h"
#include "Session.h"
#include "SkinRes.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <commctrl.h>
#include <stdio.h>

#include <string>

namespace {

const char kDesktop[] = "chatstart_shot";

std::string g_Picture;
bool g_Written = false;

BOOL CALLBACK FindStartDialog(HWND window, LPARAM found)
{
    if (IsWindowVisible(window) && GetDlgItem(window, IDC_CS_TITLE))
        *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

// Once the dialog is up and drawn: its picture, then away with it.
void CALLBACK TakePicture(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindStartDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog)
        return;
    KillTimer(nullptr, timer);
    SetForegroundWindow(dialog);
    Shot_Pump(300);
    g_Written = Shot_SaveWindow(dialog, g_Picture.c_str());
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

bool Picture(const std::string& path, const _CHAT_CS* record, const char* ids)
{
    g_Picture = path;
    g_Written = false;
    SetTimer(nullptr, 0, 200, TakePicture);
    ChatLink_ShowChatStartDialog(GetResourceHandle(), nullptr, record, ids, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, 0, 0);
    if (!g_Written)
        fprintf(stderr, "no picture of %s\n", path.c_str());
    return g_Written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    RDFLib_Initialize();
    Look_Initialize();
    g_Session.SetLoginId("minsu");
    g_Session.SetNickName("\xB9\xCE\xBC\xF6");

    bool written = Picture(folder + "\\chat_start.png", nullptr, "bob@127.0.0.1 carol@127.0.0.1");
    _CHAT_CS record = {};
    record.ServId = "CH";
    record.Gender = "\xBF\xA9\xC0\xDA";
    written = Picture(folder + "\\chat_start_room.png", &record, nullptr) && written;
    RDFLib_Shutdown();
    return written ? 0 : 1;
}
