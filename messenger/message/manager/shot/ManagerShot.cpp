// The message manager with a few received and sent messages (a Korean
// message previewed, a file offer, a chat request and a mail notice), and
// the list reader on one of them, as PNG files beside the program (or in
// the folder given), to check their look by eye.
#include "MsgMgrWindow.h"
#include "MsgReaderIds.h"

#include "Base64.h"
#include "LookStartup.h"
#include "MessageIds.h"
#include "MsgLink.h"
#include "MsgRecord.h"
#include "MsgRows.h"
#include "MsgStore.h"
#include "MsgWindow.h"
#include "ResString.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

const char kDesktop[] = "msgmgr_shot";

std::string Type(UINT id)
{
    return Util_GetResString(id, 0);
}

std::string Child(const std::string& id, UINT type, const char* time, const std::string& text, const std::string& extra)
{
    return "<child href=\"http://127.0.0.2:7979/" + id + "\" Fromid=\"bob@q.test\" NickName=\"\xB9\xE4\" Time=\"" +
           time + "\" MsgType=\"" + Type(type) + "\" Content=\"" + Base64_ToString(text) + "\" " + extra + "/>\n";
}

void Deliver(HWND manager, WPARAM command, const std::string& children, const char* name)
{
    const std::string text = Msg_WrapResultList(children);
    const std::string base = std::string("http://127.0.0.1/") + name;
    RDF_Resource reply = RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
    SendMessageA(manager, WM_COMMAND, command, reinterpret_cast<LPARAM>(reply));
}

void Fill(HWND manager)
{
    const std::string file = "http://127.0.0.2:7979/File/" + Base64_ToString("C:\\\xBC\xAD\xB7\xF9\\report.doc");
    Deliver(manager, kMsgCmdSentEcho,
            "<child href=\"http://127.0.0.1/s1\" Fromid=\"alice@q.test\" Toid=\"bob@q.test\" ToNickName=\"\xB9\xE4\""
            " Time=\"2026-12-17 10:02\" MsgType=\"" + Type(IDS_MSGTYPE_MESSAGE) + "\" Content=\"" +
                Base64_ToString("\xB0\xA8\xBB\xE7\xC7\xD5\xB4\xCF\xB4\xD9.") + "\"/>\n",
            "sent");
    Deliver(manager, kMsgCmdPeerRecords,
            Child("m1", IDS_MSGTYPE_MAILNOTICE, "2026-12-17 09:40", "\xC1\xD6\xB0\xA3 \xBA\xB8\xB0\xED", "") +
                Child("c1", IDS_MSGTYPE_CHATREQUEST, "2026-12-17 09:55", "\xB4\xEB\xC8\xAD\xC7\xD2\xB1\xEE\xBF\xE4?", "") +
                Child("f1", IDS_MSGTYPE_FILEOFFER, "2026-12-17 10:01", "\xBA\xB8\xB0\xED\xBC\xAD \xBA\xB8\xB3\xBB\xBF\xE4",
                      "Attach=\"" + file + "\" FileSize=\"24576\"") +
                Child("t1", IDS_MSGTYPE_MESSAGE, "2026-12-17 10:05",
                      "\xBE\xC8\xB3\xE7\xC7\xCF\xBC\xBC\xBF\xE4! \xBF\xC0\xB4\xC3 \xC8\xB8\xC0\xC7 \xC0\xDA\xB7\xE1\xC0\xD4"
                      "\xB4\xCF\xB4\xD9.\r\n\xC0\xDF \xBA\xB8\xBC\xC5\xBF\xE4.",
                      "Attach=\"bob@q.test\""),
            "received");
}

// The reader pages once before its picture.
void PageOnce(HWND reader)
{
    SendMessageA(reader, WM_COMMAND, IDC_READER_NEXT, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    RDFLib_Initialize();
    Look_Initialize();
    RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "QP:PrivacyList", 1), "Option", "AllowAllUsers");
    MSGLINK link = {};
    link.AddReceivedRow = Msg_AddReceivedRow;
    link.AddSentRow = Msg_AddSentRow;
    link.CreateManager = MsgMgr_CreateDialog;
    MsgLink_Install(&link);

    HWND manager = MsgMgr_Create(nullptr);
    if (!manager) {
        fprintf(stderr, "no message manager (%lu)\n", GetLastError());
        return 1;
    }
    MsgStore_Load(manager);
    Fill(manager);
    SetWindowPos(manager, nullptr, 40, 40, 560, 480, SWP_NOZORDER);
    ShowWindow(manager, SW_SHOW);
    SetForegroundWindow(manager);
    Shot_Pump(600);
    const bool saved = Shot_SaveWindow(manager, folder + "\\msgmgr.png");

    Shot_ShootModal(folder + "\\msgreader.png", IDC_READER_NEXT, PageOnce, IDCANCEL);
    SendMessageA(manager, WM_COMMAND, 6032, 0);
    MsgMgr_Destroy();
    RDFLib_Shutdown();
    return saved && Shot_ModalSaved() ? 0 : 1;
}
