#include <winsock2.h>

#include "ConversationWindow.h"

#include "ChatLine.h"

#include "FontRow.h"
#include "InputEdit.h"
#include "MacroKeys.h"
#include "MsgConvIds.h"
#include "MsgHistory.h"
#include "MsgCoreLink.h"
#include "MsgDispatch.h"
#include "MessageIds.h"
#include "MsgWindow.h"
#include "RecordKinds.h"
#include "SendDialog.h"
#include "SendLoop.h"
#include "MsgText.h"
#include "SpamReport.h"
#include "WindowRegistry.h"

#include "Contact.h"
#include "LayoutManager.h"
#include "MainState.h"
#include "OptionStore.h"
#include "Session.h"
#include "ResString.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "TreeOpeners.h"
#include "rdflib.h"

#include <richedit.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int kTextMax = 2048;

// A selection forwarded or reported is limited by its characters, of which
// a Korean text takes two bytes each.
bool IsTooLongToPass(const std::string& selection)
{
    return MsgText_CountChars(selection.c_str()) >= static_cast<size_t>(kTextMax);
}

struct OpenParams {
    RDF_Resource Record;
    int Sent;
    int Open;
    int Minimized;
    const char* BuddyId;
};

std::string Caption()
{
    return Util_GetResString(182, 1);
}

// One window's state, kept in its user data.
class CMsgWndState : public IMsgSendHost {
public:
    explicit CMsgWndState(HWND window)
        : m_Window(window), m_Row(window, &m_Style, IDC_MSG_INPUT), m_Layout("MsgHistory"),
          m_History(GetDlgItem(window, IDC_MSG_HISTORY)), m_Loop(window, this)
    {
        m_Style.Load();
        m_Style.Enabled = 1;
    }

    void Init(const OpenParams& params);
    void Destroy();
    bool OnCommand(WPARAM wParam, LPARAM lParam);
    bool OnNotify(const NMHDR* header);
    bool OnDrawItem(const DRAWITEMSTRUCT* item) { return m_Row.OnDrawItem(item); }
    void OnTimer();
    CLayoutManager& Layout() { return m_Layout; }
    void OnSized();
    void OnMoved() { m_Row.DockPanels(); }

    int SendTo(const char* id, int online, const char* url, int networkId) override;
    bool ConfirmOnPhone(const char* name) override;
    void SendFinished(int failures) override;

    int SendThroughChat(const char* peerId, const char* peerNick, const char* servId, const char* catId,
                        RDF_Resource* echo);

private:
    bool SendInChatChannel();
    void SetChatChannel(const CMsgChatChannel* channel);
    void Send();
    void SetInputBusy(bool busy);
    void Raise(bool focusInput);
    std::string InputText() const;

    HWND m_Window;
    MsgFontStyle m_Style;
    CMsgFontRow m_Row;
    CLayoutManager m_Layout;
    CMsgHistory m_History;
    CMsgSendLoop m_Loop;
    // The text of the send under way, abbreviations expanded.
    std::string m_SendText;
    std::string m_BuddyId;
    std::string m_NickName;
    std::string m_OwnNickName;
    // Set while the conversation runs through a chat channel.
    bool m_ChatChannel = false;
    std::string m_ChatServId;
    std::string m_ChatCatId;
};

std::string CMsgWndState::InputText() const
{
    return MsgInput_GetText(GetDlgItem(m_Window, IDC_MSG_INPUT));
}

void CMsgWndState::Init(const OpenParams& params)
{
    Look_SkinFrameWindow(m_Window);
    HWND input = GetDlgItem(m_Window, IDC_MSG_INPUT);
    HWND history = GetDlgItem(m_Window, IDC_MSG_HISTORY);
    SendMessageA(input, EM_EXLIMITTEXT, 0, kTextMax);
    m_Row.ApplyToInput(false);
    MsgInput_Subclass(input);
    SendMessageA(history, EM_SETEVENTMASK, 0, SendMessageA(history, EM_GETEVENTMASK, 0, 0) | ENM_LINK);
    MsgHist_Subclass(history);

    m_BuddyId = params.BuddyId && *params.BuddyId ? params.BuddyId : Msg_GetPeerId(params.Record, params.Sent != 0);
    MsgWnd_RegisterWindow(m_BuddyId.c_str(), m_Window);
    if (params.Record) {
        const char* nick = RDF_GetProperty(params.Record, params.Sent ? "ToNickName" : "NickName");
        m_NickName = nick ? nick : "";
    }
    if (m_NickName.empty())
        if (CContact* contact = Contact_FindById(m_BuddyId.c_str()))
            m_NickName = contact->GetNickName(0) ? contact->GetNickName(0) : "";

    // The font row in the gap between the history and the text box.
    RECT historyRect, inputRect;
    GetWindowRect(history, &historyRect);
    GetWindowRect(input, &inputRect);
    MapWindowPoints(nullptr, m_Window, reinterpret_cast<POINT*>(&historyRect), 2);
    MapWindowPoints(nullptr, m_Window, reinterpret_cast<POINT*>(&inputRect), 2);
    m_Row.Place(inputRect.left, historyRect.bottom + (inputRect.top - historyRect.bottom - kFontRowHeight) / 2);

    char title[512];
    snprintf(title, sizeof title, Util_GetResString(IDS_MSG_CONV_TITLE, 1), m_NickName.c_str(), m_BuddyId.c_str());
    SetWindowTextA(m_Window, title);
    PostMessageA(m_Window, WM_COMMAND, kMsgWndScrollEnd, 0);

    const int minWidth = (Config_IsVrelEdition() ? 447 : 378) - (m_Row.GetEmoticonCount() > 0 ? 0 : 70);
    m_Layout.Init(m_Window, minWidth, 272, 0, 17);
    // The history takes what the window grows by; the row, the text box and
    // the buttons keep their height at the bottom.
    m_Layout.AddItem(IDC_MSG_HISTORY, LAYOUT_STRETCH_X | LAYOUT_STRETCH_Y, -1);
    m_Layout.AddItem(IDC_MSG_SPLITTER, LAYOUT_MOVE_Y | LAYOUT_STRETCH_X, -1);
    for (int id : {IDC_MSG_FACE, IDC_MSG_BOLD, IDC_MSG_ITALIC, IDC_MSG_SIZE, IDC_MSG_COLOUR, IDC_MSG_MACRO_PANEL,
                   IDC_MSG_IMAGE_PANEL, IDC_MSG_EMOTICON, IDC_MSG_MANAGER, IDC_MSG_USER_MENU, IDC_MSG_TALK_MENU})
        m_Layout.AddItem(id, LAYOUT_MOVE_Y, -1);
    m_Layout.AddItem(IDC_MSG_INPUT, LAYOUT_MOVE_Y | LAYOUT_STRETCH_X, -1);
    m_Layout.AddItem(IDOK, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
    m_Layout.AddItem(IDCANCEL, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
    m_Layout.RestorePosition(1);

    const MSGCORELINK& link = MsgCore_Get();
    m_History.LoadBuddyHistory(params.Record, m_BuddyId.c_str(), link.ReceivedContainer(), link.SentContainer());

    if (params.Minimized) {
        ShowWindow(m_Window, SW_SHOWMINNOACTIVE);
        SetTimer(m_Window, kMsgWndFlashTimer, 1000, nullptr);
    } else {
        ShowWindow(m_Window, SW_SHOW);
        link.ClearNewMessageFlash();
        SetFocus(input);
    }
}

void CMsgWndState::Destroy()
{
    KillTimer(m_Window, kMsgWndFlashTimer);
    m_Layout.SavePosition();
    m_Style.Save();
    m_History.FreeLinks();
    MsgWnd_RegisterWindow(m_BuddyId.c_str(), nullptr);
}

void CMsgWndState::Raise(bool focusInput)
{
    ShowWindow(m_Window, IsIconic(m_Window) ? SW_RESTORE : SW_SHOWNORMAL);
    // Topmost and back raises the window without keeping it on top.
    SetWindowPos(m_Window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(m_Window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Opt_ApplyTopWindow();
    if (focusInput)
        SetFocus(GetDlgItem(m_Window, IDC_MSG_INPUT));
}

void CMsgWndState::SetInputBusy(bool busy)
{
    EnableWindow(GetDlgItem(m_Window, IDOK), busy ? FALSE : TRUE);
    SendMessageA(GetDlgItem(m_Window, IDC_MSG_INPUT), EM_SETREADONLY, busy ? TRUE : FALSE, 0);
    if (!busy)
        m_Row.ApplyToInput(true);
}

void CMsgWndState::Send()
{
    if (m_Loop.IsSending())
        return;
    if (InputText().empty()) {
        MessageBoxA(m_Window, Util_GetResString(IDS_MSG_NO_TEXT, 1), Caption().c_str(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Expanded once for every recipient alike; what goes out is what the
    // box shows, the expansion cut at the box's limit.
    Msg_ExpandAbbreviations(GetDlgItem(m_Window, IDC_MSG_INPUT));
    m_SendText = InputText();
    SetInputBusy(true);
    if (m_ChatChannel && SendInChatChannel())
        return;
    switch (m_Loop.Start(m_BuddyId.c_str())) {
    case SEND_STARTED:
        return;
    case SEND_NO_RECIPIENT:
        MessageBoxA(m_Window, Util_GetResString(IDS_MSG_NO_RECIPIENT, 1), Caption().c_str(), MB_OK);
        break;
    case SEND_NO_VALID:
        MessageBoxA(m_Window, Util_GetResString(IDS_MSG_NO_VALID, 1), Caption().c_str(), MB_OK);
        break;
    default:
        break;
    }
    SetInputBusy(false);
}

// The line goes through the channel; when the library cannot take it, the
// ordinary send follows. Its echo comes back through the sent list, like
// every sent line.
bool CMsgWndState::SendInChatChannel()
{
    if (SendThroughChat(m_BuddyId.c_str(), m_NickName.c_str(), m_ChatServId.c_str(), m_ChatCatId.c_str(), nullptr) < 0)
        return false;
    SetWindowTextA(GetDlgItem(m_Window, IDC_MSG_INPUT), "");
    SetInputBusy(false);
    return true;
}

int CMsgWndState::SendThroughChat(const char* peerId, const char* peerNick, const char* servId, const char* catId,
                                  RDF_Resource* echo)
{
    if (echo)
        *echo = nullptr;
    const std::string text = InputText();
    if (text.empty()) {
        MessageBoxA(m_Window, Util_GetResString(IDS_MSG_NO_TEXT, 1), Caption().c_str(), MB_OK);
        return -1;
    }
    const std::string ownNick = m_OwnNickName.empty() ? g_Session.GetNickName() : m_OwnNickName;
    _CHAT_MESSAGE memo = {2, ownNick.c_str(), servId, catId, peerId, peerNick, m_Style.Face, m_Style.Size,
                          m_Style.Effects, m_Style.Color, text.c_str()};
    return Msg_SendChatLine(&memo, echo);
}

void CMsgWndState::SetChatChannel(const CMsgChatChannel* channel)
{
    if (!channel) {
        m_ChatChannel = false;
        return;
    }
    if (channel->ServId && *channel->ServId && channel->CatId && *channel->CatId) {
        m_ChatServId = channel->ServId;
        m_ChatCatId = channel->CatId;
        m_ChatChannel = true;
    }
    if (channel->NickName && *channel->NickName) {
        m_NickName = channel->NickName;
        m_OwnNickName = channel->OwnNickName ? channel->OwnNickName : "";
    }
    char title[512];
    snprintf(title, sizeof title, Util_GetResString(IDS_MSG_CHAT_TITLE, 1), m_NickName.c_str());
    SetWindowTextA(m_Window, title);
}

int CMsgWndState::SendTo(const char* id, int online, const char* url, int networkId)
{
    const std::string font = Msg_GetFontAttrText(m_Style);
    return MsgCore_Get().SendMessage(m_Window, id, online, url, networkId, Util_GetResString(IDS_MSGTYPE_MESSAGE, 0),
                                     m_SendText.c_str(), "", 0, font.c_str());
}

bool CMsgWndState::ConfirmOnPhone(const char* name)
{
    char text[1024];
    snprintf(text, sizeof text, Util_GetResString(IDS_MSG_ON_PHONE, 1), name);
    return MessageBoxA(m_Window, text, Caption().c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CMsgWndState::SendFinished(int failures)
{
    // Send comes back after every outcome; the text stays when it missed.
    if (!failures)
        SetWindowTextA(GetDlgItem(m_Window, IDC_MSG_INPUT), "");
    SetInputBusy(false);
    if (failures) {
        char text[1024];
        snprintf(text, sizeof text, Util_GetResString(IDS_MSG_FAILED_TO, 1), m_Loop.FailedNames(", ").c_str());
        MessageBoxA(m_Window, text, Caption().c_str(), MB_OK | MB_ICONWARNING);
    }
}

bool CMsgWndState::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int command = LOWORD(wParam);
    switch (command) {
    case IDOK:
        Send();
        return true;
    case IDCANCEL:
        DestroyWindow(m_Window);
        return true;
    case kMsgWndShowReceived:
        if (lParam)
            m_History.ShowRecord(reinterpret_cast<RDF_Resource>(lParam), nullptr, false, false);
        if (IsIconic(m_Window) && lParam) {
            SetTimer(m_Window, kMsgWndFlashTimer, 1000, nullptr);
        } else {
            Raise(false);
        }
        return true;
    case kMsgWndShowSent:
        if (lParam)
            m_History.ShowRecord(reinterpret_cast<RDF_Resource>(lParam), nullptr, true, false);
        return true;
    case kMsgWndScrollEnd:
        m_History.AddChunk("\n", 0, CHUNK_PLAIN, false, nullptr);
        return true;
    case kMsgWndNotice:
        if (lParam)
            m_History.AddNotice(reinterpret_cast<const char*>(lParam));
        return true;
    case kMsgWndChatChannel:
        SetChatChannel(reinterpret_cast<const CMsgChatChannel*>(lParam));
        return true;
    case IDC_MSG_MANAGER:
        SetFocus(GetDlgItem(m_Window, IDC_MSG_INPUT));
        PostMessageA(Main_GetWindow(), WM_COMMAND, IDC_MSG_MANAGER, 0);
        return true;
    case IDC_MSG_USER_MENU:
        // Position 6, the spam report, wants a selection and a report URL.
        Tree_ShowUserMenu(m_Window, IDC_MSG_USER_MENU, m_BuddyId.c_str(), 5,
                          m_History.GetSelectedText().empty() || !Msg_IsSpamReportEnabled() ? 0x40u : 0u);
        SetFocus(GetDlgItem(m_Window, IDC_MSG_INPUT));
        return true;
    case IDC_MSG_TALK_MENU:
        Tree_ShowUserTalkMenu(m_Window, IDC_MSG_TALK_MENU, m_BuddyId.c_str(), 1,
                              m_History.GetSelectedText().empty() ? 1u : 0u, 0);
        SetFocus(GetDlgItem(m_Window, IDC_MSG_INPUT));
        return true;
    case IDM_MSG_FORWARD: {
        const std::string selection = m_History.GetSelectedText();
        if (IsTooLongToPass(selection)) {
            MessageBoxA(m_Window, Util_GetResString(IDS_MSG_SELECTION_LONG, 1), Caption().c_str(), MB_OK);
            return true;
        }
        Msg_OpenSendDialog(m_Window, nullptr, nullptr, SENDDLG_MESSAGE_FORWARD, selection.c_str());
        return true;
    }
    case IDM_MSG_SPAM_REPORT: {
        const std::string selection = m_History.GetSelectedText();
        if (selection.empty())
            return true;
        if (IsTooLongToPass(selection)) {
            MessageBoxA(Main_GetWindow(), Util_GetResString(IDS_MSG_SELECTION_LONG, 1), Caption().c_str(), MB_OK);
            return true;
        }
        std::string name;
        if (CContact* contact = Contact_FindById(m_BuddyId.c_str()))
            name = contact->GetNickName(0) ? contact->GetNickName(0) : "";
        if (name.empty())
            name = m_NickName.empty() ? m_BuddyId : m_NickName;
        Msg_ReportSpamMessage(GetResourceHandle(), m_Window, m_BuddyId.c_str(), name.c_str(), selection.c_str(),
                              SPAM_MESSAGE);
        return true;
    }
    case kMsgSendEnded:
        m_Loop.OnSendEnded(lParam);
        return true;
    case kMsgStatusReply:
        m_Loop.OnStatusReply(reinterpret_cast<RDF_Resource>(lParam));
        return true;
    default:
        break;
    }
    if (m_Row.OnCommand(wParam))
        return true;
    if (lParam == 0 && HIWORD(wParam) == 0 && command >= 40000) {
        Tree_RunUserCommand(m_Window, command, m_BuddyId.c_str(), nullptr, 0);
        return true;
    }
    return false;
}

bool CMsgWndState::OnNotify(const NMHDR* header)
{
    if (header->idFrom != IDC_MSG_HISTORY || header->code != EN_LINK)
        return false;
    const auto* link = reinterpret_cast<const ENLINK*>(header);
    if (link->msg == WM_SETCURSOR) {
        if (HCURSOR hand = Main_GetHandCursor()) {
            SetCursor(hand);
            SetWindowLongPtrA(m_Window, DWLP_MSGRESULT, 1);
            return true;
        }
        return false;
    }
    if (link->msg == WM_LBUTTONDOWN) {
        SendMessageA(header->hwndFrom, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&link->chrg));
        m_History.FollowLink(link->chrg.cpMin, link->chrg.cpMax, m_BuddyId.c_str(), m_Window);
        SetWindowLongPtrA(m_Window, DWLP_MSGRESULT, 1);
        return true;
    }
    if (link->msg == WM_LBUTTONUP) {
        SetWindowLongPtrA(m_Window, DWLP_MSGRESULT, 1);
        return true;
    }
    return false;
}

void CMsgWndState::OnTimer()
{
    if (IsIconic(m_Window)) {
        FlashWindow(m_Window, TRUE);
        return;
    }
    KillTimer(m_Window, kMsgWndFlashTimer);
    FlashWindow(m_Window, FALSE);
    MsgCore_Get().ClearNewMessageFlash();
}

void CMsgWndState::OnSized()
{
    m_History.ScrollToEnd();
    HWND input = GetDlgItem(m_Window, IDC_MSG_INPUT);
    InvalidateRect(input, nullptr, TRUE);
    m_Row.DockPanels();
}

INT_PTR CALLBACK ConversationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* state = reinterpret_cast<CMsgWndState*>(GetWindowLongPtrA(window, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        state = new CMsgWndState(window);
        SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
        state->Init(*reinterpret_cast<const OpenParams*>(lParam));
        return FALSE;
    case WM_COMMAND:
        if (state && state->OnCommand(wParam, lParam))
            return TRUE;
        break;
    case WM_NOTIFY:
        if (state && state->OnNotify(reinterpret_cast<const NMHDR*>(lParam)))
            return TRUE;
        break;
    case WM_DRAWITEM:
        if (state && state->OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
            return TRUE;
        break;
    case WM_TIMER:
        if (state && wParam == kMsgWndFlashTimer) {
            state->OnTimer();
            return TRUE;
        }
        break;
    case WM_SIZING:
        if (state)
            state->Layout().OnSizing(static_cast<int>(wParam), reinterpret_cast<RECT*>(lParam));
        return TRUE;
    case WM_SIZE:
        if (state && wParam != SIZE_MINIMIZED) {
            state->Layout().OnSize(LOWORD(lParam), HIWORD(lParam));
            state->OnSized();
        }
        return TRUE;
    case WM_MOVE:
        if (state)
            state->OnMoved();
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return TRUE;
    case WM_DESTROY:
        if (state) {
            state->Destroy();
            delete state;
            SetWindowLongPtrA(window, DWLP_USER, 0);
        }
        return FALSE;
    default:
        break;
    }
    return Look_DefDlgProc(window, message, wParam, lParam);
}

HWND CreateConversation(const OpenParams& params)
{
    static const HMODULE richEdit = LoadLibraryA("riched20.dll");
    (void)richEdit;
    return CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_MSG_CONVERSATION), Main_GetOwnerDialog(),
                              ConversationProc, reinterpret_cast<LPARAM>(&params));
}

}  // namespace

HWND MsgWnd_OpenForBuddy(const char* buddyId)
{
    if (!buddyId || !*buddyId)
        return nullptr;
    HWND window = MsgWnd_FindWindow(buddyId);
    if (window && IsWindow(window)) {
        ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOWNORMAL);
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        Opt_ApplyTopWindow();
        return window;
    }
    const OpenParams params = {nullptr, 1, 1, 0, buddyId};
    return CreateConversation(params);
}

HWND MsgWnd_OpenForRecord(RDF_Resource record, int sent, int open, int minimized)
{
    if (!record)
        return nullptr;
    if (!open && Msg_GetKind(record) == MSGKIND_OTHER)
        return nullptr;
    const char* buddyId = Msg_GetPeerId(record, sent != 0);
    if (!*buddyId)
        return nullptr;
    HWND window = MsgWnd_FindWindow(buddyId);
    if (window && IsWindow(window)) {
        if (!sent)
            MsgCore_Get().ClearNewMessageFlash();
        PostMessageA(window, WM_COMMAND, sent ? kMsgWndShowSent : kMsgWndShowReceived,
                     open ? 0 : reinterpret_cast<LPARAM>(record));
        return window;
    }
    if (open && Msg_IsUserMessage(record)) {
        const OpenParams params = {record, sent, open, minimized, nullptr};
        return CreateConversation(params);
    }
    return nullptr;
}

int Msg_SendThroughChat(HWND window, const char* peerId, const char* peerNick, const char* servId,
                        const char* catId, RDF_Resource* echo)
{
    auto* state = window ? reinterpret_cast<CMsgWndState*>(GetWindowLongPtrA(window, DWLP_USER)) : nullptr;
    if (echo)
        *echo = nullptr;
    return state ? state->SendThroughChat(peerId, peerNick, servId, catId, echo) : -1;
}

void Msg_ShowChatMemo(const _CHAT_MESSAGE* memo)
{
    if (!memo || !memo->UserId || !*memo->UserId)
        return;
    if (memo->Kind == 3 || memo->Kind == 4) {
        HWND window = MsgWnd_FindWindow(memo->UserId);
        if (!window || !IsWindow(window))
            return;
        SendMessageA(window, WM_COMMAND, kMsgWndChatChannel, 0);
        const std::string notice = Util_GetResString(memo->Kind == 3 ? IDS_MSG_CHAT_ENDED : IDS_MSG_CHAT_GONE, 1);
        SendMessageA(window, WM_COMMAND, kMsgWndNotice, reinterpret_cast<LPARAM>(notice.c_str()));
        return;
    }
    RDF_Resource record = Msg_RecordFromChatMemo(memo);
    // A memo the dispatch drops (a blocked sender) opens nothing.
    if (!record || !Msg_DispatchIncoming(MsgMgr_GetWindow(), record, 1, 0, nullptr))
        return;
    HWND window = MsgWnd_OpenForRecord(record, 0, 1, 1);
    if (!window)
        return;
    const CMsgChatChannel channel = {memo->ServId, memo->CatId, memo->Nick, memo->OwnNick};
    SendMessageA(window, WM_COMMAND, kMsgWndChatChannel, reinterpret_cast<LPARAM>(&channel));
}
