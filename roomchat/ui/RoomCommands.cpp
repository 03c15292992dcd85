#include "RoomWindow.h"

#include "BoardCanvas.h"
#include "BoardPalette.h"
#include "ChatDisplay.h"
#include "ChatDraw.h"
#include "ChatFolders.h"
#include "ChatLook.h"
#include "ChatMacros.h"
#include "ChatRoom.h"
#include "ChatSettings.h"
#include "ChatSkinStore.h"
#include "ChatText.h"
#include "ChatUrl.h"
#include "ColourPalette.h"
#include "EmoticonPicker.h"
#include "FollowMenu.h"
#include "MacroList.h"
#include "MemberMenuRules.h"
#include "RoomDialogs.h"
#include "RoomChatIds.h"
#include "ServerRoomIds.h"
#include "RoomIds.h"
#include "ServerMessages.h"

#include <commctrl.h>
#include <commdlg.h>
#include <richedit.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kSeparator[] = "----------------------------";
const size_t kEmoticonInputLimit = 249;
const size_t kMacroInputLimit = 281;
// The chosen stock's address reaches the input line once the search window
// has given the room back its focus.
const UINT kStockDelayMs = 100;

struct BitmapButton {
    int Id;
    int Face;
    int Off;
    int On;
};

// Tool buttons with a picture of the language resources over face -5.
const BitmapButton kToolButtons[] = {
    {52015, -5, 3547, 3548}, {52017, -5, 3557, 3558}, {52019, -5, 3565, 3566}, {52020, -5, 3563, 3564},
    {52021, -5, 3567, 3568}, {52022, -5, 3569, 3570}, {52023, -5, 3571, 3572}, {52024, -5, 3574, 3573},
    {52025, -5, 3576, 3575}, {52026, -5, 3578, 3577}, {52027, -5, 3580, 3579},
};

struct SizeItem {
    int Points;
    int Command;
};

const SizeItem kSizes[] = {{8, IDM_CHAT_SIZE_8},   {9, IDM_CHAT_SIZE_9},   {10, IDM_CHAT_SIZE_10},
                           {12, IDM_CHAT_SIZE_12}, {14, IDM_CHAT_SIZE_14}, {16, IDM_CHAT_SIZE_16},
                           {18, IDM_CHAT_SIZE_18}, {20, IDM_CHAT_SIZE_20}, {24, IDM_CHAT_SIZE_24},
                           {28, IDM_CHAT_SIZE_28}, {36, IDM_CHAT_SIZE_36}};
// Menu picks that set a size; 24 and up only show the current one.
const int kSettableSizes = 8;

DWORD CALLBACK WriteStream(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* written)
{
    FILE* file = reinterpret_cast<FILE*>(cookie);
    *written = static_cast<LONG>(fwrite(buffer, 1, static_cast<size_t>(size), file));
    return *written == size ? 0 : 1;
}

std::string TextRange(HWND display, LONG from, LONG to)
{
    if (to <= from)
        return std::string();
    std::string text(static_cast<size_t>(to - from) * 2 + 1, '\0');
    TEXTRANGEA range = {{from, to}, &text[0]};
    const LRESULT length = SendMessageA(display, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return text;
}

}  // namespace

void CRoomWindow::FocusInput()
{
    SetFocus(m_input);
}

void CRoomWindow::Redraw(int id)
{
    InvalidateRect(Control(id), nullptr, FALSE);
}

LRESULT CRoomWindow::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) {
            Layout(false);
            OnMoved();
        }
        return 0;
    case WM_MOVE:
        OnMoved();
        return 0;
    case WM_SIZING:
        OnSizing(wParam, reinterpret_cast<RECT*>(lParam));
        return TRUE;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        PaintBackground();
        return 0;
    }
    case WM_ACTIVATE:
        if ((LOWORD(wParam) == WA_ACTIVE || LOWORD(wParam) == WA_CLICKACTIVE) && !HIWORD(wParam))
            FocusInput();
        return 0;
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_DRAWITEM:
        OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_NOTIFY:
        return OnNotify(reinterpret_cast<const NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
        CChatSkinStore* store = ChatSkin_Store();
        if (!store)
            break;
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        int back = 6, text = 7;
        if (id == kRoomTitle1 || id == kRoomTitle2)
            back = 0, text = 8;
        else if (id == kRoomMemberCount)
            back = 1, text = 8;
        else if (id == kRoomPageTitle)
            back = 54, text = 8;
        else if (id == kRoomPageSelector)
            back = 4, text = 5;
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, store->GetColor(text));
        SetBkColor(dc, store->GetColor(back));
        HBRUSH brush = store->GetBrush(back);
        if (brush)
            return reinterpret_cast<LRESULT>(brush);
        break;
    }
    case WM_CLOSE:
        OnClose(wParam != 0);
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case kRoomMsgSendText:
        SendText(reinterpret_cast<const char*>(lParam));
        return 0;
    case kRoomMsgAppendEmoticon:
        AppendToInput(reinterpret_cast<const char*>(lParam), kEmoticonInputLimit);
        FocusInput();
        return 0;
    case kRoomMsgAppendMacro:
        AppendToInput(reinterpret_cast<const char*>(lParam), kMacroInputLimit);
        return 0;
    case kRoomMsgOpenStockList:
        m_stock.OpenList(m_room->GetOwner(), reinterpret_cast<const char*>(lParam));
        return 0;
    case WM_TIMER:
        if (wParam != kRoomStockTimer)
            break;
        StockTimer();
        return 0;
    case kRoomMsgToolClosed:
        if (wParam == 1) {
            m_macroList = nullptr;
            Redraw(kRoomMacros);
        } else {
            m_picker = nullptr;
            Redraw(kRoomEmoticons);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void CRoomWindow::AppendToInput(const char* text, size_t limit)
{
    if (!text)
        return;
    const int length = GetWindowTextLengthA(m_input);
    std::string current(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(m_input, &current[0], length + 1);
    current.resize(static_cast<size_t>(length));
    current += text;
    ChatText_CutBytes(&current, limit);
    SetWindowTextA(m_input, current.c_str());
    const LPARAM end = static_cast<LPARAM>(current.size());
    SendMessageA(m_input, CB_SETEDITSEL, 0, MAKELPARAM(end, end));
}

void CRoomWindow::SendText(const char* text)
{
    if (!text || !*text)
        return;
    CChatSettings* settings = ChatSettings_Get();
    std::string expanded = text;
    if (settings && !ChatMacro_Expand(settings->Macros().data(), static_cast<int>(settings->Macros().size()),
                                      text, &expanded)) {
        Room_MessageBox(m_window, IDS_CHAT_MACRO_ENDLESS, IDS_CHAT_MACRO_CAPTION, MB_OK | MB_ICONINFORMATION);
        return;
    }
    RoomFont font = {Chat_DefaultFace(), 10, 0, 0};
    std::string line = expanded;
    if (settings) {
        const ChatSettingsValues& v = settings->Values();
        line = ChatMacro_Compose(v.HeadOn == 1 ? v.HeadSentence : nullptr, expanded,
                                 v.TailOn == 1 ? v.TailSentence : nullptr);
        font = {v.FontName[0] ? v.FontName : Chat_DefaultFace(), v.FontSize, v.FontColor, v.FontStyle};
    } else {
        ChatText_CutBytes(&line, kChatSendLimit);
    }
    m_room->SendChat(line.c_str(), font);
}

void CRoomWindow::OnClose(bool force)
{
    if (!force && !m_room->IsClosing()) {
        const int text = OneToOne() ? IDS_CHAT_ASK_CLOSE_ONE : IDS_CHAT_ASK_CLOSE;
        if (Room_MessageBox(m_window, text, IDS_CHAT_ASK_CAPTION, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
    }
    m_room->Leave();
}

LRESULT CRoomWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (WBCanvas_RoomCommand(m_window, id, code, lParam))
        return 0;
    CChatSettings* settings = ChatSettings_Get();
    switch (id) {
    case kRoomCaptionClose:
    case IDCANCEL:
    case kRoomCloseButton:
        PostMessageA(m_window, WM_CLOSE, 0, 0);
        FocusInput();
        return 0;
    case kRoomCaptionMinimize:
        ShowWindow(m_window, SW_MINIMIZE);
        return 0;
    case kRoomInvite: {
        const std::string url = m_room->GetInviteUrl();
        const std::string title = m_room->GetTitle();
        const LONG_PTR record[3] = {reinterpret_cast<LONG_PTR>(m_window), reinterpret_cast<LONG_PTR>(url.c_str()),
                                    reinterpret_cast<LONG_PTR>(title.c_str())};
        m_room->NotifyOwner(CHATNOTIFY_INVITE, reinterpret_cast<LPARAM>(record), false);
        return 0;
    }
    case kRoomStatus:
        m_status = !m_status;
        m_room->SendStatus(m_status);
        Redraw(id);
        return 0;
    case kRoomBoardToggle:
        m_boardShown = !m_boardShown;
        Layout(true);
        return 0;
    case kRoomFollowMode:
        FollowModeMenu();
        return 0;
    case kRoomEmoticons:
        ToggleEmoticonPicker();
        return 0;
    case kRoomMacros:
        ToggleMacroList();
        return 0;
    case kMemberVoteOut:
        // The member menu's vote, also when it comes as a command.
        AskVoteRequest(ListView_GetNextItem(m_members, -1, LVNI_SELECTED));
        return 0;
    case kMemberHandOver:
    case kMemberExpel:
        // The host's member commands, for the selected member.
        SelectedMemberCommand(id);
        return 0;
    case IDC_MACRO_OPTIONS:
        m_room->NotifyOwner(CHATNOTIFY_MACROOPTIONS, reinterpret_cast<LPARAM>(m_window), false);
        return 0;
    case kRoomClear:
        // Lines still waiting to show arrived before the click: they go too.
        ChatDisplay_Flush(m_display);
        SetWindowTextA(m_display, "");
        FocusInput();
        return 0;
    case kRoomSave:
        SaveDisplay();
        return 0;
    case kRoomTimeStamps:
        m_timeStamps = !m_timeStamps;
        Redraw(id);
        FocusInput();
        return 0;
    case kRoomBold:
    case kRoomItalic:
        if (settings)
            settings->Values().FontStyle ^= id == kRoomBold ? 1 : 2;
        Redraw(id);
        FocusInput();
        return 0;
    case kRoomFontSize:
        FontSizeMenu();
        return 0;
    case kRoomFontColor:
        ColourPalette_Open(m_window, Control(kRoomFontColor), settings);
        return 0;
    case kRoomDisplayColor:
        ChooseDisplayColor();
        return 0;
    case kRoomFontFace:
        if (code == CBN_SELCHANGE && settings) {
            const LRESULT index = SendMessageA(Control(id), CB_GETCURSEL, 0, 0);
            char face[LF_FACESIZE] = "";
            if (index != CB_ERR &&
                SendMessageA(Control(id), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0) < LF_FACESIZE)
                SendMessageA(Control(id), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(face));
            snprintf(settings->Values().FontName, sizeof settings->Values().FontName, "%s", face);
            settings->Save();
            FocusInput();
        }
        return 0;
    case kRoomOptions:
        m_room->NotifyOwner(CHATNOTIFY_OPTIONS, reinterpret_cast<LPARAM>(m_window), false);
        return 0;
    case kRoomFindUsers:
        m_room->NotifyOwner(CHATNOTIFY_SEARCH, reinterpret_cast<LPARAM>(m_window), false);
        return 0;
    case kRoomSpam:
        ReportSpam();
        return 0;
    case kRoomHelp:
        OpenConfigUrl("ChatHelp");
        return 0;
    case kRoomWaitingRoom:
        m_room->OpenWaitingRoom();
        return 0;
    case kRoomChart:
        OpenConfigUrl("ChartHome");
        return 0;
    case kRoomStockSearch:
        m_stock.AskSearch(m_room->GetOwner());
        return 0;
    case kRoomCmdStockChosen:
        StockChosen(lParam);
        return 0;
    case kRoomNick:
        AskNick();
        return 0;
    case kRoomSettings:
        if (!m_room->IsHost())
            Room_MessageBox(m_window, IDS_CHAT_HOST_ONLY, IDS_CHAT_CAPTION, MB_OK | MB_ICONINFORMATION);
        else
            m_room->RunOptionsDialog();
        return 0;
    case kRoomInput:
        if (code == CBN_CLOSEUP)
            Redraw(id);
        return 0;
    case kRoomWhisper:
        if (code == CBN_DROPDOWN)
            RebuildWhisperList();
        else if (code == CBN_SELCHANGE)
            WhisperChosen();
        return 0;
    case kRoomSimpleMode:
        SetSimpleMode(!m_simple);
        return 0;
    default:
        if (code == BN_SETFOCUS)
            Redraw(id);
        return 0;
    }
}

void CRoomWindow::OnDrawItem(const DRAWITEMSTRUCT* item)
{
    CChatSkinStore* store = ChatSkin_Store();
    if (!item)
        return;
    if (!store) {
        Chat_DrawPushButton(item);
        return;
    }
    const int id = static_cast<int>(item->CtlID);
    const ChatSettingsValues* v = ChatSettings_Get() ? &ChatSettings_Get()->Values() : nullptr;
    switch (id) {
    case kRoomCaptionClose:
    case kRoomCaptionMinimize:
    case kRoomInvite:
        store->DrawBitmapButton(id, 0, 0, item, 0);
        return;
    case kRoomStatus:
        store->DrawBitmapButton(id, 0, 0, item, m_status);
        return;
    case kRoomSimpleMode:
        if (!(item->itemState & ODS_SELECTED))
            store->DrawBitmapButton(id, 0, 0, item, m_simple ? 1 : 0);
        return;
    default:
        break;
    }
    for (const BitmapButton& button : kToolButtons) {
        if (button.Id != id)
            continue;
        int flag = 0;
        if (id == kRoomBoardToggle)
            flag = m_boardShown;
        else if (id == kRoomEmoticons)
            flag = m_picker != nullptr;
        else if (id == kRoomMacros)
            flag = m_macroList != nullptr;
        else if (id == kRoomTimeStamps)
            flag = m_timeStamps;
        else if (id == kRoomBold)
            flag = v ? v->FontStyle & 1 : 0;
        else if (id == kRoomItalic)
            flag = v ? (v->FontStyle & 2) != 0 : 0;
        store->DrawBitmapButton(button.Face, button.Off, button.On, item, flag);
        return;
    }
    if (id == kRoomFollowMode) {
        const FollowPictures pictures = FollowMenu_Pictures(m_room->IsBrowsingForced(), m_room->GetFollowMode());
        store->DrawBitmapButton(-5, pictures.Off, pictures.On, item, 0);
        return;
    }
    if (id >= kRoomBoardTool0 && id <= kRoomBoardTool4) {
        const int face = WBP_ButtonFace(m_room->Board()->Tool(), id - kRoomBoardTool0);
        store->DrawBitmapButton(-6, face, face, item, 0);
        return;
    }
    store->DrawPushButton(item);
}

LRESULT CRoomWindow::OnNotify(const NMHDR* header)
{
    if (!header)
        return 0;
    if (header->idFrom == kRoomDisplay && header->code == EN_LINK) {
        const ENLINK* link = reinterpret_cast<const ENLINK*>(header);
        if (link->msg == WM_LBUTTONDOWN)
            OpenLink(link);
        return 0;
    }
    if (header->idFrom == kRoomMembers && header->code == NM_CUSTOMDRAW) {
        NMLVCUSTOMDRAW* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(const_cast<NMHDR*>(header));
        CChatSkinStore* store = ChatSkin_Store();
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
            return CDRF_NOTIFYITEMDRAW;
        if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && store) {
            const bool selected =
                ListView_GetItemState(m_members, static_cast<int>(draw->nmcd.dwItemSpec), LVIS_SELECTED) != 0;
            draw->clrText = store->GetColor(selected ? 49 : 48);
            draw->clrTextBk = store->GetColor(selected ? 51 : 50);
            // On a chat server the host shows blue, the next host green.
            const CChatMember* member = m_room->GetMember(static_cast<int>(draw->nmcd.dwItemSpec));
            if (m_room->IsServerHosted() && member && member->IsHost())
                draw->clrText = RGB(0, 0, 255);
            else if (m_room->IsServerHosted() && member && member->ReservedHost)
                draw->clrText = RGB(0, 128, 0);
            return CDRF_DODEFAULT;
        }
    }
    if (header->idFrom == kRoomMembers && header->code == NM_RCLICK)
        MemberMenu();
    return 0;
}

namespace {

// Removing items can leave separators at either end or side by side.
void TidySeparators(HMENU menu)
{
    bool lastWasSeparator = true;
    for (int i = 0; i < GetMenuItemCount(menu);) {
        const bool separator = (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) != 0;
        if (separator && lastWasSeparator) {
            DeleteMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
            continue;
        }
        lastWasSeparator = separator;
        ++i;
    }
    const int count = GetMenuItemCount(menu);
    if (count > 0 && (GetMenuState(menu, static_cast<UINT>(count - 1), MF_BYPOSITION) & MF_SEPARATOR))
        DeleteMenu(menu, static_cast<UINT>(count - 1), MF_BYPOSITION);
}

void ApplyMemberRules(HMENU menu, const std::vector<MemberMenuItem>& items)
{
    for (const MemberMenuItem& item : items) {
        const UINT command = static_cast<UINT>(item.Command);
        if (item.State == kItemRemoved)
            DeleteMenu(menu, command, MF_BYCOMMAND);
        else if (item.State == kItemGreyed)
            EnableMenuItem(menu, command, MF_BYCOMMAND | MF_GRAYED);
        else if (item.State == kItemChecked)
            CheckMenuItem(menu, command, MF_BYCOMMAND | MF_CHECKED);
    }
    TidySeparators(menu);
}

}  // namespace

MemberMenuFacts CRoomWindow::MemberFacts(const CChatMember& member) const
{
    MemberMenuFacts facts;
    facts.ServerHosted = m_room->IsServerHosted();
    facts.OwnIsHost = m_room->IsHost();
    facts.MemberIsHost = member.IsHost();
    facts.MemberCount = m_room->GetMemberCount();
    facts.Hidden = member.IgnoreWhispers != 0;
    facts.Blocked = member.IgnoreAll != 0;
    facts.OwnBirthLength = m_room->GetBirth().size();
    facts.MemberBirthLength = member.Birth.size();
    facts.KV = m_room->GetServId() == "KV";
    return facts;
}

void CRoomWindow::SelectedMemberCommand(int command)
{
    const int row = ListView_GetNextItem(m_members, -1, LVNI_SELECTED);
    const CChatMember* member = m_room->GetMember(row);
    if (!member || member->UserId == m_room->GetUserId())
        return;
    // As a command it may do only what the member's menu would offer.
    const MemberItemState state = MemberMenu_StateOf(MemberMenu_Rules(MemberFacts(*member)), command);
    if (state == kItemShown || state == kItemChecked)
        MemberCommand(command, row);
}

void CRoomWindow::MemberMenu()
{
    const int row = ListView_GetNextItem(m_members, -1, LVNI_SELECTED);
    const CChatMember* member = m_room->GetMember(row);
    // No menu for oneself.
    if (!member || member->UserId == m_room->GetUserId())
        return;
    const ChatLook& look = ChatLook_Get();
    HMENU skinned = CreatePopupMenu();
    const int skinnedCount = look.BuildMenu && skinned ? look.BuildMenu(skinned, "MENU:CHATMEMBERS") : 0;
    HMENU resource = nullptr;
    HMENU popup = skinned;
    if (skinnedCount <= 0) {
        DestroyMenu(skinned);
        skinned = nullptr;
        resource = LoadMenuA(ChatLook_Language(), MAKEINTRESOURCEA(IDM_CHAT_MEMBER));
        popup = resource ? GetSubMenu(resource, m_room->IsServerHosted() ? 0 : 1) : nullptr;
    }
    if (!popup) {
        if (resource)
            DestroyMenu(resource);
        return;
    }
    const std::vector<MemberMenuItem> rules = MemberMenu_Rules(MemberFacts(*member));
    ApplyMemberRules(popup, rules);
    POINT at;
    GetCursorPos(&at);
    const int picked = TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, m_window, nullptr);
    const bool ours = picked != 0 && MemberMenu_StateOf(rules, picked) != kItemRemoved;
    if (picked != 0 && !ours && skinned && look.MenuCommand)
        look.MenuCommand(m_window, skinned, picked, skinnedCount, m_room->GetUserId().c_str());
    DestroyMenu(resource ? resource : skinned);
    if (ours)
        MemberCommand(picked, row);
}

void CRoomWindow::MemberCommand(int command, int row)
{
    CChatMember* member = m_room->GetMember(row);
    if (!member)
        return;
    const std::string title = m_room->GetTitle();
    // The owner's record of the member: room window, 0, title, the host's
    // address kind (0 on a chat server), id and nick.
    const CChatMember* first = m_room->GetMember(0);
    const LONG_PTR record[6] = {reinterpret_cast<LONG_PTR>(m_window), 0, reinterpret_cast<LONG_PTR>(title.c_str()),
                                m_room->IsServerHosted() || !first ? 0 : first->IPType,
                                reinterpret_cast<LONG_PTR>(member->UserId.c_str()),
                                reinterpret_cast<LONG_PTR>(member->Nick.c_str())};
    const LPARAM r = reinterpret_cast<LPARAM>(record);
    switch (command) {
    case kMemberMemo:
        if (member->MessengerClient) {
            m_room->NotifyOwner(CHATNOTIFY_SENDMESSAGE, r, false);
        } else {
            const bool kv = m_room->GetServId() == "KV";
            _CHAT_MESSAGE memo{};
            memo.Kind = 0;
            memo.OwnNick = kv ? m_room->GetNick().c_str() : nullptr;
            memo.ServId = m_room->GetServId().c_str();
            memo.CatId = m_room->GetCatId().c_str();
            memo.UserId = member->UserId.c_str();
            memo.Nick = member->Nick.c_str();
            m_room->NotifyOwner(CHATNOTIFY_MEMO, reinterpret_cast<LPARAM>(&memo), false);
        }
        break;
    case kMemberOneToOne:
        m_room->NotifyOwner(CHATNOTIFY_ONETOONE, r, false);
        break;
    case kMemberProfile:
        m_room->NotifyOwner(CHATNOTIFY_PROFILE, r, false);
        break;
    case kMemberAddBuddy:
        m_room->NotifyOwner(CHATNOTIFY_ADDBUDDY, r, false);
        break;
    case kMemberSendFile:
        m_room->NotifyOwner(CHATNOTIFY_SENDFILE, r, false);
        break;
    case kMemberMail:
        m_room->NotifyOwner(CHATNOTIFY_MAIL, r, false);
        break;
    case kMemberHandOver:
        m_room->SendHostReserve(row);
        break;
    case kMemberExpel:
        m_room->SendExpel(row);
        break;
    case kMemberVoteOut:
        AskVoteRequest(row);
        break;
    case kMemberChart: {
        const LONG_PTR chart[7] = {reinterpret_cast<LONG_PTR>(m_window),
                                   reinterpret_cast<LONG_PTR>(m_room->GetUserId().c_str()),
                                   reinterpret_cast<LONG_PTR>(m_room->GetNick().c_str()),
                                   reinterpret_cast<LONG_PTR>(m_room->GetBirth().c_str()),
                                   reinterpret_cast<LONG_PTR>(member->UserId.c_str()),
                                   reinterpret_cast<LONG_PTR>(member->Nick.c_str()),
                                   reinterpret_cast<LONG_PTR>(member->Birth.c_str())};
        m_room->NotifyOwner(m_room->GetGender() == member->Gender ? CHATNOTIFY_CHARTSAME : CHATNOTIFY_CHARTOTHER,
                            reinterpret_cast<LPARAM>(chart), false);
        break;
    }
    case kMemberHide:
        member->IgnoreWhispers = !member->IgnoreWhispers;
        break;
    case kMemberBlock:
        member->IgnoreAll = !member->IgnoreAll;
        member->IgnoreWhispers = member->IgnoreAll;
        break;
    default:
        break;
    }
}

void CRoomWindow::AskVoteRequest(int selectedRow)
{
    // Someone besides the asker and the target has to decide.
    if (m_room->GetMemberCount() <= 2) {
        Room_MessageBox(m_window, IDS_CHAT_VOTE_FEW, IDS_CHAT_CAPTION, MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::vector<std::string> ids;
    for (int i = 0; i < m_room->GetMemberCount(); ++i)
        ids.push_back(m_room->GetMember(i)->UserId);
    const VoteCandidates candidates = MemberMenu_VoteCandidates(ids, m_room->GetUserId(), selectedRow);
    std::vector<std::string> nicks;
    for (int row : candidates.Rows)
        nicks.push_back(m_room->GetMember(row)->Nick);
    int chosen = -1;
    std::string reason;
    if (!RoomDialogs_AskVoteRequest(m_window, nicks, candidates.Preselect, &chosen, &reason))
        return;
    // The members may have changed while the dialog was open: the vote
    // names the member picked, found again by id.
    const int row = m_room->FindMember(ids[static_cast<size_t>(candidates.Rows[static_cast<size_t>(chosen)])].c_str());
    if (row >= 0)
        m_room->SendVoteRequest(row, reason.c_str());
}

void CRoomWindow::AskNick()
{
    NickQuestion question;
    question.Nick = m_room->GetNick();
    question.OnServer = m_room->IsServerHosted();
    question.Kv = SRM_IsKV(m_room->GetServId());
    question.ServiceId = m_room->GetServId();
    question.Purpose = m_room->GetPurpose();
    question.Avatar = m_room->GetAvatar();
    question.Notify = [this](WPARAM code, LPARAM lParam) { return m_room->NotifyOwner(code, lParam, false); };
    if (RoomDialogs_AskNick(m_window, &question) != 1)
        return;
    if (question.OnServer)
        m_room->SendConfig(question.Nick.c_str(), question.Avatar, question.Purpose.c_str());
    else
        m_room->SendNickChange(question.Nick.c_str());
}

void CRoomWindow::OpenLink(const ENLINK* link)
{
    SendMessageA(m_display, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&link->chrg));
    const std::string url = TextRange(m_display, link->chrg.cpMin, link->chrg.cpMax);
    // A display shows what other members typed: only ordinary links open.
    if (ChatUrl_IsLinkAllowed(url.c_str()))
        ShellExecuteA(m_window, "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void CRoomWindow::StockChosen(LPARAM record)
{
    const std::string base = ChatFolder_InstallConfigValue("URL", "ChatStockInfo", 200);
    if (m_stock.Chosen(record, base.c_str()))
        SetTimer(m_window, kRoomStockTimer, kStockDelayMs, nullptr);
}

void CRoomWindow::StockTimer()
{
    KillTimer(m_window, kRoomStockTimer);
    // No pane shows the page: the address goes to the input line, where
    // the user may send it to the room.
    const std::string address = m_stock.TakePending();
    if (!address.empty())
        SendMessageA(m_window, kRoomMsgAppendMacro, 0, reinterpret_cast<LPARAM>(address.c_str()));
}

void CRoomWindow::OpenConfigUrl(const char* key)
{
    const std::string url = ChatFolder_ConfigValue("URL", key, 1024);
    if (!url.empty() && ChatUrl_IsSharedPageAllowed(url.c_str()))
        ShellExecuteA(m_window, "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void CRoomWindow::FollowModeMenu()
{
    HMENU menu = LoadMenuA(ChatLook_Language(), MAKEINTRESOURCEA(IDM_CHAT_ROOM));
    HMENU modes = menu ? GetSubMenu(menu, 1) : nullptr;
    if (modes) {
        const bool forced = m_room->IsBrowsingForced();
        FollowChoice choice = {m_room->GetFollowMode(), m_room->ShowsSharedPages()};
        ApplyMemberRules(modes, FollowMenu_Rules(forced, choice));
        RECT button;
        GetWindowRect(Control(kRoomFollowMode), &button);
        const int picked = TrackPopupMenu(modes, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, button.left,
                                          button.bottom, 0, m_window, nullptr);
        if (FollowMenu_Pick(forced, picked, &choice)) {
            m_room->SetFollowMode(choice.Mode);
            m_room->SetShowSharedPages(choice.ShowPages);
        }
    }
    if (menu)
        DestroyMenu(menu);
    Redraw(kRoomFollowMode);
    FocusInput();
}

void CRoomWindow::FontSizeMenu()
{
    CChatSettings* settings = ChatSettings_Get();
    HMENU menu = LoadMenuA(ChatLook_Language(), MAKEINTRESOURCEA(IDM_CHAT_ROOM));
    HMENU sizes = menu ? GetSubMenu(menu, 3) : nullptr;
    if (!sizes || !settings) {
        if (menu)
            DestroyMenu(menu);
        return;
    }
    for (const SizeItem& size : kSizes) {
        if (size.Points == settings->Values().FontSize)
            CheckMenuItem(sizes, static_cast<UINT>(size.Command), MF_BYCOMMAND | MF_CHECKED);
    }
    RECT button;
    GetWindowRect(Control(kRoomFontSize), &button);
    const int picked = TrackPopupMenu(sizes, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, button.left,
                                      button.bottom, 0, m_window, nullptr);
    DestroyMenu(menu);
    for (int i = 0; i < kSettableSizes; ++i) {
        if (kSizes[i].Command == picked)
            settings->Values().FontSize = kSizes[i].Points;
    }
    settings->Save();
    Redraw(kRoomFontSize);
    FocusInput();
}

namespace {

// The colour dialog opened on the colour in use; false when the user cancels.
bool PickColor(HWND owner, COLORREF* colour)
{
    static COLORREF custom[16];
    CHOOSECOLORA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = owner;
    choose.rgbResult = *colour;
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorA(&choose))
        return false;
    *colour = choose.rgbResult;
    return true;
}

}  // namespace

void CRoomWindow::ChooseDisplayColor()
{
    CChatSettings* settings = ChatSettings_Get();
    if (!settings)
        return;
    if (PickColor(m_window, &settings->Values().REColor)) {
        SendMessageA(m_display, EM_SETBKGNDCOLOR, 0, settings->Values().REColor);
        settings->Save();
    }
    FocusInput();
}

void CRoomWindow::SaveDisplay()
{
    char path[MAX_PATH] = "";
    const char filter[] = "Text Files(*.txt)\0*.txt\0Rich Text Format(*.rtf)\0*.rtf\0All Files(*.*)\0*.*\0";
    const char* title = Chat_LoadText(IDS_CHAT_SAVE_TITLE);
    OPENFILENAMEA save{};
    save.lStructSize = sizeof save;
    save.hwndOwner = m_window;
    save.lpstrFilter = filter;
    save.nFilterIndex = 1;
    save.lpstrFile = path;
    save.nMaxFile = sizeof path;
    save.lpstrTitle = title;
    save.lpstrDefExt = "txt";
    save.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    if (!GetSaveFileNameA(&save))
        return;
    FILE* file = fopen(path, "w");
    if (!file) {
        Room_MessageBox(m_window, IDS_CHAT_SAVE_FAILED, IDS_CHAT_CAPTION, MB_OK | MB_ICONERROR);
        return;
    }
    ChatDisplay_Flush(m_display);
    EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(file), 0, WriteStream};
    SendMessageA(m_display, EM_STREAMOUT, save.nFilterIndex == 1 ? SF_TEXT : SF_RTF,
                 reinterpret_cast<LPARAM>(&stream));
    fclose(file);
}

void CRoomWindow::ReportSpam()
{
    if (m_room->GetMemberCount() < 2) {
        Room_MessageBox(m_window, IDS_CHAT_SPAM_FEW, IDS_CHAT_CAPTION, MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::vector<const char*> ids, nicks;
    for (int i = 0; i < m_room->GetMemberCount(); ++i) {
        const CChatMember* member = m_room->GetMember(i);
        if (member && member->UserId != m_room->GetUserId()) {
            ids.push_back(member->UserId.c_str());
            nicks.push_back(member->Nick.c_str());
        }
    }
    // The last 50 lines, at most 10,000 bytes.
    ChatDisplay_Flush(m_display);
    const LRESULT lines = SendMessageA(m_display, EM_GETLINECOUNT, 0, 0);
    const LRESULT from = lines > 50 ? SendMessageA(m_display, EM_LINEINDEX, lines - 50, 0) : 0;
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, CP_ACP};
    const LRESULT to = SendMessageA(m_display, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
    std::string text = TextRange(m_display, static_cast<LONG>(from), static_cast<LONG>(to));
    ChatText_CutBytes(&text, 10000);
    const LONG_PTR record[5] = {0, static_cast<LONG_PTR>(ids.size()), reinterpret_cast<LONG_PTR>(ids.data()),
                                reinterpret_cast<LONG_PTR>(nicks.data()), reinterpret_cast<LONG_PTR>(text.c_str())};
    m_room->NotifyOwner(CHATNOTIFY_SPAM, reinterpret_cast<LPARAM>(record), false);
}

void CRoomWindow::RebuildWhisperList()
{
    HWND combo = Control(kRoomWhisper);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    m_whisperIds.clear();
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Chat_LoadText(IDS_CHAT_EVERYONE)));
    int selected = 0;
    if (m_room->GetMemberCount() > 1) {
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kSeparator));
        for (int i = 0; i < m_room->GetMemberCount(); ++i) {
            const CChatMember* member = m_room->GetMember(i);
            if (!member || member->UserId == m_room->GetUserId())
                continue;
            const LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(member->Nick.c_str()));
            m_whisperIds.push_back(member->UserId);
            if (member->UserId == m_room->GetWhisperId())
                selected = static_cast<int>(index);
        }
    }
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void CRoomWindow::WhisperChosen()
{
    HWND combo = Control(kRoomWhisper);
    const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    const size_t member = index >= 2 ? static_cast<size_t>(index - 2) : m_whisperIds.size();
    if (member < m_whisperIds.size()) {
        char nick[256] = "";
        if (SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0) < static_cast<LRESULT>(sizeof nick))
            SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(nick));
        m_room->SetWhisperTarget(m_whisperIds[member].c_str(), nick);
    } else {
        m_room->SetWhisperTarget(nullptr, nullptr);
    }
    MembersChanged();
    FocusInput();
}

void CRoomWindow::ToggleEmoticonPicker()
{
    if (m_picker) {
        DestroyWindow(m_picker);
        m_picker = nullptr;
    } else {
        if (m_macroList) {
            DestroyWindow(m_macroList);
            m_macroList = nullptr;
        }
        m_picker = EmoticonPicker_Open(m_window);
    }
    Redraw(kRoomEmoticons);
    Redraw(kRoomMacros);
}

void CRoomWindow::ToggleMacroList()
{
    if (m_macroList) {
        DestroyWindow(m_macroList);
        m_macroList = nullptr;
    } else {
        if (m_picker) {
            DestroyWindow(m_picker);
            m_picker = nullptr;
        }
        m_macroList = MacroList_Open(m_window);
    }
    Redraw(kRoomEmoticons);
    Redraw(kRoomMacros);
}

int CRoomWindow::AskVote(const char* requesterNick, const char* expelNick, const char* reason)
{
    return RoomDialogs_AskVote(m_window, requesterNick, expelNick, reason);
}

int CRoomWindow::AskPassword(const PasswordSender& send, int timeoutMs)
{
    return RoomDialogs_AskPassword(m_window, send, timeoutMs, &m_passwordDialog);
}

bool CRoomWindow::PasswordAnswered(int reply)
{
    if (!m_passwordDialog)
        return false;
    SendMessageA(m_passwordDialog, kPasswordAnswerMessage, 0, reply);
    return true;
}

void CRoomWindow::ShowVoteResult(int yesCount, int noCount, const char* nick, int expelled)
{
    RoomDialogs_ShowVoteResult(m_window, yesCount, noCount, nick, expelled);
}
