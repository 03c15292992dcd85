// A conversation with a buddy (Korean lines both ways, a web address, a
// file offer and a chat request), its macro and chat image panels, the
// send-message dialog with a Korean line typed and the file send dialog
// with a file of a Korean name listed, as PNG files beside the program (or
// in the folder given), to check their look by eye.
#include "ChatImagePanel.h"
#include "ChatImageText.h"
#include "ConversationWindow.h"
#include "MacroPanel.h"
#include "MsgCoreLink.h"
#include "SendDialog.h"

#include "Base64.h"
#include "FileXferIds.h"
#include "LookStartup.h"
#include "MsgConvIds.h"
#include "MsgSendIds.h"
#include "MessageIds.h"
#include "ResString.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <cstdio>
#include <string>

namespace {

const char kDesktop[] = "conversation_shot";

std::string Type(UINT id)
{
    return Util_GetResString(id, 0);
}

RDF_Resource g_Received = nullptr;
RDF_Resource g_Sent = nullptr;
RDF_Resource Received(void) { return g_Received; }
RDF_Resource Sent(void) { return g_Sent; }

// The store of a user who exchanged a few messages with bob; newest first.
void FillStore()
{
    const std::string file = "http://127.0.0.2:7979/File/" + Base64_ToString("C:\\\xBC\xAD\xB7\xF9\\report.doc");
    const std::string received =
        "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
        "<child href=\"bob@q.test1765965000\" Fromid=\"bob@q.test\" NickName=\"\xB9\xE4\" Time=\"2026-12-17 10:05\""
        " HiddenTime=\"1765965900:5\" MsgType=\"" + Type(IDS_MSGTYPE_CHATREQUEST) + "\" Content=\"" +
        Base64_ToString("\xC1\xF6\xB1\xDD \xB4\xEB\xC8\xAD\xC7\xD2\xB1\xEE\xBF\xE4?") + "\"/>\n"
        "<child href=\"bob@q.test1765964900\" Fromid=\"bob@q.test\" NickName=\"\xB9\xE4\" Time=\"2026-12-17 10:03\""
        " HiddenTime=\"1765965780:4\" MsgType=\"" + Type(IDS_MSGTYPE_FILEOFFER) + "\" Content=\"" +
        Base64_ToString("\xBA\xB8\xB0\xED\xBC\xAD \xBA\xB8\xB3\xBB\xBF\xE4") + "\" Attach=\"" + file + "\" MFCnt=\"1\" MFName0=\"" +
        file + "\" MFSize0=\"24576\"/>\n"
        "<child href=\"bob@q.test1765964800\" Fromid=\"bob@q.test\" NickName=\"\xB9\xE4\" Time=\"2026-12-17 10:01\""
        " HiddenTime=\"1765965660:2\" MsgType=\"" + Type(IDS_MSGTYPE_MESSAGE) + "\" Content=\"" +
        Base64_ToString("\xBE\xC8\xB3\xE7\xC7\xCF\xBC\xBC\xBF\xE4! \xBF\xC0\xB4\xC3 \xC8\xB8\xC0\xC7 \xC0\xDA\xB7\xE1\xC0\xD4"
            "\xB4\xCF\xB4\xD9.") +
        "\" Attach=\"http://example.com/meeting\" FColor=\"128\" FSize=\"10\"/>\n"
        "</Topic>\n</RDF:RDF>\n";
    const std::string sent =
        "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
        "<child href=\"alice@q.test1765964850\" Fromid=\"alice@q.test\" Toid=\"bob@q.test\" Time=\"2026-12-17 10:02\""
        " HiddenTime=\"1765965720:3\" MsgType=\"" + Type(IDS_MSGTYPE_MESSAGE) + "\" Content=\"" +
        Base64_ToString("\xB0\xA8\xBB\xE7\xC7\xD5\xB4\xCF\xB4\xD9. \xC8\xAE\xC0\xCE\xC7\xD2\xB0\xD4\xBF\xE4.") +
        "\" FEffects=\"1\" FSize=\"10\"/>\n"
        "</Topic>\n</RDF:RDF>\n";
    g_Received = RDF_GetResultList(RDF_MakeResource("http://127.0.0.1/shot.rcv", received.c_str(),
                                                    static_cast<ptrdiff_t>(received.size())));
    g_Sent = RDF_GetResultList(RDF_MakeResource("http://127.0.0.1/shot.snt", sent.c_str(),
                                                static_cast<ptrdiff_t>(sent.size())));
}

// The send dialog with a Korean line typed.
void TypeLine(HWND dialog)
{
    SetDlgItemTextA(dialog, IDC_MSG_INPUT, "\xB3\xBB\xC0\xCF \xB8\xB8\xB3\xAA\xBF\xE4!");
}

// The file send dialog's text, for the file listed.
void TypeFileLine(HWND dialog)
{
    SetDlgItemTextA(dialog, IDC_FILE_TEXT, "\xC8\xB8\xC0\xC7 \xC0\xDA\xB7\xE1\xC0\xD4\xB4\xCF\xB4\xD9.");
}

// "회의 자료.txt" in the temporary folder, with a few bytes.
std::string MakeOfferedFile()
{
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    const std::string path = std::string(folder) + "\xC8\xB8\xC0\xC7 \xC0\xDA\xB7\xE1.txt";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return path;
    DWORD written = 0;
    WriteFile(file, "agenda\r\n", 8, &written, nullptr);
    CloseHandle(file);
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    RDFLib_Initialize();
    Look_Initialize();
    FillStore();
    MSGCORELINK link = {};
    link.ReceivedContainer = Received;
    link.SentContainer = Sent;
    MsgCore_Install(&link);

    HWND window = MsgWnd_OpenForBuddy("bob@q.test");
    if (!window) {
        fprintf(stderr, "no conversation window (%lu)\n", GetLastError());
        return 1;
    }
    SetWindowPos(window, nullptr, 40, 40, 460, 420, SWP_NOZORDER);
    SetDlgItemTextA(window, IDC_MSG_INPUT, "\xB3\xD7, \xB0\xED\xB8\xBF\xBD\xC0\xB4\xCF\xB4\xD9.");
    SetForegroundWindow(window);
    Shot_Pump(600);
    const bool conversation = Shot_SaveWindow(window, folder + "\\conversation.png");
    // Each panel docked beside the window, one at a time as the buttons open them.
    HWND input = GetDlgItem(window, IDC_MSG_INPUT);
    HWND macros = nullptr;
    Msg_OpenMacroPanel(window, &macros, input);
    Shot_Pump(400);
    const bool macroPanel = macros && Shot_SaveWindow(macros, folder + "\\macro_panel.png");
    if (macros)
        DestroyWindow(macros);
    Msg_LoadChatImageCatalog();
    HWND images = nullptr;
    ChatImg_OpenPanel(window, &images, input);
    Shot_Pump(400);
    const bool imagePanel = images && Shot_SaveWindow(images, folder + "\\chatimage_panel.png");
    DestroyWindow(window);

    Shot_ShootModal(folder + "\\send_dialog.png", IDC_MSG_RECIPIENTS, TypeLine, 2);
    Msg_OpenSendDialog(nullptr, "bob@q.test carol@q.test", nullptr, SENDDLG_MESSAGE, nullptr);
    const bool sendDialog = Shot_ModalSaved();

    const std::string offered = MakeOfferedFile();
    Shot_ShootModal(folder + "\\file_send_dialog.png", IDC_FILE_LIST, TypeFileLine, 2);
    Msg_OpenSendDialog(nullptr, nullptr, nullptr, SENDDLG_FILE, offered.c_str());
    DeleteFileA(offered.c_str());
    RDFLib_Shutdown();
    return conversation && macroPanel && imagePanel && sendDialog && Shot_ModalSaved() ? 0 : 1;
}
