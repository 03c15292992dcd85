#include "SendDialog.h"

#include "FontRow.h"
#include "InputEdit.h"
#include "MacroKeys.h"
#include "MsgCoreLink.h"
#include "MsgSendIds.h"
#include "MsgText.h"
#include "MessageIds.h"
#include "BuddyPicker.h"
#include "ChatHandshake.h"
#include "ChatLine.h"
#include "MsgLink.h"
#include "SendLoop.h"
#include "SendDialogBase.h"
#include "FileSendDialog.h"

#include "LayoutManager.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "Session.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "rdflib.h"

#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

namespace {

// The send-message dialog.
class CSendMessageDialog : public CSendDialogBase, public IMsgSendHost {
public:
    CSendMessageDialog(HWND window, const SendDialogParams& params)
        : CSendDialogBase(window, params, IDC_MSG_INPUT, IDC_MSG_RECIPIENTS, "MsgSend"), m_Loop(window, this)
    {
    }

    INT_PTR OnCommand(WPARAM wParam, LPARAM lParam) override;
    int SendTo(const char* id, int online, const char* url, int networkId) override;
    bool ConfirmOnPhone(const char* name) override
    {
        return SendDlg_Box(m_Window, IDS_MSG_ON_PHONE, name, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    void SendFinished(int failures) override;

private:
    void Send();
    bool SendThroughMemoChannel();

    CMsgSendLoop m_Loop;
    std::string m_SendText;
    // After a failure: the only ids Send goes to next.
    std::string m_Retry;
};

void CSendMessageDialog::Send()
{
    if (m_Loop.IsSending())
        return;
    const std::string ids = m_Retry.empty() ? RecipientText() : m_Retry;
    if (InputText().empty()) {
        if (GetFocus() == GetDlgItem(m_Window, IDC_MSG_RECIPIENTS))
            SetFocus(GetDlgItem(m_Window, IDC_MSG_INPUT));
        else
            SendDlg_Box(m_Window, IDS_MSG_NO_TEXT, "", MB_OK | MB_ICONINFORMATION);
        return;
    }
    WarnIfLong();
    TakeSendText(IDOK, &m_SendText);
    if (SendThroughMemoChannel()) {
        EndDialog(m_Window, 1);
        return;
    }
    StartSendLoop(&m_Loop, ids, IDOK);
}

// An answer to a memo goes back through its chat channel; when the channel
// cannot take it, the ordinary send follows.
bool CSendMessageDialog::SendThroughMemoChannel()
{
    const _CHAT_MESSAGE* from = m_Params.Memo;
    if (!from || !from->ServId || !*from->ServId || !from->CatId || !*from->CatId || !from->UserId || !*from->UserId)
        return false;
    const char* ownNick = from->OwnNick && *from->OwnNick ? from->OwnNick : g_Session.GetNickName();
    const _CHAT_MESSAGE memo = {2, ownNick, from->ServId, from->CatId, from->UserId, from->Nick, m_Style.Face,
                                m_Style.Size, m_Style.Effects, m_Style.Color, m_SendText.c_str()};
    return Msg_SendChatLine(&memo, nullptr) >= 0;
}

int CSendMessageDialog::SendTo(const char* id, int online, const char* url, int networkId)
{
    const std::string& text = m_SendText;
    if (text.empty()) {
        SendDlg_Box(m_Window, IDS_MSG_NO_TEXT, "", MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    // The recipients as the box shows them go with a message to several,
    // so each receiver sees who else got it; a receiver alone would only
    // see his own id under the text.
    std::string attach = SendDlg_WindowText(GetDlgItem(m_Window, IDC_MSG_RECIPIENTS));
    attach.resize(MsgText_SafeLength(attach.c_str(), kSendRecipientsMax));
    CRecipientList recipients;
    if (!recipients.AddFromText(attach.c_str()) || recipients.Counted() < 2)
        attach.clear();
    const std::string font = FontAttributes();
    return MsgCore_Get().SendMessage(m_Window, id, online, url, networkId, Util_GetResString(IDS_MSGTYPE_MESSAGE, 0),
                                     text.c_str(), attach.c_str(), 0, font.c_str());
}

void CSendMessageDialog::SendFinished(int failures)
{
    if (!failures) {
        EndDialog(m_Window, 1);
        return;
    }
    // Every recipient that missed it is named, and Send goes to them only.
    m_Retry = m_Loop.FailedIds(" ");
    if (IsWindowEnabled(GetDlgItem(m_Window, IDC_MSG_RECIPIENTS)))
        SetDlgItemTextA(m_Window, IDC_MSG_RECIPIENTS, m_Retry.c_str());
    EnableSend(true, IDOK);
    SendDlg_Box(m_Window, IDS_MSG_FAILED_TO, m_Loop.FailedNames(", "), MB_OK | MB_ICONWARNING);
}

INT_PTR CSendMessageDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDOK:
        Send();
        return TRUE;
    case IDCANCEL:
        EndDialog(m_Window, 2);
        return TRUE;
    case IDC_MSG_RECIPIENTS:
        // Ids typed anew replace the ones of a failed send.
        if (HIWORD(wParam) == EN_CHANGE && !m_Loop.IsSending() && !m_Retry.empty() &&
            SendDlg_WindowText(GetDlgItem(m_Window, IDC_MSG_RECIPIENTS)) != m_Retry)
            m_Retry.clear();
        return TRUE;
    case IDC_MSG_PICK:
        Msg_ShowBuddyPicker(m_Window, IDC_MSG_RECIPIENTS, 0, 1, 0);
        return TRUE;
    case kMsgSendEnded:
        m_Loop.OnSendEnded(lParam);
        return TRUE;
    case kMsgStatusReply:
        m_Loop.OnStatusReply(reinterpret_cast<RDF_Resource>(lParam));
        return TRUE;
    default:
        return m_Row.OnCommand(wParam) ? TRUE : FALSE;
    }
}

// The one-to-one chat request dialog.
class CChatRequestDialog : public CSendDialogBase {
public:
    CChatRequestDialog(HWND window, const SendDialogParams& params)
        : CSendDialogBase(window, params, IDC_MSG_CHAT_TEXT, IDC_MSG_CHAT_TO, "11ChatReq")
    {
    }
    INT_PTR OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Send();
    void SendRequest(int online, const char* url, int networkId);
    void OnStatusReply(RDF_Resource reply);
    void Refuse(UINT message, const std::string& argument);

    std::string m_To;
    bool m_Waiting = false;
};

void CChatRequestDialog::Refuse(UINT message, const std::string& argument)
{
    m_Waiting = false;
    SendDlg_Box(m_Window, message, argument, MB_OK | MB_ICONINFORMATION);
    EnableSend(true, IDC_MSG_CHAT_SEND);
}

void CChatRequestDialog::Send()
{
    if (m_Waiting)
        return;
    CRecipientList list;
    const std::string ids = RecipientText();
    if (!list.AddFromText(ids.c_str()))
        return;
    EnableSend(false, IDC_MSG_CHAT_SEND);
    if (!list.Counted()) {
        Refuse(IDS_MSG_CHAT_NO_TO, "");
        return;
    }
    CRecipientNode* first = list.First(false);
    if (!first) {
        Refuse(IDS_MSG_NO_VALID, "");
        return;
    }
    m_To = first->Id;
    m_Waiting = true;
    MsgPeerInfo info;
    const int resolved = MsgCore_Get().ResolveRecipient(m_Window, m_To.c_str(), &info);
    if (resolved == 1)
        return;
    if (resolved != 2 || !info.Online) {
        Refuse(IDS_MSG_CHAT_NOT_ONLINE, "");
        return;
    }
    SendRequest(1, info.Url.c_str(), info.NetworkId);
}

void CChatRequestDialog::SendRequest(int online, const char* url, int networkId)
{
    WarnIfLong();
    const std::string text = Msg_ExpandAbbreviations(GetDlgItem(m_Window, m_InputId));
    if (text.empty()) {
        Refuse(IDS_MSG_NO_TEXT, "");
        return;
    }
    const std::string font = FontAttributes();
    if (!MsgCore_Get().SendMessage(m_Window, m_To.c_str(), online, url, networkId,
                                   Util_GetResString(IDS_MSGTYPE_CHATREQUEST, 0), text.c_str(), "", 1, font.c_str())) {
        // Refused, with its own message: nothing will follow.
        m_Waiting = false;
        EnableSend(true, IDC_MSG_CHAT_SEND);
        return;
    }
    // A peer with a public address answers through the relay when this
    // side is private: the relay is asked often for a while.
    if (g_Session.GetPrivateIpFlag() != 0 && networkId == 0)
        MsgLink_PollServersFast(30000, 5000);
}

void CChatRequestDialog::OnStatusReply(RDF_Resource reply)
{
    if (!m_Waiting)
        return;
    // The reply may still list users of an earlier query to the same server.
    RDF_Resource child = Msg_StatusReplyEntry(reply, m_To.c_str());
    if (!child) {
        Refuse(IDS_MSG_CHAT_NO_STATUS, "");
        return;
    }
    const std::string http = Msg_StatusReplyUrl(child);
    if (!http.empty()) {
        const char* privateIp = RDF_GetProperty(child, "IsPrivateIP");
        SendRequest(1, http.c_str(), privateIp ? atoi(privateIp) : 0);
        return;
    }
    const char* status = RDF_GetProperty(child, "Status");
    const char* invalid = RDF_GetProperty(child, "Invalid");
    if ((status && (strcasecmp(status, "Removed") == 0 || strcasecmp(status, "Invalid") == 0)) ||
        (invalid && invalid[0] == '1'))
        Refuse(IDS_MSG_FAILED_TO, m_To.substr(0, m_To.find('@')));
    else
        Refuse(IDS_MSG_CHAT_NOT_ONLINE, "");
}

INT_PTR CChatRequestDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDOK:
    case IDC_MSG_CHAT_SEND:
        Send();
        return TRUE;
    case IDCANCEL:
        EndDialog(m_Window, 1);
        return TRUE;
    case IDC_MSG_PICK:
        Msg_ShowBuddyPicker(m_Window, IDC_MSG_CHAT_TO, 1, 0, 0);
        return TRUE;
    case kMsgSendEnded:
        if (!m_Waiting)
            return TRUE;
        m_Waiting = false;
        if (lParam) {
            // The peer's answer, an invitation or a request to host, is
            // taken for a while.
            Msg_NoteChatHandshake(m_To.c_str(), GetTickCount());
            EndDialog(m_Window, 1);
        } else {
            SendDlg_Box(m_Window, IDS_MSG_CHAT_FAILED, "", MB_OK | MB_ICONWARNING);
            EnableSend(true, IDC_MSG_CHAT_SEND);
        }
        return TRUE;
    case kMsgStatusReply:
        OnStatusReply(reinterpret_cast<RDF_Resource>(lParam));
        return TRUE;
    default:
        return m_Row.OnCommand(wParam) ? TRUE : FALSE;
    }
}

CSendDialogBase* MakeMessageDialog(HWND window, const SendDialogParams& params)
{
    return new CSendMessageDialog(window, params);
}

CSendDialogBase* MakeChatRequestDialog(HWND window, const SendDialogParams& params)
{
    return new CChatRequestDialog(window, params);
}

}  // namespace

namespace {

INT_PTR OpenSendDialog(HWND owner, const char* ids, const char* display, int type, const char* preset,
                       const _CHAT_MESSAGE* memo)
{
    UINT templateId = 0;
    SendDialogParams params = {ids, display, preset, false, nullptr, memo};
    SendDialogStart start = {MakeMessageDialog, &params};
    switch (type) {
    case SENDDLG_MESSAGE:
    case SENDDLG_MESSAGE_REPLY:
    case SENDDLG_MESSAGE_FORWARD:
        templateId = IDD_MSG_SEND;
        break;
    case SENDDLG_CHAT_REQUEST:
        templateId = IDD_MSG_CHAT_REQUEST;
        params.ChatRequest = true;
        start.Factory = MakeChatRequestDialog;
        break;
    case SENDDLG_FILE:
        if (preset && *preset)
            return FileXfer_OpenSendForFile(GetResourceHandle(), owner, preset);
        return FileXfer_OpenSendDialog(owner, ids, display, nullptr);
    default:
        return 0;
    }
    static const HMODULE richEdit = LoadLibraryA("riched20.dll");
    (void)richEdit;
    return DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(templateId), owner, SendDlg_Proc,
                           reinterpret_cast<LPARAM>(&start));
}

}  // namespace

INT_PTR Msg_OpenSendDialog(HWND owner, const char* ids, const char* display, int type, const char* preset)
{
    return OpenSendDialog(owner, ids, display, type, preset, nullptr);
}

INT_PTR Msg_OpenMemoAnswer(HWND owner, const _CHAT_MESSAGE* memo)
{
    if (!memo || !memo->UserId || !*memo->UserId)
        return 0;
    // The memo's texts belong to its room, which may close while the
    // dialog is open.
    const auto copy = [](const char* text) { return std::string(text ? text : ""); };
    const std::string ownNick = copy(memo->OwnNick), servId = copy(memo->ServId), catId = copy(memo->CatId),
                      userId = copy(memo->UserId), nick = copy(memo->Nick);
    _CHAT_MESSAGE kept = {};
    kept.OwnNick = ownNick.c_str();
    kept.ServId = servId.c_str();
    kept.CatId = catId.c_str();
    kept.UserId = userId.c_str();
    kept.Nick = nick.c_str();
    return OpenSendDialog(owner, userId.c_str(), nick.c_str(), SENDDLG_MESSAGE, nullptr, &kept);
}
