#include "SendDialogBase.h"

#include "MacroKeys.h"
#include "MsgSendIds.h"
#include "MsgText.h"
#include "SendLoop.h"

#include "ResString.h"
#include "ServiceConfig.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "XecureLogin.h"

#include <richedit.h>

#include <cstdio>
#include <vector>

std::string SendDlg_WindowText(HWND window)
{
    const int length = GetWindowTextLengthA(window);
    std::vector<char> text(static_cast<size_t>(length) + 2, '\0');
    GetWindowTextA(window, text.data(), length + 1);
    return text.data();
}

int SendDlg_Box(HWND owner, UINT id, const std::string& argument, UINT flags)
{
    char text[4096];
    snprintf(text, sizeof text, Util_GetResString(id, 1), argument.c_str());
    const std::string caption = Util_GetResString(182, 1);
    return MessageBoxA(owner, text, caption.c_str(), flags);
}

void CSendDialogBase::Init()
{
    Look_SkinDialog(m_Window);
    m_Style.Load();
    m_Style.Enabled = 1;
    HWND input = GetDlgItem(m_Window, m_InputId);
    SendMessageA(input, EM_EXLIMITTEXT, 0, kSendTextMax);
    SendMessageA(GetDlgItem(m_Window, m_ToId), m_Params.ChatRequest ? CB_LIMITTEXT : EM_LIMITTEXT,
                 m_Params.ChatRequest ? 100 : kSendRecipientsMax, 0);
    MsgInput_Subclass(input);
    if (m_Params.Preset && !m_Params.ChatRequest)
        SetWindowTextA(input, m_Params.Preset);
    m_Row.ApplyToInput(false);

    HWND to = GetDlgItem(m_Window, m_ToId);
    if (m_Params.Display && *m_Params.Display) {
        SetWindowTextA(to, m_Params.Display);
        EnableWindow(to, FALSE);
        EnableWindow(GetDlgItem(m_Window, IDC_MSG_PICK), FALSE);
        SetFocus(input);
    } else if (m_Params.Ids && *m_Params.Ids) {
        SetWindowTextA(to, m_Params.Ids);
        SetFocus(input);
    } else {
        SetFocus(to);
    }

    // The font row lies midway between the recipient box and the text box.
    RECT toRect, inputRect;
    GetWindowRect(to, &toRect);
    GetWindowRect(input, &inputRect);
    MapWindowPoints(nullptr, m_Window, reinterpret_cast<POINT*>(&toRect), 2);
    MapWindowPoints(nullptr, m_Window, reinterpret_cast<POINT*>(&inputRect), 2);
    m_Row.Place(toRect.left, toRect.bottom + (inputRect.top - toRect.bottom - kFontRowHeight) / 2);

    m_Layout.Init(m_Window, m_Row.GetEmoticonCount() > 0 ? 375 : 305, MinimumHeight(), 0, 16);
    m_Layout.AddItem(m_InputId, LAYOUT_STRETCH_X | LAYOUT_STRETCH_Y, -1);
    m_Layout.AddItem(m_ToId, LAYOUT_STRETCH_X, -1);
    m_Layout.AddItem(IDC_MSG_PICK, LAYOUT_MOVE_X, -1);
    m_Layout.AddItem(IDCANCEL, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
    AddLayoutItems();
    m_Layout.RestorePosition(0);
}

void CSendDialogBase::AddLayoutItems()
{
    m_Layout.AddItem(IDOK, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
    if (m_Params.ChatRequest) {
        m_Layout.AddItem(IDC_MSG_CHAT_SEND, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
    } else {
        m_Layout.AddItem(IDC_MSG_PROGRESS, LAYOUT_MOVE_Y, -1);
        m_Layout.AddItem(IDC_MSG_HINT, LAYOUT_MOVE_Y | LAYOUT_STRETCH_X, -1);
    }
}

void CSendDialogBase::Destroy()
{
    m_Layout.SavePosition();
    m_Style.Save();
}

std::string CSendDialogBase::RecipientText() const
{
    if (m_Params.Display && *m_Params.Display)
        return m_Params.Ids ? m_Params.Ids : "";
    std::string ids = SendDlg_WindowText(GetDlgItem(m_Window, m_ToId));
    // Every id may grow by its domain.
    std::vector<char> qualified(ids.size() * 4 + 256, '\0');
    MsgText_Copy(qualified.data(), qualified.size(), ids.c_str());
    if (!Config_QualifyIdList(qualified.data(), qualified.size()))
        return ids;
    return qualified.data();
}

void CSendDialogBase::EnableSend(bool enable, int sendId)
{
    EnableWindow(GetDlgItem(m_Window, sendId), enable ? TRUE : FALSE);
}

INT_PTR CALLBACK SendDlg_Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* dialog = reinterpret_cast<CSendDialogBase*>(GetWindowLongPtrA(window, DWLP_USER));
    if (dialog && message != WM_DESTROY && dialog->OnMessage(message, wParam, lParam))
        return TRUE;
    switch (message) {
    case WM_INITDIALOG: {
        const auto* start = reinterpret_cast<const SendDialogStart*>(lParam);
        dialog = start->Factory(window, *start->Params);
        SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
        dialog->Init();
        return FALSE;
    }
    case WM_COMMAND:
        if (dialog && dialog->OnCommand(wParam, lParam))
            return TRUE;
        break;
    case WM_DRAWITEM:
        if (dialog && dialog->OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
            return TRUE;
        break;
    case WM_SIZING:
        if (dialog)
            dialog->Layout().OnSizing(static_cast<int>(wParam), reinterpret_cast<RECT*>(lParam));
        return TRUE;
    case WM_SIZE:
        if (dialog) {
            dialog->Layout().OnSize(LOWORD(lParam), HIWORD(lParam));
            dialog->DockPanels();
        }
        return TRUE;
    case WM_MOVE:
        if (dialog)
            dialog->DockPanels();
        return TRUE;
    case WM_DESTROY:
        if (dialog) {
            dialog->Destroy();
            delete dialog;
            SetWindowLongPtrA(window, DWLP_USER, 0);
        }
        return FALSE;
    default:
        break;
    }
    return Look_DefDlgProc(window, message, wParam, lParam);
}

void CSendDialogBase::TakeSendText(int sendId, std::string* sendText)
{
    // Expanded once for every recipient alike; what goes out is what the
    // box shows, the expansion cut at the box's limit.
    Msg_ExpandAbbreviations(GetDlgItem(m_Window, m_InputId));
    *sendText = InputText();
    EnableSend(false, sendId);
}

void CSendDialogBase::WarnIfLong() const
{
    const int kLongBytes = 2000;
    if (Config_IsTalvoEdition() && GetWindowTextLengthA(GetDlgItem(m_Window, m_InputId)) * 2 >= kLongBytes)
        SendDlg_Box(m_Window, IDS_MSG_TOO_LONG, "", MB_OK | MB_ICONWARNING);
}

void CSendDialogBase::StartSendLoop(CMsgSendLoop* loop, const std::string& ids, int sendId)
{
    switch (loop->Start(ids.c_str())) {
    case SEND_STARTED:
        return;
    case SEND_NO_RECIPIENT:
        SendDlg_Box(m_Window, IDS_MSG_NO_RECIPIENT, "", MB_OK | MB_ICONINFORMATION);
        break;
    case SEND_NO_VALID:
        SendDlg_Box(m_Window, IDS_MSG_NO_VALID, "", MB_OK | MB_ICONINFORMATION);
        break;
    default:
        break;
    }
    EnableSend(true, sendId);
}
