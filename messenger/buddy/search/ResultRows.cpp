#include "ResultRows.h"

#include "Contact.h"
#include "ListColumn.h"
#include "RowStore.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "SearchQueries.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "UrlId.h"
#include "rdflib.h"

#include <commctrl.h>
#include <uxtheme.h>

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

int Search_AppendRow(HWND list, const std::string& text, int image, RDF_Resource resource)
{
    return RowStore_Append(list, text, image, resource);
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
    RowStore_SetCell(list, row, column, text);
}

void Search_PrepareList(HWND list, HIMAGELIST images, int gridLines)
{
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | (gridLines ? LVS_EX_GRIDLINES : 0));
    if (HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0)))
        SetWindowTheme(header, L" ", L" ");
}

void Search_AddColumn(HWND list, int index, UINT titleId, const char* literal, int width, int format)
{
    Util_AddListColumn(list, index, titleId ? Util_GetResString(titleId, 1) : literal, width, format);
}

void Search_BeginResults(HWND page, HWND list)
{
    RowStore_Clear(list);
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
    std::string ids;
    size_t rows = 0;
    RDF_Resource results = RDF_GetResultList(reply);
    {
        // The list learns the rows once, when they are all there.
        CRowBatch batch(list);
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
            const int row = Search_AppendRow(list, text, Search_StatusIcon(child), child);
            if (row < 0)
                continue;
            ++rows;
            FillCells(list, row, child, fill.Cell);
            if (!id.empty())
                ids += id + " ";
        }
        RDF_DisposeCursor(children);
    }
    // Replies to one URL add to one result list: the next search must not
    // show this one's users again.
    RDF_RemoveChildren(results);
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
    CRowBatch batch(list);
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
        RowStore_SetImage(list, row, Search_StatusIcon(status));
    }
}

std::string Search_RowText(HWND list, int row, int column)
{
    return RowStore_Text(list, row, column).substr(0, kRowTextChars);
}

RDF_Resource Search_RowResource(HWND list, int row)
{
    return RowStore_Resource(list, row);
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
