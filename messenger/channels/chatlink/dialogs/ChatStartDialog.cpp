#include <winsock2.h>

#include "ChatStartDialog.h"

#include "AvataList.h"
#include "BuddyPicker.h"
#include "ChatInvite.h"
#include "ChatLink.h"
#include "ProgramFolders.h"
#include "ChatStartIds.h"
#include "LangResIds.h"
#include "LogSink.h"
#include "LogText.h"
#include "MainMessages.h"
#include "MainState.h"
#include "MsgSendIds.h"
#include "ProfileIds.h"
#include "ResString.h"
#include "RoomProtoIds.h"
#include "Session.h"
#include "SkinnedFrame.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

const int kTitleLimit = 40;
const int kNickLimit = 10;
const int kServerNickLimit = 30;
const size_t kNickTaken = 19;
const int kTextLimit = 1000;
const int kMembersMin = 2;
const int kMembersMax = 50;
const int kMembersDefault = 10;
const int kViewersDefault = 2;
const int kPurposeCount = 16;
const int kGradeValues[] = {22, 25, 28, 30, 32};
// The community service's rooms have no nick and purpose rows.
const int kCommunityShift = 76;
const int kCommunityShrink = 55;
const RECT kPickerRect = {70, 169, 343, 269};
const RECT kCommunityPickerRect = {70, 117, 343, 217};
const int kPickerHMargin = 7;
const int kPickerVMargin = 6;
const int kNoAvatar = -1;
const int kFemaleAvatar = 15;
const char kCommunity[] = "KV";

bool IsCommunity(const char* servId)
{
    return servId && strcmp(servId, kCommunity) == 0;
}

std::string Text(const char* text)
{
    return text ? text : "";
}

// The caller's record of a chat server's room, with texts of its own; the
// dialog fills in the rest on OK.
struct CRoomRecord {
    _CHAT_CS Record = {};
    std::string ServId, CatId, Channel, UserId, Name, Birth, Gender, Zone, Job, Host, InfoQueryUrl, Nick;
    std::string Title, Password, RoomType, Purpose;

    void CopyFrom(const _CHAT_CS& from)
    {
        ServId = Text(from.ServId);
        CatId = Text(from.CatId);
        Channel = Text(from.Channel);
        UserId = Text(from.UserId);
        Name = Text(from.Name);
        Birth = Text(from.Birth);
        Gender = Text(from.Gender);
        Zone = Text(from.Zone);
        Job = Text(from.Job);
        Host = Text(from.Host);
        InfoQueryUrl = Text(from.InfoQueryUrl);
        Record.P2P = from.P2P;
        Record.IPType = from.IPType;
        Record.Viewers = from.Viewers;
        Record.Port = from.Port;
        Record.Owner = from.Owner;
        Record.OwnerMessage = from.OwnerMessage;
        if (IsCommunity(from.ServId)) {
            Record.Grade = from.Grade;
            Nick = Text(from.Nick);
        }
        Point();
    }

    // The record's words point at the copies.
    void Point()
    {
        Record.ServId = ServId.c_str();
        Record.CatId = CatId.c_str();
        Record.Channel = Channel.c_str();
        Record.UserId = UserId.c_str();
        Record.Name = Name.c_str();
        Record.Birth = Birth.c_str();
        Record.Gender = Gender.c_str();
        Record.Zone = Zone.c_str();
        Record.Job = Job.c_str();
        Record.Host = Host.c_str();
        Record.InfoQueryUrl = InfoQueryUrl.c_str();
        Record.Nick = Nick.c_str();
        Record.Title = Title.c_str();
        Record.Password = Password.empty() ? nullptr : Password.c_str();
        Record.RoomType = RoomType.c_str();
        Record.Purpose = Purpose.c_str();
    }
};

// One dialog's state, from its opening to its end.
struct CChatStart {
    HWND Dialog = nullptr;
    bool HasRecord = false;
    CRoomRecord Room;
    std::string Preset, Fixed, ChannelUrl, RoomType;
    int ChatClass = 0;
    int Viewers = 0;
    int OwnIpType = 0;
    std::string Title;
    std::string InviteUrl;
    HWND RoomWindow = nullptr;
    std::unique_ptr<CChatInviteLoop> Invites;
    std::unique_ptr<CAvataList> Picker;
    // The record of a room this side hosts, and its texts.
    _CHAT_CS Hosted = {};
    std::string HostedTitle, HostedNick, HostedUserId;
};

CChatStart* StateOf(HWND dialog)
{
    return reinterpret_cast<CChatStart*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void Show(HWND dialog, int control, bool shown)
{
    if (HWND window = GetDlgItem(dialog, control))
        ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
}

void Enable(HWND dialog, int control, bool enabled)
{
    if (HWND window = GetDlgItem(dialog, control))
        EnableWindow(window, enabled ? TRUE : FALSE);
}

void EnablePassword(HWND dialog, bool enabled)
{
    for (int control : {IDC_CS_PASSWORD_LABEL, IDC_CS_PASSWORD, IDC_CS_PASSWORD_NOTE})
        Enable(dialog, control, enabled);
}

void Box(HWND dialog, UINT text)
{
    MessageBoxA(dialog, Util_GetResString(text, 1), Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK | MB_ICONWARNING);
}

// A combo of the numbers from..to, each with its number as item data.
void FillNumbers(HWND dialog, int control, int selected)
{
    HWND combo = GetDlgItem(dialog, control);
    for (int n = kMembersMin; n <= kMembersMax; ++n) {
        const LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(n).c_str()));
        SendMessageA(combo, CB_SETITEMDATA, index, n);
        if (n == selected)
            SendMessageA(combo, CB_SETCURSEL, index, 0);
    }
}

int SelectedData(HWND dialog, int control, int none)
{
    HWND combo = GetDlgItem(dialog, control);
    const LRESULT index = combo ? SendMessageA(combo, CB_GETCURSEL, 0, 0) : CB_ERR;
    return index == CB_ERR ? none : static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, index, 0));
}

void FillPurposes(HWND dialog)
{
    HWND combo = GetDlgItem(dialog, IDC_CS_PURPOSE);
    char intend[256] = "";
    GetPrivateProfileStringA("ChatInitSet", "Intend", "", intend, sizeof intend, Util_GetChatSetPath());
    LRESULT chosen = 0;
    for (int i = 0; i < kPurposeCount; ++i) {
        const char* purpose = Util_GetResString(IDS_CHAT_INTENTION_FIRST + i, 1);
        const LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(purpose));
        if (strlen(intend) >= 2 && strcmp(purpose, intend) == 0)
            chosen = index;
    }
    SendMessageA(combo, CB_SETCURSEL, chosen, 0);
}

void FillGrades(HWND dialog)
{
    HWND combo = GetDlgItem(dialog, IDC_CS_GRADE);
    for (size_t i = 0; i < sizeof kGradeValues / sizeof kGradeValues[0]; ++i) {
        const LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0,
                                           reinterpret_cast<LPARAM>(Util_GetResString(IDS_ROOM_GRADE_FIRST + i, 1)));
        SendMessageA(combo, CB_SETITEMDATA, index, kGradeValues[i]);
    }
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

// The community service's dialog loses its nick and purpose rows.
void MoveUpForCommunity(HWND dialog)
{
    for (int control : {IDC_CS_NICK, IDC_CS_NICK_LABEL, IDC_CS_PURPOSE, IDC_CS_PURPOSE_LABEL})
        Show(dialog, control, false);
    for (int control : {IDC_CS_INVITE_FRAME, IDC_CS_RECIPIENTS_LABEL, IDC_CS_RECIPIENTS_NOTE, IDC_CS_RECIPIENTS,
                        IDC_CS_PICK, IDC_CS_TEXT_LABEL, IDC_CS_TEXT, IDC_CS_OK, IDCANCEL}) {
        HWND window = GetDlgItem(dialog, control);
        if (!window)
            continue;
        RECT rect;
        GetWindowRect(window, &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        SetWindowPos(window, nullptr, rect.left, rect.top - kCommunityShift, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    RECT frame;
    GetWindowRect(dialog, &frame);
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top - kCommunityShrink,
                 SWP_NOMOVE | SWP_NOZORDER);
}

// "Avata" of the chat settings; without it a woman starts with avatar 15.
int InitialAvatar(const CRoomRecord& room)
{
    const int avatar
        = GetPrivateProfileIntA("ChatInitSet", "Avata", kNoAvatar, Util_GetChatSetPath());
    if (avatar != kNoAvatar)
        return avatar;
    const char* female = Util_GetResString(IDS_CHATSTART_FEMALE, 1);
    return *female && room.Gender.find(female) != std::string::npos ? kFemaleAvatar : 0;
}

void OpenForRecord(CChatStart* state)
{
    HWND dialog = state->Dialog;
    CheckRadioButton(dialog, IDC_CS_PUBLIC, IDC_CS_PRIVATE, IDC_CS_PUBLIC);
    Enable(dialog, IDC_CS_PUBLIC, true);
    Enable(dialog, IDC_CS_PRIVATE, true);
    // A server's room is public or private; a private one without a
    // password would be refused.
    Enable(dialog, IDC_CS_SECRET, false);
    EnablePassword(dialog, false);
    const bool community = IsCommunity(state->Room.ServId.c_str());
    if (!community) {
        SendDlgItemMessageA(dialog, IDC_CS_NICK, EM_LIMITTEXT, kServerNickLimit, 0);
        const std::string nick = ChatLink_ChatNick(nullptr, g_Session.GetNickName());
        SetDlgItemTextA(dialog, IDC_CS_NICK, nick.c_str());
        FillPurposes(dialog);
        Show(dialog, IDC_CS_GRADE, false);
        Show(dialog, IDC_CS_GRADE_LABEL, false);
    } else {
        FillGrades(dialog);
        MoveUpForCommunity(dialog);
    }
    state->Picker.reset(new CAvataList(state->Room.ServId.c_str(), InitialAvatar(state->Room)));
    RECT place = community ? kCommunityPickerRect : kPickerRect;
    state->Picker->Create(dialog, &place, kPickerHMargin, kPickerVMargin);
}

void OpenForNewRoom(CChatStart* state)
{
    HWND dialog = state->Dialog;
    const bool channel = !state->ChannelUrl.empty();
    SetWindowTextA(dialog, Util_GetResString(channel ? IDS_CHATSTART_CAPTION_CHANNEL : IDS_CHATSTART_CAPTION_NEW, 1));
    SetDlgItemTextA(dialog, IDC_CS_EXPLAIN,
                    Util_GetResString(channel ? IDS_CHATSTART_EXPLAIN_CHANNEL : IDS_CHATSTART_EXPLAIN_NEW, 1));
    if (channel) {
        const bool privateRoom = state->RoomType == "private";
        CheckRadioButton(dialog, IDC_CS_PUBLIC, IDC_CS_PRIVATE, privateRoom ? IDC_CS_PRIVATE : IDC_CS_PUBLIC);
        for (int control : {IDC_CS_PUBLIC, IDC_CS_SECRET, IDC_CS_PRIVATE})
            Enable(dialog, control, true);
        EnablePassword(dialog, privateRoom);
    } else {
        CheckRadioButton(dialog, IDC_CS_PUBLIC, IDC_CS_PRIVATE, IDC_CS_SECRET);
        for (int control : {IDC_CS_PUBLIC, IDC_CS_SECRET, IDC_CS_PRIVATE})
            Enable(dialog, control, false);
        EnablePassword(dialog, false);
    }
}

// Enter in the title presses OK once there is a title; its character
// never reaches the edit.
LRESULT CALLBACK TitleProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_GETDLGCODE:
        if (lParam && reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN)
            return DLGC_WANTALLKEYS;
        break;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            if (GetWindowTextLengthA(edit) > 0)
                SendMessageA(GetParent(edit), WM_COMMAND, MAKEWPARAM(IDC_CS_OK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(GetParent(edit), IDC_CS_OK)));
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == '\r' || wParam == '\n')
            return 0;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, TitleProc, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

void OnInit(HWND dialog, CChatStart* state)
{
    state->Dialog = dialog;
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    state->Invites.reset(new CChatInviteLoop(dialog, state->OwnIpType));
    SendDlgItemMessageA(dialog, IDC_CS_TITLE, EM_LIMITTEXT, kTitleLimit, 0);
    SendDlgItemMessageA(dialog, IDC_CS_NICK, EM_LIMITTEXT, kNickLimit, 0);
    SendDlgItemMessageA(dialog, IDC_CS_TEXT, EM_LIMITTEXT, kTextLimit, 0);
    if (!state->Fixed.empty()) {
        SetDlgItemTextA(dialog, IDC_CS_RECIPIENTS, state->Fixed.c_str());
        Enable(dialog, IDC_CS_RECIPIENTS, false);
        Enable(dialog, IDC_CS_PICK, false);
    } else {
        SetDlgItemTextA(dialog, IDC_CS_RECIPIENTS, state->Preset.c_str());
    }
    if (state->Viewers) {
        Show(dialog, IDC_CS_MAXVIEWERS, true);
        Show(dialog, IDC_CS_VIEWERS_LABEL, true);
        FillNumbers(dialog, IDC_CS_MAXVIEWERS, kViewersDefault);
    }
    if (state->HasRecord)
        OpenForRecord(state);
    else
        OpenForNewRoom(state);
    if (state->ChatClass == 2) {
        Enable(dialog, IDC_CS_PRIVATE, false);
        EnablePassword(dialog, false);
    }
    FillNumbers(dialog, IDC_CS_MAXMEMBERS, kMembersDefault);
    SetFocus(GetDlgItem(dialog, IDC_CS_TITLE));
    SetWindowSubclass(GetDlgItem(dialog, IDC_CS_TITLE), TitleProc, 0, 0);
    Look_SkinDialog(dialog);
}

void Step(CChatStart* state, ChatInviteStep step)
{
    if (step == INVITE_FINISHED)
        state->Invites->EndDialogDone();
}

// The recipients as ids of the home domain; false with OK enabled again
// when the text names nobody who can be invited.
bool TakeRecipients(CChatStart* state)
{
    const std::string ids
        = state->Fixed.empty() ? ChatLink_QualifiedIds(state->Dialog, IDC_CS_RECIPIENTS) : state->Fixed;
    if (state->Invites->SetRecipients(ids.c_str()))
        return true;
    MessageBoxA(state->Dialog, Util_GetResString(IDS_MSG_NO_VALID, 1), Util_GetResString(IDS_BOX_CAPTION, 1),
                MB_OK | MB_ICONWARNING);
    return false;
}

void CreateHostedRoom(CChatStart* state, const std::string& nick, int members)
{
    state->HostedTitle = state->Title;
    state->HostedNick = nick;
    state->HostedUserId = Text(g_Session.GetFullId());
    _CHAT_CS& record = state->Hosted;
    record = _CHAT_CS();
    record.P2P = 1;
    record.IPType = state->OwnIpType;
    record.ServId = "SE";
    record.RoomType = "secret";
    record.Title = state->HostedTitle.c_str();
    record.Nick = state->HostedNick.c_str();
    record.UserId = state->HostedUserId.c_str();
    record.MaxMembers = members;
    record.Owner = Main_GetWindow();
    record.OwnerMessage = WM_PPCHAT;
    record.CreateDialog = state->Dialog;
    LogSink_Printf("In PPCreate, Attach = %s\n", "");
    ChatLink_CreateRoom(&record, Main_GetWindow(), &state->RoomWindow);
    if (!state->RoomWindow) {
        Box(state->Dialog, IDS_CHATSTART_NOT_CREATED);
        Enable(state->Dialog, IDC_CS_OK, true);
    }
}

void CreateServerRoom(CChatStart* state, int kind, const std::string& password, const std::string& nick,
                      int members, int viewers)
{
    HWND dialog = state->Dialog;
    CRoomRecord& room = state->Room;
    const bool community = IsCommunity(room.ServId.c_str());
    room.Title = state->Title;
    room.RoomType = kind == 0 ? "public" : "private";
    room.Password = kind == 1 ? password : std::string();
    if (!community) {
        room.Nick = nick;
        const std::string purpose = ChatLink_ControlText(dialog, IDC_CS_PURPOSE);
        room.Purpose = purpose.empty() ? Util_GetResString(IDS_CHAT_INTENTION_FIRST, 1) : purpose;
    } else {
        room.Record.KVValue = SelectedData(dialog, IDC_CS_GRADE, 0);
    }
    room.Point();
    room.Record.CreateDialog = dialog;
    room.Record.Viewers = state->Viewers;
    room.Record.Avatar = state->Picker && state->Picker->GetWindow()
        ? static_cast<int>(SendMessageA(state->Picker->GetWindow(), WM_COMMAND, kAvatarGetSelection, 0))
        : 0;
    room.Record.MaxMembers = members;
    room.Record.ViewMaxMembers = viewers;
    const int result = ChatLink_CreateRoom(&room.Record, Main_GetWindow(), &state->RoomWindow);
    // The password went to the room; the dialog keeps no copy.
    SecureZeroMemory(&room.Password[0], room.Password.size());
    room.Password.clear();
    room.Point();
    if (result != CHAT_OK) {
        Box(dialog, IDS_CHATSTART_NOT_CREATED);
        Enable(dialog, IDC_CS_OK, true);
        return;
    }
    // The community service's room invites nobody.
    if (community)
        EndDialog(dialog, 1);
}

void OnOk(CChatStart* state)
{
    HWND dialog = state->Dialog;
    Enable(dialog, IDC_CS_OK, false);
    if (!TakeRecipients(state)) {
        Enable(dialog, IDC_CS_OK, true);
        return;
    }
    state->InviteUrl.clear();
    const int kind = IsDlgButtonChecked(dialog, IDC_CS_SECRET) == BST_CHECKED    ? 2
                     : IsDlgButtonChecked(dialog, IDC_CS_PRIVATE) == BST_CHECKED ? 1
                                                                                 : 0;
    std::string password = ChatLink_ControlText(dialog, IDC_CS_PASSWORD);
    state->Title = ChatLink_ControlText(dialog, IDC_CS_TITLE);
    if (state->Title.empty() || (kind == 1 && password.empty())) {
        const bool noTitle = state->Title.empty();
        Box(dialog, noTitle ? IDS_CHATSTART_NO_TITLE : IDS_CHATSTART_NO_PASSWORD);
        Enable(dialog, IDC_CS_OK, true);
        SetFocus(GetDlgItem(dialog, noTitle ? IDC_CS_TITLE : IDC_CS_PASSWORD));
        return;
    }
    std::string nick = GetDlgItem(dialog, IDC_CS_NICK) ? ChatLink_ControlText(dialog, IDC_CS_NICK).substr(0, kNickTaken) : "";
    if (nick.empty())
        nick = Text(g_Session.GetNickName());
    const int members = SelectedData(dialog, IDC_CS_MAXMEMBERS, kMembersDefault);
    const int viewers = SelectedData(dialog, IDC_CS_MAXVIEWERS, 0);
    if (!state->HasRecord || state->Room.Record.P2P)
        CreateHostedRoom(state, nick, members);
    else
        CreateServerRoom(state, kind, password, nick, members, viewers);
    SecureZeroMemory(&password[0], password.size());
}

// The room is up (the URL) or did not come up (null).
void OnRoomReport(CChatStart* state, const char* url)
{
    if (!url) {
        Enable(state->Dialog, IDC_CS_OK, true);
        return;
    }
    state->InviteUrl.assign(url, strnlen(url, kChatStartInviteUrlSize - 1));
    LogSink_Printf("In WM_PPCHAT, Attach = %s\n", Log_ScrubUrl(state->InviteUrl.c_str()).c_str());
    if (!state->RoomWindow)
        return;
    if (!state->Invites->HasValidRecipient()) {
        EndDialog(state->Dialog, 1);
        return;
    }
    Step(state, state->Invites->Start(state->InviteUrl.c_str(), nullptr));
}

INT_PTR CALLBACK ChatStartProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        OnInit(dialog, reinterpret_cast<CChatStart*>(lParam));
        return FALSE;
    }
    CChatStart* state = StateOf(dialog);
    if (!state)
        return Look_DefDlgProc(dialog, message, wParam, lParam);
    switch (message) {
    case WM_PPCHAT:
        OnRoomReport(state, reinterpret_cast<const char*>(lParam));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_CS_OK:
            OnOk(state);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 2);
            return TRUE;
        case IDC_CS_PICK:
            Msg_ShowBuddyPicker(dialog, IDC_CS_RECIPIENTS, 0, 1, 0);
            return TRUE;
        case IDC_CS_PRIVATE:
            EnablePassword(dialog, true);
            SetFocus(GetDlgItem(dialog, IDC_CS_PASSWORD));
            return TRUE;
        case IDC_CS_PUBLIC:
        case IDC_CS_SECRET:
            EnablePassword(dialog, false);
            return TRUE;
        default:
            break;
        }
        ChatInviteStep step;
        if (state->Invites->OnCommand(wParam, lParam, &step)) {
            Step(state, step);
            return TRUE;
        }
        break;
    case WM_DESTROY:
        if (state->Picker)
            state->Picker->Destroy();
        state->Picker.reset();
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

void CopyOut(char* buffer, int size, const std::string& text)
{
    if (buffer)
        snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
}

}  // namespace

int ChatLink_ShowChatStartDialog(HINSTANCE instance, HWND owner, const _CHAT_CS* record, const char* presetIds,
                                 const char* fixedId, const char* channelUrl, char* outTitle, char* outSpare,
                                 char* outInviteUrl, const char* /*channelName*/, const char* /*agentUrl*/,
                                 const char* roomType, int chatClass, int viewers)
{
    // The channel's name and agent address tell the room nothing more.
    CChatStart state;
    state.HasRecord = record != nullptr;
    if (record)
        state.Room.CopyFrom(*record);
    state.Preset = Text(presetIds);
    state.Fixed = Text(fixedId);
    state.ChannelUrl = Text(channelUrl);
    state.RoomType = Text(roomType);
    state.ChatClass = chatClass;
    state.Viewers = viewers;
    state.OwnIpType = g_Session.GetPrivateIpFlag();
    const int templateId = !record ? IDD_CHATSTART_NEW : IsCommunity(record->ServId) ? IDD_CHATSTART_KV
                                                                                      : IDD_CHATSTART_ROOM;
    const INT_PTR result = DialogBoxParamA(instance, MAKEINTRESOURCEA(templateId), owner, ChatStartProc,
                                           reinterpret_cast<LPARAM>(&state));
    if (result != 1)
        return 0;
    CopyOut(outTitle, kChatStartTitleSize, state.Title);
    CopyOut(outSpare, 1, "");
    CopyOut(outInviteUrl, kChatStartInviteUrlSize, state.InviteUrl);
    return 1;
}
