#include "ResultRows.h"

#include "Contact.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "SearchQueries.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "UrlId.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

const int kStatusService = 0x203;
const int kRowTextChars = 199;
const int kUserMenuButton = 1313;
const int kTalkMenuButton = 6155;
const UINT kTooManyText = 159;
const UINT kBoxCaption = 182;

std::string Qualified(const std::string& id)
{
    std::vector<char> text(id.begin(), id.end());
    text.resize(id.size() + 256, '\0');
    Config_AppendHomeDomain(text.data(), text.size());
    return text.data();
}

void SetRowImage(HWND list, int row, int image)
{
    LVITEMA item = {};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iImage = image;
    SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

void FillCells(HWND list, int row, RDF_Resource child, SEARCH_CELLPROC cell)
{
    if (!cell)
        return;
    RDF_Cursor arcs = RDF_GetArcLabels(child);
    while (RDF_Resource property = RDF_Next(arcs)) {
        const char* name = RDF_GetResourceId(property);
        const char* value = name ? RDF_GetProperty(child, name) : nullptr;
        if (name && *name && value && *value)
            cell(list, row, name, value);
    }
    RDF_DisposeCursor(arcs);
}

void SendStatusRequest(HWND page, const std::string& ids)
{
    char url[kServiceUrlSize];
    if (!SvcUrl_GetUrl(url, sizeof url, kStatusService, "", nullptr))
        return;
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url, 0);
    if (!request)
        return;
    request->SetOwner(page, WM_COMMAND, kSearchStatusCommand);
    request->SetMode(kNetModeSilent);
    request->AddHeader("idList", ids.c_str());
    request->Send();
}

}  // namespace

std::string Search_UserIdOf(RDF_Resource child)
{
    char* id = Util_GetUserIdFromUrl(RDF_GetResourceId(child));
    std::string text = id ? id : "";
    free(id);
    return text;
}

int Search_InsertRow(HWND list, int index, const std::string& text, int image, RDF_Resource resource)
{
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = index;
    item.pszText = const_cast<char*>(text.c_str());
    item.iImage = image;
    item.lParam = reinterpret_cast<LPARAM>(resource);
    return static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

int Search_StatusIcon(RDF_Resource user)
{
    const char* url = RDF_GetProperty(user, "url");
    if (!url || !*url)
        return 3;
    const char* status = RDF_GetProperty(user, "Status");
    if (!status)
        return 2;
    const struct {
        const char* Name;
        int Image;
    } kImages[] = {{"Absent", 15}, {"Busy", 13}, {"Sad", 14}, {"Waiting", 12}, {"OnPhone", 30}};
    for (const auto& entry : kImages)
        if (_stricmp(status, entry.Name) == 0)
            return entry.Image;
    return 2;
}

void Search_SetCell(HWND list, int row, int column, const char* text)
{
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text ? text : "");
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void Search_AddColumn(HWND list, int index, UINT titleId, const char* literal, int width, int format)
{
    const std::string title = titleId ? Util_GetResString(titleId, 1) : literal;
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    column.fmt = format;
    column.cx = width;
    column.pszText = const_cast<char*>(title.c_str());
    column.iSubItem = index;
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

void Search_BeginResults(HWND page, HWND list)
{
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    HWND dialog = GetParent(page);
    EnableWindow(GetDlgItem(dialog, kUserMenuButton), FALSE);
    EnableWindow(GetDlgItem(dialog, kTalkMenuButton), FALSE);
    EnableWindow(GetDlgItem(page, IDOK), FALSE);
}

int Search_FillResults(HWND page, HWND list, RDF_Resource reply, const SearchFill& fill, int askStatus)
{
    if (!reply) {
        EnableWindow(GetDlgItem(page, IDOK), TRUE);
        return 0;
    }
    Search_BeginResults(page, list);
    // One redraw for the whole reply instead of one per row, and room for
    // every row at once.
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    const size_t expected = RDF_CountChildren(RDF_GetResultList(reply));
    SendMessageA(list, LVM_SETITEMCOUNT, expected < fill.RowLimit ? expected : fill.RowLimit, 0);
    std::string ids;
    size_t rows = 0;
    RDF_Resource results = RDF_GetResultList(reply);
    RDF_Cursor children = RDF_GetChildren(results);
    while (rows < fill.RowLimit) {
        RDF_Resource child = RDF_Next(children);
        if (!child)
            break;
        std::string text;
        std::string id;
        if (fill.ChatUsers) {
            text = Search_FormDecode(RDF_GetProperty(child, "nickname"));
            const char* userId = RDF_GetProperty(child, "userid");
            id = userId ? userId : "";
        } else {
            id = Search_UserIdOf(child);
            text = id;
            if (fill.IdOnly)
                text = text.substr(0, text.find('@'));
        }
        const int row = Search_InsertRow(list, static_cast<int>(rows), text, Search_StatusIcon(child), child);
        if (row < 0)
            continue;
        ++rows;
        FillCells(list, row, child, fill.Cell);
        if (!id.empty())
            ids += id + " ";
    }
    RDF_DisposeCursor(children);
    // Replies to one URL add to one result list: the next search must not
    // show this one's users again.
    RDF_RemoveChildren(results);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    if (rows > 0) {
        LVITEMA state = {};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    }
    EnableWindow(GetDlgItem(page, IDOK), TRUE);
    if (rows >= fill.RowLimit) {
        const std::string caption = Util_GetResString(kBoxCaption, 1);
        MessageBoxA(page, Util_GetResString(kTooManyText, 1), caption.c_str(), MB_OK | MB_ICONINFORMATION);
    }
    if (rows > 0 && askStatus && !ids.empty())
        SendStatusRequest(page, ids);
    return static_cast<int>(rows);
}

void Search_UpdateRowStatus(HWND list, RDF_Resource reply, int chatUsers)
{
    if (!reply)
        return;
    char base[kServiceUrlSize];
    if (!SvcUrl_GetUrl(base, sizeof base, kStatusService, "", nullptr))
        return;
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        const std::string id = Search_RowId(list, row, chatUsers ? -1 : 0);
        if (id.empty())
            continue;
        RDF_Resource status = RDF_FindResource((std::string(base) + "#" + id).c_str());
        if (!status)
            continue;
        const char* url = RDF_GetPropertyUrl(status, "url");
        RDF_Resource user = RDF_GetBuddyResource(id.c_str(), 1);
        RDF_SetProperty(user, "url", url ? url : "");
        const char* given = RDF_GetProperty(status, "Status");
        RDF_SetProperty(user, "Status", url && *url ? (given && *given ? given : "Online") : "Offline");
        SetRowImage(list, row, Search_StatusIcon(status));
    }
}

std::string Search_RowText(HWND list, int row, int column)
{
    char text[kRowTextChars + 1] = "";
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

RDF_Resource Search_RowResource(HWND list, int row)
{
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<RDF_Resource>(item.lParam);
}

std::string Search_RowId(HWND list, int row, int idColumn)
{
    std::string id;
    if (idColumn >= 0) {
        id = Search_RowText(list, row, idColumn);
    } else {
        const char* userId = RDF_GetProperty(Search_RowResource(list, row), "userid");
        id = userId ? userId : "";
    }
    return id.empty() ? id : Qualified(id);
}

std::vector<int> Search_SelectedRows(HWND list)
{
    std::vector<int> rows;
    for (int row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
         row >= 0; row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED)))
        rows.push_back(row);
    return rows;
}

int Search_CollectSelected(HWND list, std::string* ids, int idColumn, std::string* names, int nameColumn,
                           const char* separator, int (*filter)(const char* id))
{
    ids->clear();
    if (names)
        names->clear();
    const std::vector<int> rows = Search_SelectedRows(list);
    if (rows.empty())
        return 0;
    for (int row : rows) {
        const std::string id = Search_RowId(list, row, idColumn);
        if (id.empty() || (filter && !filter(id.c_str())))
            continue;
        *ids += id;
        if (names)
            *names += Search_RowText(list, row, nameColumn);
        if (!separator)
            break;
        *ids += separator;
        if (names)
            *names += separator;
    }
    return 1;
}

int Search_IsReachableContact(const char* id)
{
    CContact* contact = id ? Contact_FindById(id) : nullptr;
    return contact && contact->CanReachMe() ? 1 : 0;
}
