#include "RowStore.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

struct CRow {
    std::vector<std::string> Cells;
    int Image = 0;
    RDF_Resource Resource = nullptr;
};

struct CRows {
    std::vector<CRow> Rows;
    // Open batches: the list is told once, when the last one closes.
    int Batches = 0;
};

// The lists that hold rows, looked up without a trip to the window
// manager: a fill asks for its list once per cell. Few lists live at once.
std::vector<std::pair<HWND, CRows*>>& Stores()
{
    static std::vector<std::pair<HWND, CRows*>> stores;
    return stores;
}

const UINT_PTR kSubclassId = 0x5257;
// More columns than any result list has: a wild column number costs nothing.
const int kMostColumns = 64;

CRows* Find(HWND list)
{
    for (const auto& store : Stores())
        if (store.first == list)
            return store.second;
    return nullptr;
}

const CRow* RowOf(HWND list, int row)
{
    const CRows* rows = Find(list);
    return rows && row >= 0 && static_cast<size_t>(row) < rows->Rows.size() ? &rows->Rows[static_cast<size_t>(row)]
                                                                            : nullptr;
}

CRow* MutableRowOf(HWND list, int row)
{
    return const_cast<CRow*>(RowOf(list, row));
}

LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR)
{
    if (message == WM_NCDESTROY) {
        auto& stores = Stores();
        for (auto store = stores.begin(); store != stores.end(); ++store)
            if (store->first == list) {
                delete store->second;
                stores.erase(store);
                break;
            }
        RemoveWindowSubclass(list, ListProc, id);
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

const char* CellOf(const CRow& row, int column)
{
    return column >= 0 && static_cast<size_t>(column) < row.Cells.size() ? row.Cells[static_cast<size_t>(column)].c_str()
                                                                         : "";
}

// What the list draws, asked of its parent, answered from the rows.
template <typename ITEM>
void Answer(const CRow& row, ITEM& item)
{
    if (item.mask & LVIF_IMAGE)
        item.iImage = row.Image;
    if (item.mask & LVIF_PARAM)
        item.lParam = reinterpret_cast<LPARAM>(row.Resource);
    if (item.mask & LVIF_INDENT)
        item.iIndent = 0;
}

void AnswerA(const CRow& row, NMLVDISPINFOA* info)
{
    Answer(row, info->item);
    if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0)
        lstrcpynA(info->item.pszText, CellOf(row, info->item.iSubItem), info->item.cchTextMax);
}

void AnswerW(const CRow& row, NMLVDISPINFOW* info)
{
    Answer(row, info->item);
    if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0) {
        const int written = MultiByteToWideChar(CP_ACP, 0, CellOf(row, info->item.iSubItem), -1, info->item.pszText,
                                                info->item.cchTextMax);
        if (written == 0)
            info->item.pszText[info->item.cchTextMax - 1] = L'\0';
    }
}

LRESULT CALLBACK ParentProc(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR)
{
    if (message == WM_NOTIFY && lParam) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == LVN_GETDISPINFOA || header->code == LVN_GETDISPINFOW) {
            const int index = header->code == LVN_GETDISPINFOA ? reinterpret_cast<NMLVDISPINFOA*>(lParam)->item.iItem
                                                               : reinterpret_cast<NMLVDISPINFOW*>(lParam)->item.iItem;
            if (Find(header->hwndFrom)) {
                if (const CRow* row = RowOf(header->hwndFrom, index)) {
                    if (header->code == LVN_GETDISPINFOA)
                        AnswerA(*row, reinterpret_cast<NMLVDISPINFOA*>(lParam));
                    else
                        AnswerW(*row, reinterpret_cast<NMLVDISPINFOW*>(lParam));
                }
                return 0;
            }
        }
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(parent, ParentProc, id);
    return DefSubclassProc(parent, message, wParam, lParam);
}

CRows* Make(HWND list)
{
    if (CRows* rows = Find(list))
        return rows;
    if (!IsWindow(list))
        return nullptr;
    CRows* rows = new (std::nothrow) CRows;
    if (!rows)
        return nullptr;
    if (!SetWindowSubclass(list, ListProc, kSubclassId, 0)) {
        delete rows;
        return nullptr;
    }
    Stores().emplace_back(list, rows);
    // The list asks its parent, which is one subclass for all its lists.
    SetWindowSubclass(GetParent(list), ParentProc, kSubclassId, 0);
    return rows;
}

void TellCount(HWND list, const CRows& rows)
{
    if (!rows.Batches)
        SendMessageA(list, LVM_SETITEMCOUNT, rows.Rows.size(), LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
}

void Redraw(HWND list, int row)
{
    const CRows* rows = Find(list);
    if (rows && !rows->Batches)
        SendMessageA(list, LVM_REDRAWITEMS, static_cast<WPARAM>(row), static_cast<LPARAM>(row));
}

// The rows' area only: the header, a child window of the list, keeps its
// picture (under Wine it costs more to paint than every row on screen).
void InvalidateRows(HWND list)
{
    RECT rows;
    GetClientRect(list, &rows);
    RECT header;
    HWND headerWindow = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    if (headerWindow && IsWindowVisible(headerWindow) && GetWindowRect(headerWindow, &header)) {
        MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&header), 2);
        if (header.bottom > rows.top)
            rows.top = header.bottom;
    }
    InvalidateRect(list, &rows, TRUE);
}

void SetState(HWND list, int row, UINT state, UINT mask)
{
    LVITEMA item = {};
    item.stateMask = mask;
    item.state = state;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

int RowStore_Append(HWND list, const std::string& text, int image, RDF_Resource resource)
{
    CRows* rows = Make(list);
    if (!rows)
        return -1;
    CRow row;
    row.Cells.push_back(text);
    row.Image = image;
    row.Resource = resource;
    rows->Rows.push_back(std::move(row));
    TellCount(list, *rows);
    return static_cast<int>(rows->Rows.size() - 1);
}

void RowStore_SetCell(HWND list, int row, int column, const char* text)
{
    CRow* target = MutableRowOf(list, row);
    if (!target || column < 0 || column >= kMostColumns)
        return;
    if (target->Cells.size() <= static_cast<size_t>(column))
        target->Cells.resize(static_cast<size_t>(column) + 1);
    target->Cells[static_cast<size_t>(column)] = text ? text : "";
    Redraw(list, row);
}

void RowStore_SetImage(HWND list, int row, int image)
{
    if (CRow* target = MutableRowOf(list, row)) {
        target->Image = image;
        Redraw(list, row);
    }
}

std::string RowStore_Text(HWND list, int row, int column)
{
    const CRow* target = RowOf(list, row);
    return target ? CellOf(*target, column) : "";
}

int RowStore_Image(HWND list, int row)
{
    const CRow* target = RowOf(list, row);
    return target ? target->Image : -1;
}

RDF_Resource RowStore_Resource(HWND list, int row)
{
    const CRow* target = RowOf(list, row);
    return target ? target->Resource : nullptr;
}

void RowStore_Clear(HWND list)
{
    CRows* rows = Find(list);
    if (!rows) {
        SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
        return;
    }
    rows->Rows.clear();
    // No row stays marked; only the rows' area is drawn again.
    SetState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SendMessageA(list, LVM_SETITEMCOUNT, 0, LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
    InvalidateRows(list);
}

void RowStore_Sort(HWND list, int column)
{
    CRows* rows = Find(list);
    if (!rows)
        return;
    // Each row with its marks: bit 0 selected, bit 1 focused.
    std::vector<std::pair<CRow, int>> marked;
    marked.reserve(rows->Rows.size());
    for (CRow& row : rows->Rows)
        marked.emplace_back(std::move(row), 0);
    for (int row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
         row >= 0 && static_cast<size_t>(row) < marked.size();
         row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED)))
        marked[static_cast<size_t>(row)].second |= 1;
    const int focused = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    if (focused >= 0 && static_cast<size_t>(focused) < marked.size())
        marked[static_cast<size_t>(focused)].second |= 2;
    std::stable_sort(marked.begin(), marked.end(), [column](const std::pair<CRow, int>& a, const std::pair<CRow, int>& b) {
        return _stricmp(CellOf(a.first, column), CellOf(b.first, column)) < 0;
    });
    SetState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    for (size_t i = 0; i < marked.size(); ++i) {
        rows->Rows[i] = std::move(marked[i].first);
        if (marked[i].second)
            SetState(list, static_cast<int>(i), ((marked[i].second & 1) ? LVIS_SELECTED : 0) |
                                                    ((marked[i].second & 2) ? LVIS_FOCUSED : 0),
                     LVIS_SELECTED | LVIS_FOCUSED);
    }
    InvalidateRows(list);
}

CRowBatch::CRowBatch(HWND list) : m_List(list)
{
    if (CRows* rows = Make(list))
        ++rows->Batches;
}

CRowBatch::~CRowBatch()
{
    CRows* rows = Find(m_List);
    if (!rows || !rows->Batches || --rows->Batches)
        return;
    TellCount(m_List, *rows);
    InvalidateRows(m_List);
}
