#include "MacroList.h"

#include "ChatLook.h"
#include "ChatSettings.h"
#include "ChatText.h"
#include "EmoticonPicker.h"
#include "RoomChatIds.h"
#include "RoomDialogs.h"
#include "RoomIds.h"

#include <commctrl.h>

#include <string>

namespace {

const int kListWidth = 250;
const size_t kMacroTextLimit = 80;
const char kRoomProperty[] = "QuillMacroListRoom";

HWND RoomOf(HWND dialog)
{
    return static_cast<HWND>(GetPropA(dialog, kRoomProperty));
}

void Layout(HWND dialog)
{
    RECT client;
    GetClientRect(dialog, &client);
    const int width = client.right;
    const int height = client.bottom;
    MoveWindow(GetDlgItem(dialog, IDC_MACRO_LIST), 2, 0, width - 2, height - 33, TRUE);
    MoveWindow(GetDlgItem(dialog, IDC_MACRO_OPTIONS), 2, height - 27, 50, 21, TRUE);
    MoveWindow(GetDlgItem(dialog, IDOK), width - 113, height - 27, 50, 21, TRUE);
    MoveWindow(GetDlgItem(dialog, IDCANCEL), width - 57, height - 27, 50, 21, TRUE);
}

void AddColumn(HWND list, int index, int width, const char* title)
{
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = width;
    column.pszText = const_cast<char*>(title);
    ListView_InsertColumn(list, index, &column);
}

void Fill(HWND dialog)
{
    HWND list = GetDlgItem(dialog, IDC_MACRO_LIST);
    ListView_DeleteAllItems(list);
    const CChatSettings* settings = ChatSettings_Get();
    if (!settings)
        return;
    int row = 0;
    for (const ChatMacro& macro : settings->Macros()) {
        LVITEMA item{};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        item.iImage = macro.HotKey ? 1 : 0;
        ListView_InsertItem(list, &item);
        ListView_SetItemText(list, row, 1, const_cast<char*>(macro.Key));
        ListView_SetItemText(list, row, 2, const_cast<char*>(macro.Text));
        ++row;
    }
}

void Prepare(HWND dialog)
{
    HWND list = GetDlgItem(dialog, IDC_MACRO_LIST);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 0);
    for (int icon : {IDI_CHAT_MACRO_ABB, IDI_CHAT_MACRO_HOTKEY}) {
        HICON loaded = static_cast<HICON>(
            LoadImageA(ChatLook_Language(), MAKEINTRESOURCEA(icon), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
        if (loaded) {
            ImageList_AddIcon(images, loaded);
            DestroyIcon(loaded);
        }
    }
    // The list view frees its image list with itself.
    SetWindowLongPtrA(list, GWL_STYLE, GetWindowLongPtrA(list, GWL_STYLE) & ~static_cast<LONG_PTR>(LVS_SHAREIMAGELISTS));
    ListView_SetImageList(list, images, LVSIL_SMALL);
    AddColumn(list, 0, 20, "");
    AddColumn(list, 1, 60, Chat_LoadText(IDS_CHAT_MACRO_KEY));
    AddColumn(list, 2, 1000, Chat_LoadText(IDS_CHAT_MACRO_TEXT));
    Fill(dialog);
}

// Hands the row's macro to the room's input line and brings the room up.
void Choose(HWND dialog, int row)
{
    if (row < 0)
        return;
    char text[kMacroTextLimit + 1] = "";
    ListView_GetItemText(GetDlgItem(dialog, IDC_MACRO_LIST), row, 2, text, sizeof text);
    HWND room = RoomOf(dialog);
    SendMessageA(room, kRoomMsgAppendMacro, 0, reinterpret_cast<LPARAM>(text));
    SetActiveWindow(room);
}

void PlaceBeside(HWND dialog, const RECT& room)
{
    RECT rect;
    GetWindowRect(dialog, &rect);
    int x = 0;
    if (EmoticonPicker_Place(room, rect.right - rect.left, GetSystemMetrics(SM_CXSCREEN), &x))
        MoveWindow(dialog, x, room.top, rect.right - rect.left, room.bottom - room.top, TRUE);
}

INT_PTR CALLBACK MacroListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const UINT macroChanged = RegisterWindowMessageA("MacroChanged");
    if (message == macroChanged && macroChanged != 0) {
        if (CChatSettings* settings = ChatSettings_Get())
            settings->LoadMacros();
        Fill(dialog);
        return TRUE;
    }
    switch (message) {
    case WM_INITDIALOG:
        SetPropA(dialog, kRoomProperty, reinterpret_cast<HANDLE>(lParam));
        Prepare(dialog);
        Layout(dialog);
        SkinDialog(dialog);
        return TRUE;
    case WM_SIZE:
        Layout(dialog);
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == IDC_MACRO_LIST && header->code == NM_DBLCLK)
            Choose(dialog, reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
        return TRUE;
    }
    case kRoomMsgPlaceTool:
        if (lParam)
            PlaceBeside(dialog, *reinterpret_cast<const RECT*>(lParam));
        return TRUE;
    case WM_DRAWITEM:
        return RoomDialogs_DrawItem(lParam);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK)
            Choose(dialog, ListView_GetNextItem(GetDlgItem(dialog, IDC_MACRO_LIST), -1, LVNI_SELECTED));
        else if (LOWORD(wParam) == IDCANCEL)
            DestroyWindow(dialog);
        else if (LOWORD(wParam) == IDC_MACRO_OPTIONS)
            SendMessageA(RoomOf(dialog), WM_COMMAND, IDC_MACRO_OPTIONS, 0);
        return TRUE;
    case WM_DESTROY: {
        HWND room = RoomOf(dialog);
        RemovePropA(dialog, kRoomProperty);
        PostMessageA(room, kRoomMsgToolClosed, 1, 0);
        return FALSE;
    }
    default:
        return FALSE;
    }
}

}  // namespace

HWND MacroList_Open(HWND room)
{
    HWND dialog = CreateDialogParamA(ChatLook_Language(), MAKEINTRESOURCEA(IDD_CHAT_MACROS), room, MacroListProc,
                                     reinterpret_cast<LPARAM>(room));
    if (!dialog)
        return nullptr;
    RECT rect;
    GetWindowRect(room, &rect);
    RECT place;
    GetWindowRect(dialog, &place);
    int x = 0;
    if (EmoticonPicker_Place(rect, kListWidth, GetSystemMetrics(SM_CXSCREEN), &x))
        MoveWindow(dialog, x, rect.top, kListWidth, rect.bottom - rect.top, FALSE);
    else
        MoveWindow(dialog, place.left, place.top, kListWidth, rect.bottom - rect.top, FALSE);
    ShowWindow(dialog, SW_SHOW);
    return dialog;
}
