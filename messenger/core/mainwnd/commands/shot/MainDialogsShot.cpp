// Pictures of the main window's own dialogs with the default skin: the
// about box (40031), the secret-message page (40163) and a notice box of
// the service with its never-again choice. Each is opened as the command
// or a reply's notice opens it, pictured and closed.
#include "MainWindowForShot.h"

#include "DoNotShow.h"
#include "MsgSpamIds.h"
#include "NoticeBox.h"
#include "ProgramFolders.h"
#include "SessionLink.h"

#include "PngFile.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <stdio.h>

#include <string>

namespace {

const char kDesktop[] = "maincmd_dialogs_shot";
const char kNoticePage[] = "http://notice.test/event";

const char* ShotUser(void)
{
    return "shot";
}

// The notice's page was shown once before, so its box offers never again;
// the list lives in a folder of the shot's own.
bool ShootNotice(HWND main, const std::string& path)
{
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string folder = std::string(temp) + "quill-notice-shot";
    CreateDirectoryA(folder.c_str(), nullptr);
    Util_SetModuleFolder(folder.c_str());
    SESSIONLINK session = {};
    session.GetLoginId = ShotUser;
    SessionLink_Install(&session);
    Cmd_MarkUrlShown(kNoticePage);

    RDF_Resource node = RDF_GetResource(RDFLib_GetDB(), (std::string(kNoticePage) + "#1").c_str(), 1);
    RDF_SetProperty(node, "MBCaption", "Quill");
    RDF_SetProperty(node, "MBText", "The service is down for maintenance tonight from 2 to 4.\n"
                                    "Messages sent meanwhile wait on the server.");
    RDF_SetProperty(node, "MBType", "MB_GOCLOSE");
    RDF_SetProperty(node, "MBURL", kNoticePage);
    const bool shown = Cmd_ShowNoticeBox(main, node) == 1;
    Shot_Pump(300);
    const bool saved = shown && Shot_SaveWindow(Cmd_GetNoticeBox(), path);
    if (HWND box = Cmd_GetNoticeBox())
        DestroyWindow(box);
    SessionLink_Install(nullptr);
    Util_SetModuleFolder(nullptr);
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    HWND main = MainShot_OpenMainWindow(300, 40);
    if (!main)
        return 1;
    Shot_Pump(300);

    int failed = 0;
    const struct {
        UINT Command;
        int Control;  // a control of the dialog, to know it is up
        const char* File;
    } modals[] = {{40031, IDC_ABOUT_PRODUCT, "about.png"}, {40163, IDC_SECRET_FRAME, "secret-message.png"}};
    for (const auto& modal : modals) {
        Shot_ShootModal(folder + "\\" + modal.File, modal.Control, nullptr, IDCANCEL);
        SendMessageA(main, WM_COMMAND, modal.Command, 0);
        failed += Shot_ModalSaved() ? 0 : 1;
    }
    failed += ShootNotice(main, folder + "\\notice.png") ? 0 : 1;
    MainShot_CloseMainWindow(main);
    return failed ? 1 : 0;
}
