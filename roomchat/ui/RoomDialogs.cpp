#include "RoomDialogs.h"

#include "CaptionButtonBar.h"
#include "ChatApi.h"
#include "ChatDraw.h"
#include "ChatLook.h"
#include "ChatNick.h"
#include "ChatText.h"
#include "RoomChatIds.h"
#include "ServerRoomIds.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const int kSkinnedMax = 10;
const int kCaptionHeight = 30;
const UINT_PTR kVoteTimer = 5566;
const UINT kVoteTick = 100;
const int kNoAnswer = 4;

struct SkinnedDialog {
    HWND Window;
    CCaptionButtonBar* Bar;
    WNDPROC Previous;
};

SkinnedDialog g_skinned[kSkinnedMax];
HBITMAP g_closeBitmap;

SkinnedDialog* FindSkinned(HWND window)
{
    for (SkinnedDialog& entry : g_skinned) {
        if (entry.Window == window)
            return &entry;
    }
    return nullptr;
}

void ApplyRegion(HWND dialog)
{
    if (ChatLook_Get().DialogRegion)
        ChatLook_Get().DialogRegion(dialog);
}

void NcPaint(HWND dialog, int active)
{
    if (ChatLook_Get().DialogNcPaint)
        ChatLook_Get().DialogNcPaint(dialog, active);
}

LRESULT CALLBACK SkinnedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    SkinnedDialog* entry = FindSkinned(window);
    if (!entry)
        return DefWindowProcA(window, message, wParam, lParam);
    WNDPROC previous = entry->Previous;
    CCaptionButtonBar* bar = entry->Bar;
    switch (message) {
    case WM_SIZE:
        ApplyRegion(window);
        break;
    case WM_SETTEXT: {
        const LRESULT result = CallWindowProcA(previous, window, message, wParam, lParam);
        bar->OnSetText(window, wParam, lParam);
        NcPaint(window, -1);
        return result;
    }
    case WM_NCPAINT:
        NcPaint(window, -1);
        bar->OnNcPaint(window, wParam, lParam);
        return 1;
    case WM_NCACTIVATE:
        NcPaint(window, static_cast<int>(wParam));
        bar->OnNcActivate(window, wParam, lParam);
        return 1;
    case WM_NCHITTEST: {
        RECT rect;
        GetWindowRect(window, &rect);
        const int y = static_cast<short>(HIWORD(lParam));
        const LRESULT hit = CallWindowProcA(previous, window, message, wParam, lParam);
        if (y >= rect.top && y < rect.top + kCaptionHeight && hit == HTCLIENT)
            return HTCAPTION;
        return hit;
    }
    case WM_NCMOUSEMOVE:
        return bar->OnNcMouseMove(window, wParam, lParam);
    case WM_NCLBUTTONDOWN:
        return bar->OnNcLButtonDown(window, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
        return bar->OnNcLButtonDblClk(window, wParam, lParam);
    case WM_MOUSEMOVE:
        bar->OnMouseMove(window, wParam, lParam);
        break;
    case WM_LBUTTONUP:
        bar->OnLButtonUp(window, wParam, lParam);
        break;
    case WM_USER:
        if (wParam == 40377) {
            ShowWindow(window, SW_MINIMIZE);
            return 0;
        }
        break;
    case WM_DESTROY: {
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        delete bar;
        *entry = SkinnedDialog{};
        return CallWindowProcA(previous, window, message, wParam, lParam);
    }
    default:
        break;
    }
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

struct VoteRecord {
    const char* RequesterNick;
    const char* ExpelNick;
    const char* Reason;
};

INT_PTR CALLBACK VoteProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const VoteRecord* vote = reinterpret_cast<const VoteRecord*>(lParam);
        SYSTEMTIME now;
        GetLocalTime(&now);
        char time[64];
        snprintf(time, sizeof time, "%s:%02d-%02d-%02d %02d:%02d", Chat_LoadText(IDS_CHAT_VOTE_TIME),
                 now.wYear % 100, now.wMonth, now.wDay, now.wHour, now.wMinute);
        SetDlgItemTextA(dialog, IDC_VOTE_TIME, time);
        SetDlgItemTextA(dialog, IDC_VOTE_REQUESTER_NICK, vote->RequesterNick ? vote->RequesterNick : "");
        SetDlgItemTextA(dialog, IDC_VOTE_TARGET, vote->ExpelNick ? vote->ExpelNick : "");
        SetDlgItemTextA(dialog, IDC_VOTE_REASON, vote->Reason ? vote->Reason : "");
        SendDlgItemMessageA(dialog, IDC_VOTE_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
        SetTimer(dialog, kVoteTimer, kVoteTick, nullptr);
        SkinDialog(dialog);
        return TRUE;
    }
    case WM_TIMER:
        if (wParam == kVoteTimer) {
            const LRESULT position = SendDlgItemMessageA(dialog, IDC_VOTE_PROGRESS, PBM_GETPOS, 0, 0);
            if (position > 99) {
                KillTimer(dialog, kVoteTimer);
                EndDialog(dialog, kNoAnswer);
            } else {
                SendDlgItemMessageA(dialog, IDC_VOTE_PROGRESS, PBM_SETPOS, static_cast<WPARAM>(position + 1), 0);
            }
        }
        return TRUE;
    case WM_DRAWITEM:
        return RoomDialogs_DrawItem(lParam);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            KillTimer(dialog, kVoteTimer);
            EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 2);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

struct VoteRequestRecord {
    const std::vector<std::string>* Nicks;
    int Preselect;
    int Chosen;
    std::string Reason;
};

INT_PTR CALLBACK VoteRequestProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<VoteRequestRecord*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        record = reinterpret_cast<VoteRequestRecord*>(lParam);
        HWND list = GetDlgItem(dialog, IDC_VOTEREQ_MEMBERS);
        for (const std::string& nick : *record->Nicks)
            SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(nick.c_str()));
        SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(record->Preselect), 0);
        SkinDialog(dialog);
        return TRUE;
    }
    case WM_DRAWITEM:
        return RoomDialogs_DrawItem(lParam);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && record) {
            HWND reasonEdit = GetDlgItem(dialog, IDC_VOTEREQ_REASON);
            const int length = GetWindowTextLengthA(reasonEdit);
            if (length <= 0) {
                Room_MessageBox(dialog, IDS_CHAT_VOTE_NO_REASON, IDS_CHAT_CAPTION, MB_OK | MB_ICONEXCLAMATION);
                SetFocus(reasonEdit);
                return TRUE;
            }
            const LRESULT picked = SendDlgItemMessageA(dialog, IDC_VOTEREQ_MEMBERS, CB_GETCURSEL, 0, 0);
            if (picked == CB_ERR) {
                SetFocus(GetDlgItem(dialog, IDC_VOTEREQ_MEMBERS));
                return TRUE;
            }
            std::string reason(static_cast<size_t>(length) + 1, '\0');
            reason.resize(static_cast<size_t>(GetWindowTextA(reasonEdit, &reason[0], length + 1)));
            record->Reason.swap(reason);
            record->Chosen = static_cast<int>(picked);
            EndDialog(dialog, 1);
        } else if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 2);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

struct ResultRecord {
    int Yes;
    int No;
    const char* Nick;
    int Expelled;
};

INT_PTR CALLBACK ResultProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const ResultRecord* result = reinterpret_cast<const ResultRecord*>(lParam);
        char line[128];
        snprintf(line, sizeof line, "%s:%d", Chat_LoadText(IDS_CHAT_VOTE_YES), result->Yes);
        SetDlgItemTextA(dialog, IDC_VOTE_YES_LINE, line);
        snprintf(line, sizeof line, "%s:%d", Chat_LoadText(IDS_CHAT_VOTE_NO), result->No);
        SetDlgItemTextA(dialog, IDC_VOTE_NO_LINE, line);
        // The numbered text is a format with one %s for the nick.
        char sentence[512];
        const char* format = Chat_LoadText(result->Expelled ? IDS_CHAT_VOTE_EXPELLED : IDS_CHAT_VOTE_STAYS);
        const char* at = strstr(format, "%s");
        if (at)
            snprintf(sentence, sizeof sentence, "%.*s%s%s", static_cast<int>(at - format), format,
                     result->Nick ? result->Nick : "", at + 2);
        else
            snprintf(sentence, sizeof sentence, "%s", format);
        SetDlgItemTextA(dialog, IDC_VOTE_SENTENCE, sentence);
        SkinDialog(dialog);
        return TRUE;
    }
    case WM_DRAWITEM:
        return RoomDialogs_DrawItem(lParam);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            EndDialog(dialog, 1);
        return TRUE;
    default:
        return FALSE;
    }
}

const int kPurposeCount = 16;  // texts 6280-6295
// Where the owner puts its picker: {0, 0, the control's client rectangle,
// margins 6 across and 7 down}.
const LONG_PTR kPickerMargins = 0x60007;

struct NickRecord {
    NickQuestion* Question;
    LONG_PTR Picker;
};

void FillPurposes(HWND dialog, const std::string& current)
{
    HWND list = GetDlgItem(dialog, IDC_NICK_PURPOSE);
    if (!list)
        return;
    LRESULT chosen = 0;
    for (int i = 0; i < kPurposeCount; ++i) {
        const char* purpose = Chat_LoadText(IDS_SROOM_DEFAULT_PURPOSE + i);
        const LRESULT index = SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(purpose));
        if (current == purpose)
            chosen = index;
    }
    SendMessageA(list, CB_SETCURSEL, chosen, 0);
}

std::string ChosenPurpose(HWND dialog)
{
    HWND list = GetDlgItem(dialog, IDC_NICK_PURPOSE);
    const LRESULT index = list ? SendMessageA(list, CB_GETCURSEL, 0, 0) : CB_ERR;
    char text[256] = "";
    if (index == CB_ERR || SendMessageA(list, CB_GETLBTEXTLEN, index, 0) >= static_cast<LRESULT>(sizeof text))
        return Chat_LoadText(IDS_SROOM_DEFAULT_PURPOSE);
    SendMessageA(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

// The owner's picker in control 6212: false when the owner made one but
// could not place it (it then lets the picker go itself).
bool StartPicker(HWND dialog, NickRecord* record)
{
    const NickQuestion& question = *record->Question;
    HWND area = GetDlgItem(dialog, IDC_NICK_AVATAR);
    if (!area || !question.Notify)
        return true;
    LONG_PTR ask[4] = {reinterpret_cast<LONG_PTR>(area), 0, reinterpret_cast<LONG_PTR>(question.ServiceId.c_str()),
                       question.Avatar};
    if (!question.Notify(CHATNOTIFY_AVATAR, reinterpret_cast<LPARAM>(ask)) || !ask[3])
        return true;
    RECT client{};
    GetClientRect(area, &client);
    LONG_PTR place[4] = {0, 0, reinterpret_cast<LONG_PTR>(&client), kPickerMargins};
    LONG_PTR put[4] = {reinterpret_cast<LONG_PTR>(area), 0, ask[3], reinterpret_cast<LONG_PTR>(place)};
    if (!question.Notify(CHATNOTIFY_AVATARPLACE, reinterpret_cast<LPARAM>(put)))
        return false;
    record->Picker = ask[3];
    return true;
}

INT_PTR CALLBACK NickProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    NickRecord* record = reinterpret_cast<NickRecord*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        record = reinterpret_cast<NickRecord*>(lParam);
        SendDlgItemMessageA(dialog, IDC_NICK_EDIT, EM_LIMITTEXT, 30, 0);
        SetDlgItemTextA(dialog, IDC_NICK_EDIT, record->Question->Nick.c_str());
        if (record->Question->OnServer) {
            FillPurposes(dialog, record->Question->Purpose);
            if (!StartPicker(dialog, record)) {
                EndDialog(dialog, 0);
                return TRUE;
            }
        }
        SkinDialog(dialog);
        return TRUE;
    case WM_DRAWITEM:
        return RoomDialogs_DrawItem(lParam);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && record) {
            char typed[256] = "";
            GetDlgItemTextA(dialog, IDC_NICK_EDIT, typed, sizeof typed);
            std::string nick;
            const NickCheck check = ChatNick_Check(typed, &nick);
            if (check != kNickGood) {
                Room_MessageBox(dialog, check == kNickLength ? IDS_CHAT_NICK_LENGTH : IDS_CHAT_NICK_SPACE,
                                IDS_CHAT_CAPTION, MB_OK | MB_ICONINFORMATION);
                SetFocus(GetDlgItem(dialog, IDC_NICK_EDIT));
                return TRUE;
            }
            NickQuestion& question = *record->Question;
            question.Nick = nick;
            if (question.OnServer && !question.Kv)
                question.Purpose = ChosenPurpose(dialog);
            if (record->Picker) {
                const LRESULT avatar = question.Notify(CHATNOTIFY_AVATARSEL, record->Picker);
                if (avatar >= 0)
                    question.Avatar = static_cast<int>(avatar);
            }
            EndDialog(dialog, 1);
        } else if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 2);
        }
        return TRUE;
    case WM_DESTROY:
        // Also when the user cancels: the owner's picker lives only as long
        // as the dialog that shows it.
        if (record && record->Picker)
            record->Question->Notify(CHATNOTIFY_AVATARFREE, record->Picker);
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

int RoomDialogs_AskNick(HWND room, NickQuestion* question)
{
    if (!question)
        return 0;
    const int dialog = !question->OnServer ? IDD_CHAT_NICK : question->Kv ? IDD_CHAT_NICK_KV : IDD_CHAT_NICK_SERVER;
    NickRecord record = {question, 0};
    const INT_PTR result = DialogBoxParamA(ChatLook_Language(), MAKEINTRESOURCEA(dialog), room, NickProc,
                                           reinterpret_cast<LPARAM>(&record));
    return result == 1 || result == 2 ? static_cast<int>(result) : 0;
}

namespace {

struct PasswordRecord {
    const PasswordSender* Send;
    int TimeoutMs;
    HWND* Open;
};

const UINT_PTR kPasswordTimer = 1;

void WaitForAnswer(HWND dialog, bool waiting, int timeoutMs)
{
    EnableWindow(dialog, waiting ? FALSE : TRUE);
    if (waiting)
        SetTimer(dialog, kPasswordTimer, static_cast<UINT>(timeoutMs), nullptr);
    else
        KillTimer(dialog, kPasswordTimer);
}

INT_PTR CALLBACK PasswordProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<PasswordRecord*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        record = reinterpret_cast<PasswordRecord*>(lParam);
        *record->Open = dialog;
        SendDlgItemMessageA(dialog, IDC_SROOM_PASSWORD_EDIT, EM_LIMITTEXT, 8, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && record) {
            char typed[16] = "";
            GetDlgItemTextA(dialog, IDC_SROOM_PASSWORD_EDIT, typed, sizeof typed);
            std::string password = typed;
            SecureZeroMemory(typed, sizeof typed);
            if (!password.empty() && (*record->Send)(password))
                WaitForAnswer(dialog, true, record->TimeoutMs);
            std::fill(password.begin(), password.end(), '\0');
        } else if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, kPasswordCancelled);
        }
        return TRUE;
    case WM_TIMER:
        if (wParam != kPasswordTimer)
            return FALSE;
        KillTimer(dialog, kPasswordTimer);
        EndDialog(dialog, kPasswordTimedOut);
        return TRUE;
    case kPasswordAnswerMessage:
        if (lParam == kPasswordRefused) {
            WaitForAnswer(dialog, false, 0);
            Room_MessageBox(dialog, IDS_SROOM_WRONG_PASSWORD, IDS_CHAT_CAPTION, MB_OK | MB_ICONINFORMATION);
            SetDlgItemTextA(dialog, IDC_SROOM_PASSWORD_EDIT, "");
            SetFocus(GetDlgItem(dialog, IDC_SROOM_PASSWORD_EDIT));
        } else {
            KillTimer(dialog, kPasswordTimer);
            EndDialog(dialog, lParam == kPasswordRight ? kPasswordAccepted : kPasswordCancelled);
        }
        return TRUE;
    case WM_DESTROY:
        if (record)
            *record->Open = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

int RoomDialogs_AskPassword(HWND room, const PasswordSender& send, int timeoutMs, HWND* open)
{
    PasswordRecord record = {&send, timeoutMs, open};
    const INT_PTR result = DialogBoxParamA(ChatLook_Language(), MAKEINTRESOURCEA(IDD_SROOM_PASSWORD), room,
                                           PasswordProc, reinterpret_cast<LPARAM>(&record));
    *open = nullptr;
    return result == kPasswordAccepted || result == kPasswordTimedOut ? static_cast<int>(result)
                                                                       : kPasswordCancelled;
}

bool SkinDialog(HWND dialog)
{
    SetWindowLongPtrA(dialog, GWL_STYLE, GetWindowLongPtrA(dialog, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_SYSMENU));
    SkinnedDialog* entry = FindSkinned(nullptr);
    if (!entry)
        return false;
    CCaptionButtonBar* bar = new CCaptionButtonBar(dialog, 1);
    const ChatLook& look = ChatLook_Get();
    if (!g_closeBitmap && look.LoadBitmap)
        g_closeBitmap = look.LoadBitmap(IDB_CHAT_DIALOG_CLOSE);
    // The bar owns the bitmaps it is given: it gets a copy of the shared one.
    HBITMAP face = g_closeBitmap ? static_cast<HBITMAP>(CopyImage(g_closeBitmap, IMAGE_BITMAP, 0, 0, 0)) : nullptr;
    bar->SetButton(0, 0, 0, dialog, WM_COMMAND, IDCANCEL, IDCANCEL, face, nullptr,
                   Chat_LoadText(IDS_CHAT_CLOSE_TIP), nullptr);
    entry->Window = dialog;
    entry->Bar = bar;
    entry->Previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SkinnedProc)));
    ApplyRegion(dialog);
    return true;
}

int SkinDialog_Count(void)
{
    int count = 0;
    for (const SkinnedDialog& entry : g_skinned)
        count += entry.Window != nullptr;
    return count;
}

bool RoomDialogs_DrawItem(LPARAM lParam)
{
    const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (!item || item->CtlType != ODT_BUTTON)
        return false;
    Chat_DrawPushButton(item);
    return true;
}

int RoomDialogs_AskVote(HWND room, const char* requesterNick, const char* expelNick, const char* reason)
{
    VoteRecord vote = {requesterNick, expelNick, reason};
    const INT_PTR result = DialogBoxParamA(ChatLook_Language(), MAKEINTRESOURCEA(IDD_CHAT_VOTE), room, VoteProc,
                                           reinterpret_cast<LPARAM>(&vote));
    return result == 1 ? 1 : (result == 2 ? 2 : kNoAnswer);
}

bool RoomDialogs_AskVoteRequest(HWND room, const std::vector<std::string>& nicks, int preselect, int* chosen,
                                std::string* reason)
{
    VoteRequestRecord record = {&nicks, preselect, -1, {}};
    const INT_PTR result = DialogBoxParamA(ChatLook_Language(), MAKEINTRESOURCEA(IDD_CHAT_VOTE_REQUEST), room,
                                           VoteRequestProc, reinterpret_cast<LPARAM>(&record));
    if (result != 1)
        return false;
    *chosen = record.Chosen;
    reason->swap(record.Reason);
    return true;
}

void RoomDialogs_ShowVoteResult(HWND room, int yesCount, int noCount, const char* nick, int expelled)
{
    ResultRecord result = {yesCount, noCount, nick, expelled};
    DialogBoxParamA(ChatLook_Language(), MAKEINTRESOURCEA(IDD_CHAT_VOTE_RESULT), room, ResultProc,
                    reinterpret_cast<LPARAM>(&result));
}
