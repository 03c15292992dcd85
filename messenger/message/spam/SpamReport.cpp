#include "SpamReport.h"

#include "MainState.h"
#include "MsgSpamIds.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "UrlOpener.h"

#include <richedit.h>

#include <cstdio>
#include <ctime>

namespace {

// The report request's completion: lParam the reply, 0 when it failed.
const int kSpamPosted = 50000;

struct SpamDialog {
    const SpamReportInfo* Info;
    bool Posting = false;
};

std::string ItemText(HWND list, int item)
{
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, item, 0);
    if (length == LB_ERR)
        return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(length));
    return text;
}

// Moves the selected entry, its text and the index of its user, between
// the two lists.
void MoveSelected(HWND dialog, int fromId, int toId)
{
    HWND from = GetDlgItem(dialog, fromId);
    const LRESULT item = SendMessageA(from, LB_GETCURSEL, 0, 0);
    if (item == LB_ERR)
        return;
    const std::string text = ItemText(from, static_cast<int>(item));
    const LRESULT user = SendMessageA(from, LB_GETITEMDATA, item, 0);
    SendMessageA(from, LB_DELETESTRING, item, 0);
    HWND to = GetDlgItem(dialog, toId);
    const LRESULT added = SendMessageA(to, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(to, LB_SETITEMDATA, added, user);
}

void AddUser(HWND list, const SpamUser& user, size_t index)
{
    const LRESULT item = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(user.NickName.c_str()));
    SendMessageA(list, LB_SETITEMDATA, item, static_cast<LPARAM>(index));
}

void ShowNotice(HWND dialog)
{
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_LINK;
    lstrcpynA(format.szFaceName, Util_GetResString(IDS_SPAM_FACE, 0), LF_FACESIZE);
    format.yHeight = 9 * 20;
    HWND notice = GetDlgItem(dialog, IDC_SPAM_NOTICE);
    SendMessageA(notice, EM_SETEVENTMASK, 0, ENM_LINK);
    const struct {
        UINT text;
        bool link;
    } runs[] = {{IDS_SPAM_NOTICE_BEFORE, false}, {IDS_SPAM_NOTICE_LINK, true}, {IDS_SPAM_NOTICE_AFTER, false}};
    for (const auto& run : runs) {
        SendMessageA(notice, EM_SETSEL, -1, -1);
        format.dwEffects = run.link ? CFE_LINK : 0;
        SendMessageA(notice, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        SendMessageA(notice, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Util_GetResString(run.text, 1)));
    }
    format.dwMask = CFM_FACE | CFM_SIZE;
    SendDlgItemMessageA(dialog, IDC_SPAM_CONTENT, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

void Init(HWND dialog, SpamDialog* state)
{
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    Look_SkinDialog(dialog);
    const SpamReportInfo& info = *state->Info;
    if (info.Users.size() == 1) {
        // One user from a message: already reported, nothing to choose.
        AddUser(GetDlgItem(dialog, IDC_SPAM_REPORTED), info.Users[0], 0);
        for (int id = IDC_SPAM_CANDIDATES; id <= IDC_SPAM_UNREPORT; ++id)
            EnableWindow(GetDlgItem(dialog, id), FALSE);
    } else {
        for (size_t i = 0; i < info.Users.size(); ++i)
            AddUser(GetDlgItem(dialog, IDC_SPAM_CANDIDATES), info.Users[i], i);
    }
    ShowNotice(dialog);
    SetDlgItemTextA(dialog, IDC_SPAM_CONTENT, info.Content.c_str());
    char reporter[512];
    snprintf(reporter, sizeof reporter, Util_GetResString(IDS_SPAM_REPORTER, 1), g_Session.GetFullId());
    SetDlgItemTextA(dialog, IDC_SPAM_REPORTER, reporter);
    const time_t now = time(nullptr);
    const struct tm* local = localtime(&now);
    char stamp[64] = "";
    if (local)
        snprintf(stamp, sizeof stamp, "%d/%d/%d %d:%d", local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
                 local->tm_hour, local->tm_min);
    SetDlgItemTextA(dialog, IDC_SPAM_TIME, stamp);
    SendDlgItemMessageA(dialog, IDC_SPAM_REASON, EM_LIMITTEXT, 1000, 0);
}

void Refuse(UINT text)
{
    const std::string caption = Util_GetResString(IDS_SPAM_CAPTION, 1);
    MessageBoxA(Main_GetWindow(), Util_GetResString(text, 1), caption.c_str(), MB_OK | MB_ICONINFORMATION);
}

void Report(HWND dialog, SpamDialog* state)
{
    if (state->Posting)
        return;
    HWND reported = GetDlgItem(dialog, IDC_SPAM_REPORTED);
    const int count = static_cast<int>(SendMessageA(reported, LB_GETCOUNT, 0, 0));
    std::vector<SpamUser> users;
    for (int i = 0; i < count; ++i) {
        const size_t index = static_cast<size_t>(SendMessageA(reported, LB_GETITEMDATA, i, 0));
        if (index < state->Info->Users.size())
            users.push_back(state->Info->Users[index]);
    }
    if (users.empty()) {
        Refuse(IDS_SPAM_NO_USER);
        return;
    }
    HWND reasonBox = GetDlgItem(dialog, IDC_SPAM_REASON);
    std::string reason(static_cast<size_t>(GetWindowTextLengthA(reasonBox)) + 1, '\0');
    reason.resize(static_cast<size_t>(GetWindowTextA(reasonBox, &reason[0], static_cast<int>(reason.size()))));
    if (reason.empty()) {
        Refuse(IDS_SPAM_NO_REASON);
        return;
    }
    char url[kServiceUrlSize] = "";
    Config_GetUrlKey(url, sizeof url, "SpamUserReport", "");
    auto* request = new CRdfRequest(url, 0);
    request->SetOwner(dialog, WM_COMMAND, kSpamPosted);
    request->AddPostText(Spam_BuildReportBody(users, state->Info->Content, state->Info->Kind, reason).c_str());
    request->SetMethod(kNetPost);
    state->Posting = true;
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    request->Send(url);
}

INT_PTR CALLBACK SpamReportProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* state = reinterpret_cast<SpamDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        Init(dialog, reinterpret_cast<SpamDialog*>(lParam));
        return TRUE;
    case WM_COMMAND:
        if (!state)
            break;
        switch (LOWORD(wParam)) {
        case IDC_SPAM_CANDIDATES:
        case IDC_SPAM_REPORTED:
            if (HIWORD(wParam) == LBN_DBLCLK)
                SendMessageA(dialog, WM_COMMAND,
                             LOWORD(wParam) == IDC_SPAM_CANDIDATES ? IDC_SPAM_REPORT : IDC_SPAM_UNREPORT, 0);
            return TRUE;
        case IDC_SPAM_REPORT:
            MoveSelected(dialog, IDC_SPAM_CANDIDATES, IDC_SPAM_REPORTED);
            return TRUE;
        case IDC_SPAM_UNREPORT:
            MoveSelected(dialog, IDC_SPAM_REPORTED, IDC_SPAM_CANDIDATES);
            return TRUE;
        case IDOK:
            Report(dialog, state);
            return TRUE;
        case kSpamPosted:
            // A failure was shown by the request layer; the dialog stays.
            state->Posting = false;
            EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
            if (lParam)
                EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 2);
            return TRUE;
        default:
            break;
        }
        break;
    case WM_NOTIFY: {
        const auto* link = reinterpret_cast<const ENLINK*>(lParam);
        if (link->nmhdr.idFrom == IDC_SPAM_NOTICE && link->nmhdr.code == EN_LINK && link->msg == WM_LBUTTONDOWN) {
            SendMessageA(link->nmhdr.hwndFrom, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&link->chrg));
            char url[kServiceUrlSize] = "";
            Config_GetUrlKey(url, sizeof url, "MsgrPolicy", "");
            if (*url)
                Cmd_OpenUrl(url, nullptr, nullptr);
            return TRUE;
        }
        break;
    }
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

}  // namespace

int Msg_IsSpamReportEnabled()
{
    char url[kServiceUrlSize] = "";
    Config_GetUrlKey(url, sizeof url, "SpamUserReport", "");
    return *url ? 1 : 0;
}

INT_PTR Msg_ShowSpamReport(HINSTANCE resources, HWND owner, const SpamReportInfo& info)
{
    if (info.Users.empty() || info.Content.empty())
        return 0;
    for (const SpamUser& user : info.Users)
        if (user.Id.empty())
            return 0;
    static const HMODULE richEdit = LoadLibraryA("riched20.dll");
    (void)richEdit;
    SpamDialog state;
    state.Info = &info;
    return DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_SPAM_REPORT), owner, SpamReportProc,
                           reinterpret_cast<LPARAM>(&state));
}

INT_PTR Msg_ReportSpamMessage(HINSTANCE resources, HWND owner, const char* userId, const char* nickName,
                              const char* content, int kind)
{
    if (!userId || !*userId || !content || !*content)
        return 0;
    SpamReportInfo info;
    info.Kind = kind;
    info.Users.push_back({userId, nickName && *nickName ? nickName : userId});
    info.Content = content;
    return Msg_ShowSpamReport(resources, owner, info);
}
