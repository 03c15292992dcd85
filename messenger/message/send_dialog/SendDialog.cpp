#include "SendDialog.h"

#include "FontRow.h"
#include "InputEdit.h"
#include "MacroKeys.h"
#include "MsgCoreLink.h"
#include "MsgSendIds.h"
#include "MsgText.h"
#include "MessageIds.h"
#include "BuddyPicker.h"
#include "SendLoop.h"

#include "LayoutManager.h"
#include "ResString.h"
#include "ServiceConfig.h"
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

const int kRecipientsMax = 1000;
const int kTextMax = 2048;

std::string WindowText(HWND window)
{
    const int length = GetWindowTextLengthA(window);
    std::vector<char> text(static_cast<size_t>(length) + 2, '\0');
    GetWindowTextA(window, text.data(), length + 1);
    return text.data();
}

int Box(HWND owner, UINT id, const std::string& argument, UINT flags)
{
    char text[4096];
    snprintf(text, sizeof text, Util_GetResString(id, 1), argument.c_str());
    const std::string caption = Util_GetResString(182, 1);
    return MessageBoxA(owner, text, caption.c_str(), flags);
}

struct SendDialogParams {
    const char* Ids;
    const char* Display;
    const char* Preset;
    bool ChatRequest;
};

// What the two dialogs share: the font row, the text box, the layout.
class CSendDialogBase {
public:
    CSendDialogBase(HWND window, const SendDialogParams& params, int inputId, int toId, const char* layoutKey)
        : m_Window(window), m_Params(params), m_InputId(inputId), m_ToId(toId), m_Row(window, &m_Style, inputId),
          m_Layout(layoutKey)
    {
    }
    virtual ~CSendDialogBase() = default;

    void Init();
    void Destroy();
    virtual INT_PTR OnCommand(WPARAM wParam, LPARAM lParam) = 0;
    bool OnDrawItem(const DRAWITEMSTRUCT* item) { return m_Row.OnDrawItem(item); }
    CLayoutManager& Layout() { return m_Layout; }
    void DockPanels() { m_Row.DockPanels(); }

protected:
    std::string InputText() const { return MsgInput_GetText(GetDlgItem(m_Window, m_InputId)); }
    // The recipients: the fixed ids of a display text, else the box's ids
    // with the home domain added where they have none.
    std::string RecipientText() const;
    void EnableSend(bool enable, int sendId);
    std::string FontAttributes() const { return Msg_GetFontAttrText(m_Style); }

    HWND m_Window;
    SendDialogParams m_Params;
    int m_InputId;
    int m_ToId;
    MsgFontStyle m_Style;
    CMsgFontRow m_Row;
    CLayoutManager m_Layout;
};

void CSendDialogBase::Init()
{
    Look_SkinDialog(m_Window);
    m_Style.Load();
    m_Style.Enabled = 1;
    HWND input = GetDlgItem(m_Window, m_InputId);
    SendMessageA(input, EM_EXLIMITTEXT, 0, kTextMax);
    SendMessageA(GetDlgItem(m_Window, m_ToId), m_Params.ChatRequest ? CB_LIMITTEXT : EM_LIMITTEXT,
                 m_Params.ChatRequest ? 100 : kRecipientsMax, 0);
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

    m_Layout.Init(m_Window, m_Row.GetEmoticonCount() > 0 ? 375 : 305, 220, 0, 16);
    m_Layout.AddItem(m_InputId, LAYOUT_STRETCH_X | LAYOUT_STRETCH_Y, -1);
    m_Layout.AddItem(m_ToId, LAYOUT_STRETCH_X, -1);
    m_Layout.AddItem(IDC_MSG_PICK, LAYOUT_MOVE_X, -1);
    m_Layout.AddItem(IDOK, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
    m_Layout.AddItem(IDCANCEL, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
    if (m_Params.ChatRequest) {
        m_Layout.AddItem(IDC_MSG_CHAT_SEND, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
    } else {
        m_Layout.AddItem(IDC_MSG_PROGRESS, LAYOUT_MOVE_Y, -1);
        m_Layout.AddItem(IDC_MSG_HINT, LAYOUT_MOVE_Y | LAYOUT_STRETCH_X, -1);
    }
    m_Layout.RestorePosition(0);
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
    std::string ids = WindowText(GetDlgItem(m_Window, m_ToId));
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
        return Box(m_Window, IDS_MSG_ON_PHONE, name, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    void SendFinished(int failures) override;

private:
    void Send();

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
            Box(m_Window, IDS_MSG_NO_TEXT, "", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Expanded once for every recipient alike; what goes out is what the
    // box shows, the expansion cut at the box's limit.
    Msg_ExpandAbbreviations(GetDlgItem(m_Window, IDC_MSG_INPUT));
    m_SendText = InputText();
    EnableSend(false, IDOK);
    switch (m_Loop.Start(ids.c_str())) {
    case SEND_STARTED:
        return;
    case SEND_NO_RECIPIENT:
        Box(m_Window, IDS_MSG_NO_RECIPIENT, "", MB_OK | MB_ICONINFORMATION);
        break;
    case SEND_NO_VALID:
        Box(m_Window, IDS_MSG_NO_VALID, "", MB_OK | MB_ICONINFORMATION);
        break;
    default:
        break;
    }
    EnableSend(true, IDOK);
}

int CSendMessageDialog::SendTo(const char* id, int online, const char* url, int networkId)
{
    const std::string& text = m_SendText;
    if (text.empty()) {
        Box(m_Window, IDS_MSG_NO_TEXT, "", MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    // The recipients as the box shows them go with a message to several,
    // so each receiver sees who else got it; a receiver alone would only
    // see his own id under the text.
    std::string attach = WindowText(GetDlgItem(m_Window, IDC_MSG_RECIPIENTS));
    attach.resize(MsgText_SafeLength(attach.c_str(), kRecipientsMax));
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
    Box(m_Window, IDS_MSG_FAILED_TO, m_Loop.FailedNames(", "), MB_OK | MB_ICONWARNING);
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
            WindowText(GetDlgItem(m_Window, IDC_MSG_RECIPIENTS)) != m_Retry)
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
    Box(m_Window, message, argument, MB_OK | MB_ICONINFORMATION);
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
    }
}

void CChatRequestDialog::OnStatusReply(RDF_Resource reply)
{
    if (!m_Waiting)
        return;
    RDF_Resource child = reply ? RDF_GetFirstResult(reply) : nullptr;
    if (!child) {
        Refuse(IDS_MSG_CHAT_NO_STATUS, "");
        return;
    }
    const char* url = RDF_GetProperty(child, "url");
    std::string http;
    if (url && strncasecmp(url, "pmtp", 4) == 0)
        http = std::string("http") + (url + 4);
    else if (url && strncasecmp(url, "http", 4) == 0)
        http = url;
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
            EndDialog(m_Window, 1);
        } else {
            Box(m_Window, IDS_MSG_CHAT_FAILED, "", MB_OK | MB_ICONWARNING);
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

INT_PTR CALLBACK SendDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* dialog = reinterpret_cast<CSendDialogBase*>(GetWindowLongPtrA(window, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        const auto* params = reinterpret_cast<const SendDialogParams*>(lParam);
        if (params->ChatRequest)
            dialog = new CChatRequestDialog(window, *params);
        else
            dialog = new CSendMessageDialog(window, *params);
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

}  // namespace

INT_PTR Msg_OpenSendDialog(HWND owner, const char* ids, const char* display, int type, const char* preset)
{
    UINT templateId = 0;
    SendDialogParams params = {ids, display, preset, false};
    switch (type) {
    case SENDDLG_MESSAGE:
    case SENDDLG_MESSAGE_REPLY:
    case SENDDLG_MESSAGE_FORWARD:
        templateId = IDD_MSG_SEND;
        break;
    case SENDDLG_CHAT_REQUEST:
        templateId = IDD_MSG_CHAT_REQUEST;
        params.ChatRequest = true;
        break;
    default:
        return 0;
    }
    static const HMODULE richEdit = LoadLibraryA("riched20.dll");
    (void)richEdit;
    return DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(templateId), owner, SendDialogProc,
                           reinterpret_cast<LPARAM>(&params));
}
