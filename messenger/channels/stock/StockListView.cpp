#include "StockListView.h"

#include "ListColumn.h"
#include "ResString.h"

#include <commctrl.h>

void StockList_AddColumn(HWND list, int index, UINT titleId, int width, int format)
{
    Util_AddListColumn(list, index, Util_GetResString(titleId, 0), width, format);
}

int StockList_AddRow(HWND list, const std::vector<std::string>& cells, LPARAM data)
{
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = const_cast<char*>(cells.empty() ? "" : cells[0].c_str());
    item.lParam = data;
    const int row = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (row >= 0)
        StockList_SetRow(list, row, cells);
    return row;
}

void StockList_SetRow(HWND list, int row, const std::vector<std::string>& cells)
{
    for (size_t column = 0; column < cells.size(); ++column) {
        LVITEMA cell = {};
        cell.iSubItem = static_cast<int>(column);
        cell.pszText = const_cast<char*>(cells[column].c_str());
        SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    }
}

std::string StockList_Cell(HWND list, int row, int column)
{
    char text[256] = "";
    LVITEMA cell = {};
    cell.iSubItem = column;
    cell.pszText = text;
    cell.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    return text;
}

int StockList_Selected(HWND list)
{
    return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

std::string StockList_Text(HWND dialog, int control)
{
    char text[256] = "";
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
}

std::string Stock_Property(RDF_Resource resource, const char* name, const char* missing)
{
    const char* value = resource ? RDF_GetProperty(resource, name) : nullptr;
    return value ? value : missing;
}
