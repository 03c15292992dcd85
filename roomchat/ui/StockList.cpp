#include "StockList.h"

#include "ChatLook.h"
#include "ChatText.h"
#include "RoomChatIds.h"
#include "RoomDialogs.h"
#include "RoomIds.h"

#include <commctrl.h>

namespace {

const char kRoomProperty[] = "QuillStockListRoom";
const char kLookupProperty[] = "QuillStockListLookup";
const size_t kNameLimit = 99;
const size_t kCodeLimit = 19;

HWND RoomOf(HWND dialog)
{
    return static_cast<HWND>(GetPropA(dialog, kRoomProperty));
}

void AddColumn(HWND list, int index, int width, int title)
{
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = width;
    column.pszText = const_cast<char*>(Chat_LoadText(title));
    ListView_InsertColumn(list, index, &column);
}

void Layout(HWND dialog)
{
    RECT client;
    GetClientRect(dialog, &client);
    MoveWindow(GetDlgItem(dialog, IDC_MACRO_LIST), 0, 0, client.right - 2, client.bottom - 2, TRUE);
}

void Prepare(HWND dialog)
{
    SetWindowTextA(dialog, Chat_LoadText(IDS_CHAT_STOCK_TITLE));
    // The template is the macro list's: the list takes the whole window.
    for (int button : {IDC_MACRO_OPTIONS, IDOK, IDCANCEL})
        ShowWindow(GetDlgItem(dialog, button), SW_HIDE);
    HWND list = GetDlgItem(dialog, IDC_MACRO_LIST);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    AddColumn(list, 0, 100, IDS_CHAT_STOCK_NAME);
    AddColumn(list, 1, 1000, IDS_CHAT_STOCK_CODE);
    Layout(dialog);
}

// The row's stock becomes the room's chosen stock, as the owner's search
// answers: the fifth word the name, the sixth the code.
void Choose(HWND dialog, int row)
{
    if (row < 0)
        return;
    HWND list = GetDlgItem(dialog, IDC_MACRO_LIST);
    char name[kNameLimit + 1] = "";
    char code[kCodeLimit + 1] = "";
    ListView_GetItemText(list, row, 0, name, sizeof name);
    ListView_GetItemText(list, row, 1, code, sizeof code);
    HWND room = RoomOf(dialog);
    Stock_SearchStruct chosen = {dialog, WM_COMMAND, kRoomCmdStockChosen, 0, name, code};
    SendMessageA(room, WM_COMMAND, kRoomCmdStockChosen, reinterpret_cast<LPARAM>(&chosen));
    SetActiveWindow(room);
    DestroyWindow(dialog);
}

INT_PTR CALLBACK StockListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetPropA(dialog, kRoomProperty, reinterpret_cast<HANDLE>(lParam));
        Prepare(dialog);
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
    case WM_DRAWITEM:
        return RoomDialogs_DrawItem(lParam);
    case WM_COMMAND:
        DestroyWindow(dialog);
        return TRUE;
    case WM_DESTROY: {
        // The owner's lookup may still be running: it finds no window.
        Stock_SearchStruct* lookup = static_cast<Stock_SearchStruct*>(GetPropA(dialog, kLookupProperty));
        if (lookup && lookup->Window == dialog)
            lookup->Window = nullptr;
        RemovePropA(dialog, kLookupProperty);
        RemovePropA(dialog, kRoomProperty);
        return FALSE;
    }
    default:
        return FALSE;
    }
}

}  // namespace

HWND StockList_Open(HWND room, HWND owner, Stock_SearchStruct* lookup)
{
    HWND dialog = CreateDialogParamA(ChatLook_Language(), MAKEINTRESOURCEA(IDD_CHAT_MACROS), room, StockListProc,
                                     reinterpret_cast<LPARAM>(room));
    if (!dialog)
        return nullptr;
    SetPropA(dialog, kLookupProperty, lookup);
    lookup->Window = dialog;
    ShowWindow(dialog, SW_SHOW);
    PostMessageA(owner, WM_COMMAND, CHAT_COMMAND_STOCKLOOKUP, reinterpret_cast<LPARAM>(lookup));
    return dialog;
}
