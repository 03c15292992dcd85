#include "RoomWindow.h"

#include "ChatDisplay.h"
#include "ChatDraw.h"
#include "ChatLibrary.h"
#include "ChatLook.h"
#include "BoardCanvas.h"
#include "ChatRoom.h"
#include "ChatSettings.h"
#include "ChatSkinStore.h"
#include "ChatText.h"
#include "RoomChatIds.h"
#include "RoomDialogs.h"
#include "RoomIds.h"
#include "RoomInput.h"
#include "ServerRoomIds.h"
#include "SizeBar.h"
#include "UrlWatchLoad.h"
#include "WebPane.h"

#include <commctrl.h>
#include <richedit.h>

#include <cstdio>

namespace {

const char kViewProperty[] = "QuillRoomWindow";
const int kInputLimit = 500;

struct Captioned {
    int Id;
    int Text;
};

// Buttons with a caption, in the order they are made.
const Captioned kCaptioned[] = {
    {kRoomOptions, IDS_CHAT_BTN_OPTIONS},   {kRoomFindUsers, IDS_CHAT_BTN_FIND},
    {kRoomSpam, IDS_CHAT_BTN_SPAM},         {kRoomHelp, IDS_CHAT_BTN_HELP},
    {kRoomNick, IDS_CHAT_BTN_NICK},         {kRoomSettings, IDS_CHAT_BTN_SETTINGS},
    {kRoomWaitingRoom, IDS_CHAT_BTN_WAITROOM}, {kRoomCloseButton, IDS_CHAT_BTN_CLOSE},
    {kRoomInvite, IDS_CHAT_BTN_INVITE},     {kRoomStatus, IDS_CHAT_BTN_STATUS},
    {kRoomPageNew, IDS_CHAT_BTN_PAGE_NEW},  {kRoomPageSave, IDS_CHAT_BTN_PAGE_SAVE},
    {kRoomPageCommand, IDS_CHAT_BTN_PAGE_CMD},
};

const int kPictureButtons[] = {kRoomCaptionClose, kRoomCaptionMinimize, kRoomSimpleMode, 52015, 52016, 52017,
                               52019, 52020, 52021, 52022, 52023, 52024, 52025, 52026, 52027,
                               52002, 52003, 52004, 52005, 52006};

int CALLBACK AddFontFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM list)
{
    if (font->lfCharSet == SYMBOL_CHARSET || font->lfFaceName[0] == '@')
        return 1;
    HWND combo = reinterpret_cast<HWND>(list);
    if (SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(font->lfFaceName)) == CB_ERR)
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font->lfFaceName));
    return 1;
}

void SetFont(HWND control, HFONT font)
{
    if (font)
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

}  // namespace

CRoomWindow* RoomWindow_From(HWND window)
{
    return static_cast<CRoomWindow*>(GetPropA(window, kViewProperty));
}

CRoomView* RoomView_Create(CChatRoom* room, HWND window)
{
    CRoomWindow* view = new CRoomWindow(room, window);
    if (!view->Create()) {
        delete view;
        return nullptr;
    }
    return view;
}

CRoomWindow::CRoomWindow(CChatRoom* room, HWND window) : m_room(room), m_window(window), m_stock(window)
{
    SetPropA(window, kViewProperty, this);
    if (CChatSkinStore* store = ChatSkin_Store()) {
        m_boardWidth = store->Sizes().BoardWidth;
        m_chatWidth = store->Sizes().ChatWidth;
        m_memberWidth = store->Sizes().MemberWidth;
    }
}

CRoomWindow::~CRoomWindow()
{
    if (IsWindow(m_window))
        RemovePropA(m_window, kViewProperty);
    if (m_displayFont)
        DeleteObject(m_displayFont);
    if (m_background)
        DeleteObject(m_background);
    if (m_memberImages)
        ImageList_Destroy(m_memberImages);
}

bool CRoomWindow::OneToOne() const
{
    return m_room->GetRoomType() == ROOM_ONETOONE;
}

int CRoomWindow::SplitLeft() const
{
    return m_boardShown ? m_boardWidth : 0;
}

int CRoomWindow::SplitRight() const
{
    return OneToOne() ? 0 : SplitLeft() + m_chatWidth;
}

RECT CRoomWindow::Placement(int id) const
{
    CChatSkinStore* store = ChatSkin_Store();
    if (!store)
        return {-1, -1, 0, 0};
    return store->GetChatControlRect(m_window, id, SplitLeft(), SplitRight(), m_room->GetServId().c_str(), m_simple);
}

HWND CRoomWindow::MakeControl(const char* cls, const char* text, DWORD style, DWORD exStyle, int id)
{
    const RECT place = Placement(id);
    const int extra = strcmp(cls, "COMBOBOX") == 0 ? 100 : 0;
    return CreateWindowExA(exStyle, cls, text, WS_CHILD | style, place.left, place.top, place.right - place.left,
                           place.bottom - place.top + extra, m_window,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ChatLook_Module(), nullptr);
}

bool CRoomWindow::Create()
{
    HDC screen = GetDC(nullptr);
    LOGFONTA font{};
    font.lfHeight = -MulDiv(10, GetDeviceCaps(screen, LOGPIXELSY), 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(font.lfFaceName, Chat_DefaultFace(), LF_FACESIZE);
    ReleaseDC(nullptr, screen);
    m_displayFont = CreateFontIndirectA(&font);
    if (m_room->IsServerHosted() && !AskAvatars())
        return false;
    if (!CreateControls())
        return false;
    m_webPane = WebPane_Create(m_room->GetOwner(), m_window, Placement(kRoomWebPane), kRoomWebPane, 1024);
    if (CChatSettings* settings = ChatSettings_Get()) {
        const ChatSettingsValues& v = settings->Values();
        const char* face = v.FontName[0] ? v.FontName : Chat_DefaultFace();
        SendMessageA(Control(kRoomFontFace), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(face));
        SendMessageA(m_display, EM_SETBKGNDCOLOR, 0, v.REColor);
    }
    TitleChanged();
    // The browser's addresses arrive posted, for shared browsing.
    m_urlWatch = UrlWatch_Register(m_window, WM_ROOM_URLWATCH, 0, 0, 1, 1);
    return true;
}

bool CRoomWindow::AskAvatars()
{
    // {nothing, nothing, service id, picker out}; asked again with bitmap
    // IDB_CHAT_MEMBER_EXTRA, the owner puts the picker's image list (with
    // that strip added) in the last word and the count in the third.
    LONG_PTR record[4] = {0, 0, reinterpret_cast<LONG_PTR>(m_room->GetServId().c_str()), 0};
    if (!m_room->NotifyOwner(CHATNOTIFY_AVATAR, reinterpret_cast<LPARAM>(record), false) || !record[3])
        return false;
    m_avatarPicker = record[3];
    record[2] = IDB_CHAT_MEMBER_EXTRA;
    m_room->NotifyOwner(CHATNOTIFY_AVATARLIST, reinterpret_cast<LPARAM>(record), false);
    if (record[3] != m_avatarPicker)
        m_avatarImages = reinterpret_cast<HIMAGELIST>(record[3]);
    return true;
}

bool CRoomWindow::CreateControls()
{
    CChatSkinStore* store = ChatSkin_Store();
    HFONT small = store ? store->SmallFont() : nullptr;
    HFONT bold = store ? store->BoldFont() : nullptr;
    if (!SizeBar_Register(ChatLook_Module()))
        return false;
    HWND leftBar = MakeControl(kSizeBarClass, "", 0, 0, kRoomLeftBar);
    HWND rightBar = MakeControl(kSizeBarClass, "", OneToOne() ? 0 : WS_VISIBLE, 0, kRoomRightBar);
    m_display = MakeControl(RICHEDIT_CLASSA, "",
                            WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                            WS_EX_CLIENTEDGE, kRoomDisplay);
    m_input = MakeControl("COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                          WS_EX_CLIENTEDGE, kRoomInput);
    HWND whisper = MakeControl("COMBOBOX", "", WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 0, kRoomWhisper);
    HWND faces = MakeControl("COMBOBOX", "", WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, 0,
                             kRoomFontFace);
    HWND pages = MakeControl("COMBOBOX", "", WS_VSCROLL | CBS_DROPDOWNLIST, 0, kRoomPageSelector);
    // Titles and nicks are typed by users: an '&' in them is a letter, not
    // a shortcut mark.
    HWND title1 = MakeControl("STATIC", "", WS_VISIBLE | SS_CENTERIMAGE | SS_NOPREFIX, 0, kRoomTitle1);
    HWND title2 = MakeControl("STATIC", "", WS_VISIBLE | SS_CENTERIMAGE | SS_NOPREFIX, 0, kRoomTitle2);
    HWND count = MakeControl("STATIC", "", WS_VISIBLE | SS_RIGHT, 0, kRoomMemberCount);
    HWND pageTitle = MakeControl("STATIC", "", SS_NOPREFIX, 0, kRoomPageTitle);
    HWND canvas = WBCanvas_Create(m_window, kRoomCanvas, m_room);
    if (!leftBar || !rightBar || !m_display || !m_input || !whisper || !faces || !pages || !title1 || !title2 ||
        !count || !pageTitle || !canvas)
        return false;
    SetFont(m_display, m_displayFont);
    ChatDisplay_Prepare(m_display);
    SetFont(m_input, small);
    SendMessageA(m_input, CB_LIMITTEXT, kInputLimit, 0);
    RoomInput_Subclass(this, m_input);
    SetFont(whisper, small);
    SendMessageA(whisper, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Chat_LoadText(IDS_CHAT_EVERYONE)));
    SendMessageA(whisper, CB_SETCURSEL, 0, 0);
    SetFont(faces, small);
    FillFontList();
    SetFont(pages, small);
    char page[32];
    snprintf(page, sizeof page, "%i page", 1);
    SendMessageA(pages, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(page));
    SendMessageA(pages, CB_SETCURSEL, 0, 0);
    for (HWND label : {title1, title2, count, pageTitle})
        SetFont(label, bold);
    for (const Captioned& button : kCaptioned) {
        const bool board = button.Id >= kRoomPageNew && button.Id <= kRoomPageCommand;
        HWND control = MakeControl("BUTTON", Chat_LoadText(button.Text), (board ? 0 : WS_VISIBLE) | BS_OWNERDRAW,
                                   0, button.Id);
        if (!control)
            return false;
        SetFont(control, Chat_GetGuiFont());
    }
    for (int id : kPictureButtons) {
        const bool board = id >= kRoomBoardTool0 && id <= kRoomBoardTool4;
        if (!MakeControl("BUTTON", "", (board ? 0 : WS_VISIBLE) | BS_OWNERDRAW, 0, id))
            return false;
    }
    // The room or the owner's picker frees the image list, not the list view.
    m_members = MakeControl(WC_LISTVIEWA, "",
                            WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                                LVS_SHAREIMAGELISTS,
                            WS_EX_CLIENTEDGE, kRoomMembers);
    if (!m_members)
        return false;
    SetupMemberList();
    return true;
}

void CRoomWindow::FillFontList()
{
    HWND faces = Control(kRoomFontFace);
    HDC dc = GetDC(m_window);
    LOGFONTA all{};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(dc, &all, AddFontFace, reinterpret_cast<LPARAM>(faces), 0);
    ReleaseDC(m_window, dc);
    // The default face is there even when the system names it otherwise.
    if (SendMessageA(faces, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(Chat_DefaultFace())) == CB_ERR)
        SendMessageA(faces, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Chat_DefaultFace()));
}

void CRoomWindow::SetupMemberList()
{
    CChatSkinStore* store = ChatSkin_Store();
    SendMessageA(m_members, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    if (store) {
        ListView_SetBkColor(m_members, store->GetColor(50));
        ListView_SetTextBkColor(m_members, store->GetColor(50));
        ListView_SetTextColor(m_members, store->GetColor(48));
    }
    if (!m_avatarPicker) {
        m_memberImages = ImageList_Create(18, 18, ILC_COLOR16 | ILC_MASK, 4, 4);
        for (int id : {IDB_CHAT_MEMBER_MARKS, IDB_CHAT_MEMBER_EXTRA}) {
            HBITMAP strip = Chat_LoadBitmap(id);
            if (strip) {
                ImageList_AddMasked(m_memberImages, strip, RGB(0, 0, 255));
                DeleteObject(strip);
            }
        }
        ImageList_SetBkColor(m_memberImages, CLR_NONE);
    }
    ListView_SetImageList(m_members, MemberImages(), LVSIL_SMALL);
    RECT rect;
    GetClientRect(m_members, &rect);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = AvatarColumn();
    ListView_InsertColumn(m_members, 0, &column);
    column.cx = rect.right - AvatarColumn() - 22 > 0 ? rect.right - AvatarColumn() - 22 : 60;
    ListView_InsertColumn(m_members, 1, &column);
    column.cx = 18;
    ListView_InsertColumn(m_members, 2, &column);
}

void CRoomWindow::TitleChanged()
{
    std::string first, second, caption;
    m_room->GetTitleTexts(&first, &second, &caption);
    SetWindowTextA(Control(kRoomTitle1), first.c_str());
    SetWindowTextA(Control(kRoomTitle2), second.c_str());
    char count[32];
    snprintf(count, sizeof count, "%i/%i", m_room->GetMemberCount(), m_room->GetMaxMembers());
    SetWindowTextA(Control(kRoomMemberCount), count);
    if (CChatSkinStore* store = ChatSkin_Store()) {
        store->SetCaptionText(caption.c_str());
        DropBackground();
        InvalidateRect(m_window, nullptr, TRUE);
    }
}

void CRoomWindow::HostChanged()
{
    TitleChanged();
    MembersChanged();
}

void CRoomWindow::MembersChanged()
{
    const int images = ImageList_GetImageCount(MemberImages());
    SendMessageA(m_members, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(m_members);
    for (int i = 0; i < m_room->GetMemberCount(); ++i) {
        const CChatMember* member = m_room->GetMember(i);
        if (!member)
            continue;
        LVITEMA item{};
        item.mask = m_avatarPicker ? LVIF_TEXT | LVIF_IMAGE : LVIF_TEXT;
        item.iItem = i;
        item.pszText = const_cast<char*>("");
        item.iImage = member->Avatar;
        ListView_InsertItem(m_members, &item);
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iSubItem = 1;
        item.pszText = const_cast<char*>(member->Nick.c_str());
        const bool target = !m_room->GetWhisperId().empty() && m_room->GetWhisperId() == member->UserId;
        if (images >= 3)
            item.iImage = target ? images - 2 : images - 3;
        else
            item.iImage = member->IsHost() ? 0 : 2;
        ListView_SetItem(m_members, &item);
    }
    SendMessageA(m_members, WM_SETREDRAW, TRUE, 0);
    TitleChanged();
}

void CRoomWindow::LogLine(const char* line, int sent)
{
    WriteChatLog(line, sent ? kChatLogSent : kChatLogReceived);
}

void CRoomWindow::SkinDialog(HWND dialog)
{
    ::SkinDialog(dialog);
}

bool CRoomWindow::DrawDialogItem(LPARAM item)
{
    return RoomDialogs_DrawItem(item);
}

void CRoomWindow::ShowNotice(const char* text, COLORREF color)
{
    CDisplayLine line;
    line.Add(text, color, CFE_BOLD, 10, nullptr, 0);
    line.Add("\n", color, 0, 10, nullptr, 0);
    ChatDisplay_AppendLine(m_display, line);
}

void CRoomWindow::ShowChatLine(const char* nick, const char* text, const RoomFont& font, int whisper)
{
    CDisplayLine line;
    line.Add(nick, font.Color, CFE_BOLD, 10, nullptr, 0);
    line.Add(whisper ? " >> " : ": ", font.Color, CFE_BOLD, 10, nullptr, 0);
    if (m_timeStamps) {
        SYSTEMTIME now;
        GetLocalTime(&now);
        const int hour = now.wHour % 12 == 0 ? 12 : now.wHour % 12;
        char stamp[32];
        snprintf(stamp, sizeof stamp, "[%02d:%02d:%02d%s] ", hour, now.wMinute, now.wSecond,
                 now.wHour < 12 ? "AM" : "PM");
        line.Add(stamp, font.Color, 0, 10, nullptr, 0);
    }
    line.Add(text, font.Color, static_cast<DWORD>(font.Style) & (CFE_BOLD | CFE_ITALIC),
             font.Size > 0 ? font.Size : 10, font.Face, 1);
    line.Add("\n", font.Color, 0, 10, nullptr, 0);
    ChatDisplay_AppendLine(m_display, line);
    if (CChatSettings* settings = ChatSettings_Get())
        Room_AfterMessage(m_display, settings->Values());
}

void CRoomWindow::ShowSharedPage(const char* nick, const char* url)
{
    CDisplayLine line;
    for (const char* part : {nick, Chat_LoadText(IDS_SROOM_PAGE_SHARED), url,
                             Chat_LoadText(IDS_SROOM_PAGE_SHARED_END), "\n"})
        line.Add(part, RGB(0, 0, 0), 0, 10, nullptr, 0);
    ChatDisplay_AppendLine(m_display, line);
    if (CChatSettings* settings = ChatSettings_Get())
        Room_AfterMessage(m_display, settings->Values());
}

void CRoomWindow::OnDestroy()
{
    UrlWatch_Unregister(m_urlWatch);
    if (CChatSettings* settings = ChatSettings_Get())
        settings->Save();
    if (m_webPane)
        WebPane_Destroy(m_room->GetOwner(), m_window, kRoomWebPane);
    m_webPane = nullptr;
    if (m_picker)
        DestroyWindow(m_picker);
    if (m_macroList)
        DestroyWindow(m_macroList);
    KillTimer(m_window, kRoomStockTimer);
    if (m_room->GetRoomType() == ROOM_ONETOONE)
        m_room->NotifyOwner(CHATNOTIFY_PRIVATECLOSED, 0, true);
    else if (m_room->GetRoomType() == ROOM_SECRET)
        m_room->NotifyOwner(CHATNOTIFY_PRIVATECLOSED, 1, true);
    if (m_avatarPicker)
        m_room->NotifyOwner(CHATNOTIFY_AVATARFREE, m_avatarPicker, false);
    m_avatarPicker = 0;
    m_avatarImages = nullptr;
    RemovePropA(m_window, kViewProperty);
    // The last room takes the skin store with it; the owner fills it again
    // before the next room.
    if (ChatLib_Rooms().size() <= 1)
        ChatSkin_Release();
}
