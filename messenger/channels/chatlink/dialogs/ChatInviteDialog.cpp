#include "ChatInviteDialog.h"

#include "BuddyPicker.h"
#include "ChatInvite.h"
#include "ChatStartIds.h"
#include "LangResIds.h"
#include "MsgFontIds.h"
#include "MsgSendIds.h"
#include "ResString.h"
#include "SkinnedFrame.h"

#include <commctrl.h>

#include <memory>
#include <string>

namespace {

const int kTextLimit = 2048;
const int kPresetLimit = 1000;

struct CInvite {
    HWND Dialog = nullptr;
    std::string Preset, InviteUrl, RoomId;
    int OwnIpType = 0;
    std::unique_ptr<CChatInviteLoop> Invites;
};

CInvite* StateOf(HWND dialog)
{
    return reinterpret_cast<CInvite*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void Box(HWND dialog, UINT text)
{
    MessageBoxA(dialog, Util_GetResString(text, 1), Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK | MB_ICONWARNING);
}

void AddTip(HWND dialog, int control, UINT text)
{
    HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, dialog, nullptr,
                               nullptr, nullptr);
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(dialog, control));
    tool.lpszText = const_cast<char*>(Util_GetResString(text, 1));
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void OnInit(HWND dialog, CInvite* state)
{
    state->Dialog = dialog;
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    state->Invites.reset(new CChatInviteLoop(dialog, state->OwnIpType));
    SendDlgItemMessageA(dialog, IDC_CS_TEXT, EM_LIMITTEXT, kTextLimit, 0);
    SendDlgItemMessageA(dialog, IDC_CI_PRESET, EM_LIMITTEXT, kPresetLimit, 0);
    AddTip(dialog, IDC_CI_SEND, IDS_MSG_SEND_TIP);
    if (!state->Preset.empty()) {
        SetDlgItemTextA(dialog, IDC_CI_PRESET, state->Preset.substr(0, kPresetLimit).c_str());
        SetFocus(GetDlgItem(dialog, IDC_CS_TEXT));
    } else {
        SetFocus(GetDlgItem(dialog, IDC_CS_RECIPIENTS));
    }
    Look_SkinDialog(dialog);
}

void Step(CInvite* state, ChatInviteStep step)
{
    if (step == INVITE_FINISHED)
        state->Invites->EndDialogDone();
}

void OnSend(CInvite* state)
{
    HWND dialog = state->Dialog;
    EnableWindow(GetDlgItem(dialog, IDC_CI_SEND), FALSE);
    const bool valid = state->Invites->SetRecipients(ChatLink_QualifiedIds(dialog, IDC_CS_RECIPIENTS).c_str());
    if (!valid || !state->Invites->HasValidRecipient()) {
        Box(dialog, valid ? IDS_MSG_NO_RECIPIENT : IDS_MSG_NO_VALID);
        EnableWindow(GetDlgItem(dialog, IDC_CI_SEND), TRUE);
        SetFocus(GetDlgItem(dialog, IDC_CS_RECIPIENTS));
        return;
    }
    Step(state, state->Invites->Start(state->InviteUrl.c_str(), state->RoomId.empty() ? nullptr : state->RoomId.c_str()));
}

INT_PTR CALLBACK InviteProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        OnInit(dialog, reinterpret_cast<CInvite*>(lParam));
        return FALSE;
    }
    CInvite* state = StateOf(dialog);
    ChatInviteStep step;
    if (state && message == WM_COMMAND) {
        if (state->Invites->OnCommand(wParam, lParam, &step)) {
            Step(state, step);
            return TRUE;
        }
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDC_CI_SEND:
            OnSend(state);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 2);
            return TRUE;
        case IDC_CS_PICK:
            Msg_ShowBuddyPicker(dialog, IDC_CS_RECIPIENTS, 0, 1, 0);
            return TRUE;
        default:
            break;
        }
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR ChatLink_ShowInviteDialog(HINSTANCE instance, HWND owner, const char* preset, const char* inviteUrl,
                                  int ownIpType, const char* roomId)
{
    CInvite state;
    state.Preset = preset ? preset : "";
    state.InviteUrl = inviteUrl ? inviteUrl : "";
    state.RoomId = roomId ? roomId : "";
    state.OwnIpType = ownIpType;
    return DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_CHATINVITE), owner, InviteProc,
                           reinterpret_cast<LPARAM>(&state));
}
