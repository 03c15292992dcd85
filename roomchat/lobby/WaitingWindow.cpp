// The waiting-room window: its controls at the skin's places, the three
// lists and their rows, the channel box, the buttons and the title drag.
#include "WaitingRoom.h"


#include "ChatDraw.h"
#include "ChatFolders.h"
#include "ChatLibrary.h"
#include "ChatLook.h"
#include "ChatMacros.h"
#include "ChatSkinStore.h"
#include "ChatText.h"
#include "RoomProtoIds.h"
#include "TitleTip.h"
#include "WaitingRoomIds.h"
#include "WebPane.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <ctime>
#include <string>

namespace {

const char WaitingClass[] = "RCWaitingRoomWindowClass";
const UINT WM_WAIT_LINK = 4025;
const UINT WM_WAIT_FAIL = 4037;
const UINT_PTR WaitReplyTimer = 1;
// The room list's title tip hides this long after the mouse last moved.
const UINT_PTR kTitleTipTimer = 1;
const UINT kTitleTipDelayMs = 3000;
const int IDS_UI_LANGUAGE = 2312;
const int IDS_DEFAULT_FACE = 445;

struct Column {
    int Text;  // 0: an empty header
    int Width;
};

const Column RoomColumns[6] = {{0, 20}, {IDS_WAIT_COL_TITLE, 80}, {IDS_WAIT_COL_MEMBERS, 60},
                               {IDS_WAIT_COL_KIND, 60}, {0, 0}, {0, 0}};
const Column KVColumns[6] = {{0, 20}, {IDS_WAIT_COL_KVNICK, 140}, {IDS_WAIT_COL_AGE, 50},
                             {IDS_WAIT_COL_GENDER, 50}, {IDS_WAIT_COL_ZONE, 50}, {0, 0}};
const Column MemberColumns[6] = {{0, 20}, {IDS_WAIT_COL_NICK, 95}, {IDS_WAIT_COL_AGE, 36},
                                 {IDS_WAIT_COL_GENDER, 36}, {IDS_WAIT_COL_ZONE, 36}, {IDS_WAIT_COL_COMMENT, 87}};

// Row colours by list: normal text on background, selected text on background.
struct RowColors {
    int Text, Back, SelectedText, SelectedBack;
};

const char* Shown(const LobbyText& value)
{
    return value == "novalue" ? "" : value.c_str();
}

void SetColumns(HWND list, const Column columns[6])
{
    for (int i = 0; i < 6; ++i) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = columns[i].Width;
        column.pszText = const_cast<char*>(columns[i].Text ? Chat_LoadText(columns[i].Text) : "");
        SendMessageA(list, LVM_SETCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
}

void AddRow(HWND list, int row, int image, LPARAM data, std::initializer_list<std::string> texts)
{
    int column = 0;
    for (const std::string& text : texts) {
        LVITEMA item = {};
        item.iItem = row;
        item.iSubItem = column;
        item.pszText = const_cast<char*>(text.c_str());
        if (column == 0) {
            item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
            item.iImage = image;
            item.lParam = data;
            SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        } else {
            item.mask = LVIF_TEXT;
            SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        }
        ++column;
    }
}

std::string Age(const std::string& birth)
{
    time_t now = time(nullptr);
    tm today = *localtime(&now);
    bool korean = std::string(Chat_LoadText(IDS_UI_LANGUAGE)) == "Korean";
    return LBY_AgeText(birth, korean, today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
}

// Headers refuse tracking and divider double clicks: columns keep their
// widths.
LRESULT CALLBACK HeaderProc(HWND header, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_SETCURSOR)
        return TRUE;
    return DefSubclassProc(header, message, wParam, lParam);
}

LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == HDN_BEGINTRACKA || header->code == HDN_BEGINTRACKW ||
            header->code == HDN_DIVIDERDBLCLICKA || header->code == HDN_DIVIDERDBLCLICKW)
            return TRUE;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

// The channel box paints as usual, then the skin's drop-down arrow over its
// button: the waiting-room face's pressed picture while the list is open.
LRESULT CALLBACK ChannelBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
    CChatSkinStore* store = ChatSkin_Store();
    if (message != WM_PAINT || !store)
        return result;
    const bool open = SendMessageA(box, CB_GETDROPPEDSTATE, 0, 0) != 0;
    HBITMAP arrow = store->GetButtonFaceBitmap(open ? 0 : 1);
    SIZE size;
    RECT client;
    if (!arrow || !Chat_BitmapSize(arrow, &size) || !GetClientRect(box, &client))
        return result;
    RECT place = {client.right - 18, client.top, client.right, client.bottom};
    InflateRect(&place, -2, -2);
    HDC dc = GetDC(box);
    Chat_TransparentBlt(dc, place.left, place.top, std::min<int>(size.cx, place.right - place.left),
                        std::min<int>(size.cy, place.bottom - place.top), arrow, 0, 0, RGB(0, 0, 255),
                        Chat_GetPalette());
    ReleaseDC(box, dc);
    return result;
}

// An image strip of the language library as a list's image list: 18-pixel
// pictures, blue see-through.
HIMAGELIST LoadStrip(int bitmapId)
{
    HBITMAP strip = static_cast<HBITMAP>(
        LoadImageA(ChatLook_Language(), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!strip)
        return nullptr;
    BITMAP size = {};
    GetObjectA(strip, sizeof size, &size);
    HIMAGELIST images = ImageList_Create(18, 18, ILC_COLOR24 | ILC_MASK, size.bmWidth / 18, 0);
    if (images)
        ImageList_AddMasked(images, strip, RGB(0, 0, 255));
    DeleteObject(strip);
    return images;
}

// The room list shows a title too wide for its column whole in the tip
// (the list's reference data) while the mouse is over it.
LRESULT CALLBACK RoomsListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR tip)
{
    if (message != WM_MOUSEMOVE)
        return DefSubclassProc(list, message, wParam, lParam);
    LVHITTESTINFO hit = {};
    hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const LRESULT row = SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    RECT cell = {};
    cell.top = 1;
    cell.left = LVIR_BOUNDS;
    RECT rowRect = {};
    rowRect.left = LVIR_BOUNDS;
    // Only the title column: the row is hit, then its title cell.
    if (row >= 0 && SendMessageA(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell)) &&
        PtInRect(&cell, hit.pt) &&
        SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rowRect))) {
        char title[512] = "";
        LVITEMA item = {};
        item.iSubItem = 1;
        item.pszText = title;
        item.cchTextMax = sizeof title;
        SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        const int width = static_cast<int>(SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(title)));
        RECT place;
        if (TitleTip_CellRect(cell, rowRect.left, width, &place)) {
            MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&place), 2);
            SendMessageA(reinterpret_cast<HWND>(tip), kTitleTipShow, reinterpret_cast<WPARAM>(title),
                         reinterpret_cast<LPARAM>(&place));
        }
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

int SelectedRow(HWND list)
{
    return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void SelectRow(HWND list, int row)
{
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

}  // namespace

bool CWaitingRoom::Init(HWND owner, int ownerMessage, const char* userId, const char* name, const char* birth,
                        const char* gender, const char* zone, const char* job, int ipType)
{
    m_Owner = owner;
    m_OwnerMessage = ownerMessage;
    m_Own.UserId = userId ? userId : "";
    m_Own.Name = name ? name : "";
    m_Own.Birth = birth ? birth : "";
    m_Own.Gender = gender ? gender : "";
    m_Own.Zone = zone ? zone : "";
    m_Own.Job = job ? job : "";
    m_IPType = ipType;
    m_Channel.Values = m_Own;
    HINSTANCE instance = ChatLib_Instance();
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExA(instance, WaitingClass, &windowClass)) {
        windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = WndProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = WaitingClass;
        windowClass.hIcon = LoadIconA(ChatLib_Resources(), MAKEINTRESOURCEA(101));
        windowClass.hIconSm = windowClass.hIcon;
        if (!RegisterClassExA(&windowClass))
            return false;
    }
    int width = 640, height = 480;
    if (CChatSkinStore* store = ChatSkin_Store()) {
        if (store->Sizes().WaitDefaultWidth > 0)
            width = store->Sizes().WaitDefaultWidth;
        if (store->Sizes().WaitDefaultHeight > 0)
            height = store->Sizes().WaitDefaultHeight;
    }
    HWND parent = owner ? GetParent(owner) : nullptr;
    HWND ownerWindow = IsWindow(parent) ? parent : owner;
    m_Window = CreateWindowExA(WS_EX_APPWINDOW, WaitingClass, Chat_LoadText(IDS_WAIT_CAPTION),
                               WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 50, 30, width, height,
                               ownerWindow, nullptr, instance, this);
    return m_Window != nullptr;
}

LRESULT CALLBACK CWaitingRoom::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CWaitingRoom*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        self = static_cast<CWaitingRoom*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->m_Window = window;
    }
    if (!self)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        return self->CreateControls() ? 0 : -1;
    case WM_WAIT_LINK:
        self->OnLinkNotice(wParam, lParam);
        return 0;
    case WM_WAIT_FAIL:
        self->Leave(false);
        return 0;
    case WM_TIMER:
        if (wParam == WaitReplyTimer)
            self->OnReplyTimer();
        return 0;
    case WM_COMMAND:
        self->OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            Chat_CloseWaitingRoom();
            return 0;
        }
        break;
    case WM_CLOSE:
        Chat_CloseWaitingRoom();
        return 0;
    case WM_SIZE:
        self->Layout();
        return 0;
    case WM_LBUTTONDOWN:
        // The top strip drags the frameless window.
        if (static_cast<short>(HIWORD(lParam)) < 26) {
            ReleaseCapture();
            SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        if (CChatSkinStore* store = ChatSkin_Store()) {
            store->PaintWaitBackground(window, self->m_Channel.Values.ServId.c_str());
            return 1;
        }
        break;
    case WM_CTLCOLORSTATIC: {
        CChatSkinStore* store = ChatSkin_Store();
        if (!store)
            break;
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, store->GetColor(8));
        SetBkColor(dc, store->GetColor(0));
        SetBkMode(dc, OPAQUE);
        return reinterpret_cast<LRESULT>(store->GetBrush(0));
    }
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
    case WM_DRAWITEM:
        self->OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code == NM_CUSTOMDRAW &&
            (header->idFrom == kWaitRooms || header->idFrom == kWaitMembers || header->idFrom == kWaitLobby))
            return self->OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
        if (header->code == NM_DBLCLK)
            self->EnterSelectedRoom();
        if (header->code == LVN_ITEMCHANGED && header->idFrom == kWaitRooms) {
            auto* change = reinterpret_cast<NMLISTVIEW*>(lParam);
            if ((change->uNewState & LVIS_SELECTED) && change->iItem != self->m_ShownRoom)
                self->ShowMembers(change->iItem);
        }
        return 0;
    }
    case WM_DESTROY:
        self->OnDestroy();
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        self->m_Window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool CWaitingRoom::CreateControls()
{
    HDC screen = GetDC(nullptr);
    int height = -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    m_Font = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                         Chat_LoadText(IDS_DEFAULT_FACE));
    if (!m_Font)
        return false;
    AskAvatars();
    RECT pane = {0, 0, 0, 0};
    if (CChatSkinStore* store = ChatSkin_Store())
        pane = store->GetWaitControlRect(m_Window, kWaitWebPane, m_Channel.Values.ServId.c_str());
    m_Pane = WebPane_Create(m_Owner, m_Window, pane, kWaitWebPane, 1025);
    HINSTANCE instance = ChatLib_Instance();
    struct Made {
        int Id;
        const char* Class;
        DWORD Style;
        int Text;
    };
    const Made controls[] = {
        {kWaitCaptionClose, "BUTTON", BS_OWNERDRAW, 0},
        {kWaitCaptionMinimize, "BUTTON", BS_OWNERDRAW, 0},
        {kWaitCreate, "BUTTON", BS_OWNERDRAW, 0},
        {kWaitEnter, "BUTTON", BS_OWNERDRAW, 0},
        {kWaitRefresh, "BUTTON", BS_OWNERDRAW, 0},
        {kWaitChannelLabel, "STATIC", SS_LEFT | SS_NOPREFIX, 0},
        {kWaitCountLabel, "STATIC", SS_LEFT | SS_NOPREFIX, 0},
        {kWaitFindUsers, "BUTTON", BS_OWNERDRAW, IDS_WAIT_FIND_USERS},
        {kWaitPolicy, "BUTTON", BS_OWNERDRAW, IDS_WAIT_POLICY},
        {kWaitOptions, "BUTTON", BS_OWNERDRAW, IDS_WAIT_OPTIONS},
        {kWaitHelp, "BUTTON", BS_OWNERDRAW, IDS_WAIT_HELP},
        {kWaitClose, "BUTTON", BS_OWNERDRAW, IDS_WAIT_CLOSE},
        {kWaitRooms, WC_LISTVIEWA, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, 0},
        // The members' avatar list stays the owner's: it is handed back.
        {kWaitMembers, WC_LISTVIEWA,
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | LVS_SHAREIMAGELISTS, 0},
        {kWaitLobby, WC_LISTVIEWA, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, 0},
        {kWaitChannelBox, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, IDS_WAIT_CHANNELS},
    };
    const int backs[3] = {22, 32, 42};
    for (const Made& made : controls) {
        bool list = made.Id == kWaitRooms || made.Id == kWaitMembers || made.Id == kWaitLobby;
        HWND control = CreateWindowExA(list ? WS_EX_CLIENTEDGE : 0, made.Class,
                                       made.Text ? Chat_LoadText(made.Text) : "",
                                       WS_CHILD | WS_VISIBLE | made.Style, 0, 0, 0, made.Id == kWaitChannelBox ? 200 : 0,
                                       m_Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(made.Id)), instance,
                                       nullptr);
        if (!control)
            return false;
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_Font), 0);
        if (made.Id == kWaitChannelBox)
            SetWindowSubclass(control, ChannelBoxProc, 1, 0);
        if (!list)
            continue;
        SendMessageA(control, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
        if (CChatSkinStore* store = ChatSkin_Store())
            SendMessageA(control, LVM_SETBKCOLOR, 0, store->GetColor(backs[made.Id - kWaitRooms]));
        for (int i = 0; i < 6; ++i) {
            LVCOLUMNA column = {};
            column.mask = LVCF_WIDTH | LVCF_TEXT;
            column.pszText = const_cast<char*>("");
            SendMessageA(control, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
        }
        HIMAGELIST images = made.Id == kWaitMembers ? m_Avatars : LoadStrip(made.Id == kWaitRooms ? IDB_WAIT_ROOM_KINDS
                                                                                                  : IDB_WAIT_GENDERS);
        if (images)
            SendMessageA(control, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
        SetWindowSubclass(control, ListProc, 1, 0);
        HWND tip = nullptr;
        if (made.Id == kWaitRooms &&
            TitleTip_Create(instance, control, &tip, kTitleTipTimer, kTitleTipDelayMs, GetSysColorBrush(COLOR_INFOBK),
                            m_Font))
            SetWindowSubclass(control, RoomsListProc, 2, reinterpret_cast<DWORD_PTR>(tip));
        SetWindowSubclass(reinterpret_cast<HWND>(SendMessageA(control, LVM_GETHEADER, 0, 0)), HeaderProc, 1, 0);
    }
    SetUpColumns();
    FillChannelBox();
    return true;
}

void CWaitingRoom::Layout()
{
    CChatSkinStore* store = ChatSkin_Store();
    if (!store || !m_Window)
        return;
    const int ids[] = {kWaitChannelLabel, kWaitCountLabel, kWaitCreate,  kWaitEnter,         kWaitRefresh,
                       kWaitFindUsers,    kWaitOptions,    kWaitHelp,    kWaitClose,         kWaitRooms,
                       kWaitMembers,      kWaitLobby,      kWaitChannelBox, kWaitCaptionClose, kWaitCaptionMinimize,
                       kWaitPolicy};
    for (int id : ids) {
        RECT place = store->GetWaitControlRect(m_Window, id, m_Channel.Values.ServId.c_str());
        HWND control = GetDlgItem(m_Window, id);
        if (place.left < 0 && place.right <= 0) {
            ShowWindow(control, SW_HIDE);
            continue;
        }
        int height = place.bottom - place.top;
        if (id == kWaitChannelBox)
            height = 200;
        MoveWindow(control, place.left, place.top, place.right - place.left, height, TRUE);
        ShowWindow(control, SW_SHOW);
    }
    InvalidateRect(m_Window, nullptr, TRUE);
}

void CWaitingRoom::SetUpColumns()
{
    bool kv = SRM_IsKV(m_Channel.Values.ServId);
    SetColumns(GetDlgItem(m_Window, kWaitRooms), RoomColumns);
    SetColumns(GetDlgItem(m_Window, kWaitMembers), kv ? KVColumns : MemberColumns);
    SetColumns(GetDlgItem(m_Window, kWaitLobby), kv ? KVColumns : MemberColumns);
}

void CWaitingRoom::ShowCount(int count)
{
    char text[256];
    snprintf(text, sizeof text, "%s: %i%s", Chat_LoadText(IDS_WAIT_COUNT), count,
             Chat_LoadText(IDS_WAIT_COUNT_TAIL));
    SetDlgItemTextA(m_Window, kWaitCountLabel, text);
}

void CWaitingRoom::ShowChannelName()
{
    HWND label = GetDlgItem(m_Window, kWaitChannelLabel);
    RECT box;
    GetClientRect(label, &box);
    std::string name = m_Channel.Values.Channel;
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, m_Font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, name.c_str(), static_cast<int>(name.size()), &size);
    if (size.cx > box.right && box.right > 0) {
        // The longest start that fits with "..." after it (up to 99 tried).
        std::string cut;
        for (size_t n = std::min<size_t>(name.size(), 99); n > 0; --n) {
            cut = name;
            ChatText_CutBytes(&cut, n);
            cut += "...";
            GetTextExtentPoint32A(dc, cut.c_str(), static_cast<int>(cut.size()), &size);
            if (size.cx <= box.right)
                break;
        }
        name = cut;
    }
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    SetWindowTextA(label, name.c_str());
}

void CWaitingRoom::FillLists()
{
    SetUpColumns();
    HWND rooms = GetDlgItem(m_Window, kWaitRooms);
    HWND lobby = GetDlgItem(m_Window, kWaitLobby);
    SendMessageA(rooms, LVM_DELETEALLITEMS, 0, 0);
    SendMessageA(GetDlgItem(m_Window, kWaitMembers), LVM_DELETEALLITEMS, 0, 0);
    SendMessageA(lobby, LVM_DELETEALLITEMS, 0, 0);
    int row = 0;
    for (const LobbyRoom& room : m_Lists.Rooms) {
        bool isPrivate = room.RoomType == "private";
        std::string count = std::to_string(room.MemberCount) + "/" + std::to_string(room.MemberLimit);
        AddRow(rooms, row++, isPrivate ? 1 : 0, 0,
               {"", room.Title, count, Chat_LoadText(isPrivate ? IDS_ROOM_PRIVATE : IDS_ROOM_PUBLIC)});
    }
    const std::string female = Chat_LoadText(IDS_WAIT_FEMALE);
    row = 0;
    for (const LobbyMember& member : m_Lists.Waiting)
        AddRow(lobby, row++, LBY_GenderImage(member.Gender, female), 0,
               {"", Shown(member.Nick), Age(member.Birth), Shown(member.Gender), Shown(member.Zone),
                Shown(member.Comment)});
    ShowCount(m_Lists.LobbyCount);
    m_ShownRoom = -1;
    if (!m_Lists.Rooms.empty())
        ShowMembers(0);
    FillChannelBox();
}


CWaitingRoom::ListChoice CWaitingRoom::TakeChoice() const
{
    ListChoice choice;
    if (!m_Window)
        return choice;
    const int room = SelectedRow(GetDlgItem(m_Window, kWaitRooms));
    if (room >= 0 && room < static_cast<int>(m_Lists.Rooms.size()))
        choice.RoomId = m_Lists.Rooms[static_cast<size_t>(room)].RoomId;
    const int waiting = SelectedRow(GetDlgItem(m_Window, kWaitLobby));
    if (waiting >= 0 && waiting < static_cast<int>(m_Lists.Waiting.size()))
        choice.LobbyUserId = m_Lists.Waiting[static_cast<size_t>(waiting)].UserId;
    return choice;
}

void CWaitingRoom::RestoreChoice(const ListChoice& choice)
{
    for (size_t i = 0; !choice.RoomId.empty() && i < m_Lists.Rooms.size(); ++i) {
        if (m_Lists.Rooms[i].RoomId == choice.RoomId) {
            SelectRow(GetDlgItem(m_Window, kWaitRooms), static_cast<int>(i));
            if (m_ShownRoom != static_cast<int>(i))
                ShowMembers(static_cast<int>(i));
            break;
        }
    }
    for (size_t i = 0; !choice.LobbyUserId.empty() && i < m_Lists.Waiting.size(); ++i) {
        if (m_Lists.Waiting[i].UserId == choice.LobbyUserId) {
            SelectRow(GetDlgItem(m_Window, kWaitLobby), static_cast<int>(i));
            break;
        }
    }
}

void CWaitingRoom::ShowMembers(int index)
{
    HWND members = GetDlgItem(m_Window, kWaitMembers);
    SendMessageA(members, LVM_DELETEALLITEMS, 0, 0);
    m_ShownRoom = index;
    if (index < 0 || index >= static_cast<int>(m_Lists.Rooms.size()))
        return;
    int row = 0;
    for (const LobbyMember& member : m_Lists.Rooms[static_cast<size_t>(index)].Members)
        AddRow(members, row++, member.Avatar, member.Host ? 1 : 0,
               {"", Shown(member.Nick), Age(member.Birth), Shown(member.Gender), Shown(member.Zone),
                Shown(member.Comment)});
}

void CWaitingRoom::FillChannelBox()
{
    HWND box = GetDlgItem(m_Window, kWaitChannelBox);
    if (!box)
        return;
    SendMessageA(box, CB_RESETCONTENT, 0, 0);
    SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Chat_LoadText(IDS_WAIT_CHANNEL_FIRST)));
    SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::string(32, '-').c_str()));
    if (const WaitingChannelList* list = FindChannelList(m_Channel.Values.ServId)) {
        for (const auto& channel : list->Channels)
            SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(channel.Channel.c_str()));
    }
    SendMessageA(box, CB_SETCURSEL, 0, 0);
}

void CWaitingRoom::OnChannelChosen()
{
    HWND box = GetDlgItem(m_Window, kWaitChannelBox);
    int index = static_cast<int>(SendMessageA(box, CB_GETCURSEL, 0, 0));
    SendMessageA(box, CB_SETCURSEL, 0, 0);
    const WaitingChannelList* list = FindChannelList(m_Channel.Values.ServId);
    if (index < 2 || !list || index - 2 >= static_cast<int>(list->Channels.size()))
        return;
    const auto channel = list->Channels[static_cast<size_t>(index - 2)];
    if (channel.CatId == m_Channel.Values.CatId)
        return;
    std::string servId = m_Channel.Values.ServId, url = list->ListUrl;
    Leave(true);
    Open(channel.Server.c_str(), channel.Port, servId.c_str(), channel.CatId.c_str(), channel.Channel.c_str(),
         channel.Nick.c_str(), url.c_str(), channel.Grade, false);
}

void CWaitingRoom::OnCommand(int id, int code)
{
    switch (id) {
    case kWaitCreate:
        if (SRM_IsKV(m_Channel.Values.ServId))
            CreateRoom(m_Channel.Values.Host, m_Channel.Values.Port);
        else
            SendLobby(LBY_WhichChat(m_Channel.Values));
        break;
    case kWaitEnter:
        EnterSelectedRoom();
        break;
    case kWaitRefresh:
        if (m_Shown)
            SendLobby(LBY_RoomList(m_Channel.Values));
        break;
    case kWaitFindUsers:
    case kWaitOptions:
        if (m_Owner)
            SendMessageA(m_Owner, static_cast<UINT>(m_OwnerMessage),
                         id == kWaitFindUsers ? CHATNOTIFY_SEARCH : CHATNOTIFY_OPTIONS,
                         reinterpret_cast<LPARAM>(m_Window));
        break;
    case kWaitHelp:
    case kWaitPolicy: {
        std::string url = ChatFolder_ConfigValue("URL", id == kWaitHelp ? "ChatHelp" : "ChatPolicy", 1025);
        if (!url.empty())
            ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        break;
    }
    case kWaitClose:
    case kWaitCaptionClose:
        Chat_CloseWaitingRoom();
        break;
    case kWaitCaptionMinimize:
        ShowWindow(m_Window, SW_MINIMIZE);
        break;
    case kWaitChannelBox:
        if (code == CBN_SELCHANGE)
            OnChannelChosen();
        else if (code == CBN_CLOSEUP)
            InvalidateRect(GetDlgItem(m_Window, id), nullptr, TRUE);
        break;
    default:
        break;
    }
}

LRESULT CWaitingRoom::OnCustomDraw(NMLVCUSTOMDRAW* draw)
{
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return CDRF_DODEFAULT;
    CChatSkinStore* store = ChatSkin_Store();
    if (!store)
        return CDRF_DODEFAULT;
    static const RowColors colors[3] = {{30, 32, 21, 23}, {20, 22, 31, 33}, {40, 42, 41, 43}};
    int which = static_cast<int>(draw->nmcd.hdr.idFrom) - kWaitRooms;
    HWND list = draw->nmcd.hdr.hwndFrom;
    int row = static_cast<int>(draw->nmcd.dwItemSpec);
    bool selected = (SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) & LVIS_SELECTED) != 0;
    const RowColors& c = colors[which];
    draw->clrText = store->GetColor(selected ? c.SelectedText : c.Text);
    draw->clrTextBk = store->GetColor(selected ? c.SelectedBack : c.Back);
    if (which == 1 && draw->nmcd.lItemlParam)
        draw->clrText = RGB(0, 0, 255);
    if (selected) {
        // Drawn in the skin's colours, not the system highlight.
        draw->nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_FOCUS);
    }
    return CDRF_NEWFONT;
}

void CWaitingRoom::OnDrawItem(const DRAWITEMSTRUCT* item)
{
    CChatSkinStore* store = ChatSkin_Store();
    if (!item)
        return;
    int id = static_cast<int>(item->CtlID);
    bool face = id == kWaitCreate || id == kWaitEnter || id == kWaitRefresh || id == kWaitCaptionClose ||
                id == kWaitCaptionMinimize;
    if (store && face && store->FindButtonFace(id)) {
        store->DrawBitmapButton(id, 0, 0, item, 0);
        return;
    }
    if (store) {
        store->DrawPushButton(item);
        return;
    }
    DrawFrameControl(item->hDC, const_cast<RECT*>(&item->rcItem), DFC_BUTTON, DFCS_BUTTONPUSH);
}

void CWaitingRoom::AskAvatars()
{
    if (!m_Owner)
        return;
    // {nothing, nothing, service id, selection}: the owner makes a picker
    // and puts it in the fourth word; then, asked again with no extra
    // bitmap, puts the picker's image list there.
    LONG_PTR record[4] = {0, 0, reinterpret_cast<LONG_PTR>(m_Channel.Values.ServId.c_str()), 0};
    if (!SendMessageA(m_Owner, static_cast<UINT>(m_OwnerMessage), CHATNOTIFY_AVATAR,
                      reinterpret_cast<LPARAM>(record)) ||
        !record[3])
        return;
    m_AvatarPicker = record[3];
    record[2] = -1;
    SendMessageA(m_Owner, static_cast<UINT>(m_OwnerMessage), CHATNOTIFY_AVATARLIST, reinterpret_cast<LPARAM>(record));
    if (record[3] != m_AvatarPicker)
        m_Avatars = reinterpret_cast<HIMAGELIST>(record[3]);
}

void CWaitingRoom::OnDestroy()
{
    KillTimer(m_Window, WaitReplyTimer);
    if (m_Owner && m_AvatarPicker)
        SendMessageA(m_Owner, static_cast<UINT>(m_OwnerMessage), CHATNOTIFY_AVATARFREE, m_AvatarPicker);
    m_AvatarPicker = 0;
    m_Avatars = nullptr;
    if (m_Pane) {
        WebPane_Destroy(m_Owner, m_Window, kWaitWebPane);
        m_Pane = nullptr;
    }
}
