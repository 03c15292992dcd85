#include "MacroPanel.h"

#include "MacroIni.h"
#include "ListColumn.h"
#include "MacroTable.h"
#include "MainState.h"
#include "MsgPanelIds.h"
#include "MsgFontIds.h"
#include "ResString.h"
#include "RoomChatIds.h"
#include "SidePanel.h"
#include "SkinBrandImages.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"

#include <commctrl.h>

namespace {

const int kPanelWidth = 250;
const char kSortProp[] = "QuillMacroSort";

MacroRow* RowAt(HWND list, int item)
{
    LVITEMA data{};
    data.mask = LVIF_PARAM;
    data.iItem = item;
    if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data)))
        return nullptr;
    return reinterpret_cast<MacroRow*>(data.lParam);
}

int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM sort)
{
    return Msg_CompareMacroRows(reinterpret_cast<const MacroRow*>(first), reinterpret_cast<const MacroRow*>(second),
                                static_cast<long>(sort));
}

void Insert(HWND panel)
{
    HWND list = GetDlgItem(panel, IDC_MACRO_LIST);
    const int item = SidePanel_SelectedItem(list);
    const MacroRow* row = item >= 0 ? RowAt(list, item) : nullptr;
    if (row && !row->Text.empty())
        SidePanel_InsertIntoEdit(reinterpret_cast<HWND>(GetWindowLongPtrA(panel, DWLP_USER)), row->Text);
}

void Layout(HWND panel, int width, int height)
{
    SetWindowPos(GetDlgItem(panel, IDC_MACRO_LIST), nullptr, 2, 0, width - 2, height - 33, SWP_NOZORDER);
    const struct {
        int id;
        int x;
    } buttons[] = {{IDC_MACRO_OPTIONS, 2}, {IDOK, width - 113}, {IDCANCEL, width - 57}};
    for (const auto& button : buttons)
        SetWindowPos(GetDlgItem(panel, button.id), nullptr, button.x, height - 30, 50, 21, SWP_NOZORDER);
}

void Init(HWND panel, HWND target)
{
    SetWindowLongPtrA(panel, DWLP_USER, reinterpret_cast<LONG_PTR>(target));
    HWND list = GetDlgItem(panel, IDC_MACRO_LIST);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0);
    for (int icon : {IDI_CHAT_MACRO_ABB, IDI_CHAT_MACRO_HOTKEY}) {
        HICON loaded = Skin_LoadIcon(icon);
        ImageList_AddIcon(images, loaded);
        if (loaded)
            DestroyIcon(loaded);
    }
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
    SetWindowLongPtrA(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(images));
    Msg_InitMacroListColumns(list);
    Msg_FillMacroList(list);
    Look_SkinDialog(panel);
    // This program has no Macro preferences page yet: no button
    // that would do nothing.
    ShowWindow(GetDlgItem(panel, IDC_MACRO_OPTIONS), SW_HIDE);
    ShowWindow(GetDlgItem(panel, IDOK), SW_SHOW);
    ShowWindow(GetDlgItem(panel, IDCANCEL), SW_SHOW);
}

void Destroyed(HWND panel)
{
    SidePanel_Detach(panel);
    HWND list = GetDlgItem(panel, IDC_MACRO_LIST);
    Msg_ClearMacroList(list);
    RemovePropA(list, kSortProp);
    if (auto images = reinterpret_cast<HIMAGELIST>(GetWindowLongPtrA(list, GWLP_USERDATA))) {
        SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, 0);
        ImageList_Destroy(images);
    }
}

INT_PTR CALLBACK MacroPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);

const SidePanelKind kMacroPanel = {IDD_CHAT_MACROS, MacroPanelProc, IDC_MSG_MACRO_PANEL, IDC_MACRO_LIST, kPanelWidth,
                                   Insert, Layout};

INT_PTR CALLBACK MacroPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT macroChanged = Main_GetMacroChangedMessage();
    if (macroChanged && message == macroChanged) {
        Msg_FillMacroList(GetDlgItem(panel, IDC_MACRO_LIST));
        return TRUE;
    }
    if (SidePanel_OnMessage(kMacroPanel, panel, message, wParam, lParam))
        return TRUE;
    switch (message) {
    case WM_INITDIALOG:
        Init(panel, reinterpret_cast<HWND>(lParam));
        return FALSE;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == IDC_MACRO_LIST && header->code == LVN_COLUMNCLICK) {
            Msg_SortMacroList(header->hwndFrom, reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
            return TRUE;
        }
        break;
    }
    case WM_DESTROY:
        Destroyed(panel);
        return FALSE;
    default:
        break;
    }
    return Look_DefDlgProc(panel, message, wParam, lParam);
}

}  // namespace

void Msg_InitMacroListColumns(HWND list)
{
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT,
                 LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    const struct {
        int width;
        UINT text;
    } columns[] = {{20, 0}, {60, IDS_MSG_MACRO_KEY}, {1000, IDS_CHAT_MACRO_TEXT}};
    for (int i = 0; i < 3; ++i) {
        Util_AddListColumn(list, i, columns[i].text ? Util_GetResString(columns[i].text, 1) : nullptr,
                           columns[i].width);
    }
}

void Msg_ClearMacroList(HWND list)
{
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        delete RowAt(list, i);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
}

void Msg_FillMacroList(HWND list)
{
    Msg_ClearMacroList(list);
    int item = 0;
    for (const MacroRow& made : Macro_ListRows(Macro_ReadTable())) {
        auto* row = new MacroRow(made);
        LVITEMA data{};
        data.mask = LVIF_IMAGE | LVIF_PARAM | LVIF_TEXT;
        data.iItem = item;
        data.iImage = row->Kind;
        data.pszText = const_cast<char*>("");
        data.lParam = reinterpret_cast<LPARAM>(row);
        const int at = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&data)));
        if (at < 0) {
            delete row;
            continue;
        }
        LVITEMA cell{};
        cell.iSubItem = 1;
        cell.pszText = const_cast<char*>(row->Key.c_str());
        SendMessageA(list, LVM_SETITEMTEXTA, at, reinterpret_cast<LPARAM>(&cell));
        cell.iSubItem = 2;
        cell.pszText = const_cast<char*>(row->Text.c_str());
        SendMessageA(list, LVM_SETITEMTEXTA, at, reinterpret_cast<LPARAM>(&cell));
        ++item;
    }
}

void Msg_SortMacroList(HWND list, int column)
{
    // The last column in the low word and the direction in the high word;
    // nothing sorted yet is column -1.
    const LONG_PTR last = reinterpret_cast<LONG_PTR>(GetPropA(list, kSortProp));
    const int lastColumn = last ? static_cast<int>(last & 0xFFFF) - 1 : -1;
    const int direction = column == lastColumn ? !((last >> 16) & 1) : 1;
    SetPropA(list, kSortProp, reinterpret_cast<HANDLE>(static_cast<LONG_PTR>((direction << 16) | (column + 1))));
    SendMessageA(list, LVM_SORTITEMS, static_cast<WPARAM>(Macro_SortParam(column, direction)),
                 reinterpret_cast<LPARAM>(CompareRows));
}

HWND Msg_OpenMacroPanel(HWND window, HWND* slot, HWND target)
{
    return SidePanel_Open(GetResourceHandle(), kMacroPanel, window, slot, target);
}
