// The send-note dialog: a short note that the service delivers to a user's
// mailbox.
#include "ProgramCommands.h"

#include "BuddyPicker.h"
#include "MainCmdIds.h"
#include "NetRequest.h"
#include "NoteBody.h"
#include "ResString.h"
#include "Session.h"
#include "SkinnedFrame.h"
#include "rdflib.h"

#include <new>
#include <string>

namespace {

const int kNoteService = 0x303;
const int kFieldLimit = 200;
const int kBuddySearchMode = 4;

std::string Text(HWND dialog, int control)
{
    char text[kFieldLimit] = "";
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
}

void Init(HWND dialog, const char* recipient)
{
    if (!Config_IsVrelEdition()) {
        SetDlgItemTextA(dialog, IDC_NOTE_TEXT, Util_GetResString(IDS_NOTE_DEFAULT_TEXT, 1));
        Look_SkinDialog(dialog);
        SetFocus(GetDlgItem(dialog, IDC_NOTE_TO));
    }
    Util_ExpandWindowText(dialog);
    Util_ExpandWindowText(GetDlgItem(dialog, IDC_NOTE_LABEL));
    SendDlgItemMessageA(dialog, IDC_NOTE_TO, EM_LIMITTEXT, kFieldLimit, 0);
    SendDlgItemMessageA(dialog, IDC_NOTE_TEXT, EM_LIMITTEXT, kFieldLimit, 0);
    if (recipient && *recipient) {
        SetDlgItemTextA(dialog, IDC_NOTE_TO, recipient);
        SendDlgItemMessageA(dialog, IDC_NOTE_TO, EM_SETREADONLY, TRUE, 0);
        EnableWindow(GetDlgItem(dialog, IDC_NOTE_PICK), FALSE);
    }
}

void Send(HWND dialog)
{
    CNoteFields fields;
    fields.To = Text(dialog, IDC_NOTE_TO);
    if (fields.To.empty())
        return;
    fields.Text = Text(dialog, IDC_NOTE_TEXT);
    fields.FromId = g_Session.GetFullId() ? g_Session.GetFullId() : "";
    fields.FromNickName = g_Session.GetNickName() ? g_Session.GetNickName() : "";
    RDF_Resource login = g_Session.GetLoginResult();
    fields.FromRealName = login ? RDF_GetProperty(login, "RealName") : nullptr;
    fields.EMail = login ? RDF_GetProperty(login, "E-Mail") : nullptr;
    if (CNetRequest* request = new (std::nothrow) CNetRequest(nullptr, 0)) {
        request->SetMode(kNetModeSilent);
        request->AddPostText(Main_BuildNoteBody(fields).c_str());
        request->SetMethod(kNetPost);
        request->SendToService(kNoteService, nullptr, nullptr);
    }
    EndDialog(dialog, 1);
}

INT_PTR CALLBACK SendNoteDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        Init(dialog, reinterpret_cast<const char*>(lParam));
        return FALSE;
    }
    if (message != WM_COMMAND)
        return Look_DefDlgProc(dialog, message, wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDOK:
        Send(dialog);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    case IDC_NOTE_PICK:
        Msg_ShowBuddyPicker(dialog, IDC_NOTE_TO, 0, 0, kBuddySearchMode);
        return TRUE;
    default:
        return Look_DefDlgProc(dialog, message, wParam, lParam);
    }
}

}  // namespace

int Main_ShowSendNoteDialog(HINSTANCE resources, HWND owner, const char* recipient)
{
    DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_SEND_NOTE), owner, SendNoteDlgProc,
                    reinterpret_cast<LPARAM>(recipient));
    return 1;
}
