// The rows and columns of the address book's list.
#include "AddrBookWindow.h"
#include "AddrBookColumns.h"
#include "AddrBookIds.h"
#include "AddrBookSort.h"
#include "AddrBookStore.h"

#include "Contact.h"
#include "ListColumn.h"
#include "LangResIds.h"
#include "MainMessages.h"
#include "MainState.h"
#include "ResString.h"
#include "ResourceAttachment.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const int kNoContactImage = 25;

bool HasText(const char* text)
{
    return text && *text;
}

int StatusImage(RDF_Resource entry)
{
    CResourceRecord* record = Contact_GetRecord(entry);
    if (!record || record->GetType() != RECORD_CONTACT)
        return kNoContactImage;
    CContact* contact = static_cast<CContact*>(record);
    contact->Parse(entry);
    return contact->GetStatusIcon();
}

void AskPresence(RDF_Resource entry)
{
    if (!Contact_IsInBuddyList(entry))
        PostMessageA(Main_GetWindow(), WM_PRESENCECOMMAND, 40205, reinterpret_cast<LPARAM>(entry));
}

void SetCell(HWND list, int row, int column, const char* text)
{
    LVITEMA cell = {};
    cell.iSubItem = column;
    cell.pszText = const_cast<char*>(text ? text : "");
    SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&cell));
}

void SetCells(HWND list, RDF_Resource entry, int row)
{
    const AddrBookColumn* columns = AddrBook_GetColumns();
    for (int key = 1; key < kAddrBookColumnCount; ++key) {
        if (columns[key].ListColumn <= 0)
            continue;
        if (const char* value = RDF_GetProperty(entry, columns[key].Key))
            SetCell(list, row, columns[key].ListColumn, value);
    }
}

} // namespace

const char* AddrBook_DisplayName(RDF_Resource entry)
{
    const char* name = RDF_GetProperty(entry, ADDRBOOK_DISPLAY_NAME);
    return HasText(name) ? name : RDF_GetProperty(entry, "ID");
}

int AddrBook_FindRow(HWND list, RDF_Resource entry)
{
    LVFINDINFOA find = {};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(entry);
    return static_cast<int>(SendMessageA(list, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

int AddrBook_InsertRow(HWND list, RDF_Resource entry)
{
    if (!HasText(RDF_GetProperty(entry, "ID"))) {
        char id[512];
        AddrBook_GetUserId(entry, id, sizeof id);
        RDF_SetProperty(entry, "ID", id);
    }
    if (!HasText(RDF_GetProperty(entry, ADDRBOOK_DISPLAY_NAME)))
        RDF_SetProperty(entry, ADDRBOOK_DISPLAY_NAME, RDF_GetProperty(entry, "ID"));
    LVITEMA item = {};
    item.mask = LVIF_PARAM | LVIF_IMAGE | LVIF_TEXT;
    item.iItem = ListView_GetItemCount(list);
    item.pszText = const_cast<char*>("");
    item.iImage = StatusImage(entry);
    item.lParam = reinterpret_cast<LPARAM>(entry);
    const int row = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0)
        return row;
    SetCells(list, entry, row);
    AskPresence(entry);
    return row;
}

void AddrBook_UpdateRow(HWND list, RDF_Resource entry, int row, int askPresence)
{
    LVITEMA item = {};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iImage = StatusImage(entry);
    SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    SetCells(list, entry, row);
    if (askPresence)
        AskPresence(entry);
}

void AddrBook_FillList(HWND, HWND list, RDF_Resource book, int sortColumn, int ascending)
{
    AddrBookColumn* columns = AddrBook_GetColumns();
    const char* ini = AddrBook_GetIniPath();
    Util_AddListColumn(list, 0, " ", columns[0].Width);
    columns[0].ListColumn = 0;
    int next = 1;
    for (int row = 1; row < kAddrBookColumnCount; ++row) {
        if (!AddrBook_IsColumnEnabled(row, ini)) {
            columns[row].ListColumn = -1;
            continue;
        }
        columns[row].ListColumn = next;
        Util_AddListColumn(list, next, columns[row].Title, AddrBook_GetColumnWidth(row, ini));
        ++next;
    }
    RDF_Cursor entries = RDF_GetChildren(book);
    while (RDF_Resource entry = RDF_Next(entries))
        AddrBook_InsertRow(list, entry);
    RDF_DisposeCursor(entries);
    ListView_SortItems(list, AddrBook_CompareRows, AddrBook_SortParam(sortColumn, ascending));
}

int AddrBook_KeyOfColumn(int listColumn)
{
    const AddrBookColumn* columns = AddrBook_GetColumns();
    for (int row = 0; row < kAddrBookColumnCount; ++row)
        if (columns[row].ListColumn == listColumn)
            return row;
    return 0;
}

void AddrBook_MarkSortColumn(HWND list, int previousRow, int row, int ascending)
{
    const AddrBookColumn* columns = AddrBook_GetColumns();
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT;
    if (previousRow > 0 && previousRow < kAddrBookColumnCount && columns[previousRow].ListColumn > 0) {
        column.pszText = const_cast<char*>(columns[previousRow].Title);
        SendMessageA(list, LVM_SETCOLUMNA, columns[previousRow].ListColumn, reinterpret_cast<LPARAM>(&column));
    }
    if (row <= 0 || row >= kAddrBookColumnCount || columns[row].ListColumn <= 0)
        return;
    std::string title = columns[row].Title;
    title += Util_GetResString(ascending ? IDS_AB_SORT_UP : IDS_AB_SORT_DOWN, 0);
    column.pszText = &title[0];
    SendMessageA(list, LVM_SETCOLUMNA, columns[row].ListColumn, reinterpret_cast<LPARAM>(&column));
}

int AddrBook_MergeProfileReply(HWND list, RDF_Resource reply)
{
    RDF_Resource results = reply ? RDF_GetResultList(reply) : nullptr;
    RDF_Resource book = AddrBook_GetList();
    if (!results || !book)
        return 0;
    char today[16];
    AddrBook_FormatToday(today, sizeof today);
    int merged = 0;
    RDF_Cursor children = RDF_GetChildren(results);
    while (RDF_Resource child = RDF_Next(children)) {
        const char* childId = RDF_GetResourceId(child);
        const char* hash = strrchr(childId, '#');
        const std::string id = hash ? hash + 1 : childId;
        if (id.empty())
            continue;
        RDF_Resource entry = RDF_GetBuddyResource(id.c_str(), 1);
        if (!entry)
            continue;
        RDF_SetProperty(entry, "ID", id.c_str());
        static const char* const kFields[][2] = {
            {"NickName", ADDRBOOK_DISPLAY_NAME}, {"E-Mail", "ABRealName"}, {"RealName", "ABNickName"}, {"URL", "ABURL"}};
        for (const auto& field : kFields) {
            const char* value = RDF_GetProperty(child, field[0]);
            if (HasText(value))
                RDF_SetProperty(entry, field[1], value);
        }
        RDF_SetProperty(entry, "ABCreatedDate", today);
        // Every result gets its row, the first into an empty list too.
        const int row = list ? AddrBook_FindRow(list, entry) : -1;
        if (row >= 0) {
            AddrBook_UpdateRow(list, entry, row, 1);
        } else {
            RDF_AppendChild(book, entry);
            if (list)
                AddrBook_InsertRow(list, entry);
        }
        if (CResourceRecord* record = Contact_GetRecord(entry))
            if (record->GetType() == RECORD_CONTACT)
                static_cast<CContact*>(record)->RelabelItems();
        ++merged;
    }
    RDF_DisposeCursor(children);
    return merged;
}
