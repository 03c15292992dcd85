// The partner editions' profile search: a form built from the service's
// description of its fields ("RSC:OFFSDLG") and result columns
// ("RSC:OFFSLST").
#include "SearchPages.h"

#include "OfflineResults.h"
#include "PageControls.h"
#include "ResultRows.h"
#include "SearchIds.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "SkinRes.h"
#include "UrlCoding.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int kOfflineSearchService = 0x2111;
const int kLayoutColumns = 2;
const int kRowHeight = 15;

int NumberOf(RDF_Resource r, const std::string& name)
{
    const char* value = RDF_GetProperty(r, name.c_str());
    return value ? atoi(value) : 0;
}

bool Is(const char* text, const char* word)
{
    return text && _stricmp(text, word) == 0;
}

RECT Units(HWND page, int x, int y, int width, int height)
{
    RECT rect = {x, y, x + width, y + height};
    MapDialogRect(page, &rect);
    return rect;
}

HWND MakeControl(HWND page, DWORD exStyle, const char* className, const char* text, DWORD style, const RECT& rect,
                 int id, HFONT font)
{
    HWND control = CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top, page,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (control)
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

void AddChoices(HWND list, RDF_Resource item)
{
    RDF_Cursor choices = RDF_GetChildren(item);
    while (RDF_Resource choice = RDF_Next(choices)) {
        const char* shown = RDF_GetProperty(choice, "String");
        const char* key = RDF_GetProperty(choice, "Key");
        if (!shown || !key)
            continue;
        const LRESULT index = SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown));
        // The store keeps the key text for the run.
        if (index >= 0)
            SendMessageA(list, CB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(key));
    }
    RDF_DisposeCursor(choices);
}

void SelectDefault(HWND list, RDF_Resource item)
{
    const char* given = RDF_GetProperty(item, "Default");
    if (given && *given)
        SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(atoi(given)), 0);
}

void BuildForm(HWND page)
{
    RDF_Resource form = RDF_GetResource(RDFLib_GetDB(), "RSC:OFFSDLG", 0);
    int labelX[kLayoutColumns] = {}, labelW[kLayoutColumns] = {}, fieldX[kLayoutColumns] = {}, fieldW[kLayoutColumns] = {};
    const int columns = NumberOf(form, "ColumnCount");
    for (int c = 0; c < columns && c < kLayoutColumns; ++c) {
        const std::string n = std::to_string(c);
        labelX[c] = NumberOf(form, "LabelX" + n);
        labelW[c] = NumberOf(form, "LabelW" + n);
        fieldX[c] = NumberOf(form, "ComponentX" + n);
        fieldW[c] = NumberOf(form, "ComponentW" + n);
    }
    int rows[kLayoutColumns] = {};
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(page, WM_GETFONT, 0, 0));
    // A new page starts its control list afresh: the controls of a page
    // closed earlier are gone.
    Search_ClearFormControls();
    RDF_Cursor items = RDF_GetChildren(form);
    while (RDF_Resource item = RDF_Next(items)) {
        const char* type = RDF_GetProperty(item, "Type");
        if (!type || !*type)
            continue;
        const int c = NumberOf(item, "Column");
        // Only the two layout columns exist; an item outside them is left out.
        if (c < 0 || c >= kLayoutColumns)
            continue;
        const int r = rows[c]++;
        if (Is(type, "Space"))
            continue;
        const char* label = RDF_GetProperty(item, "Label");
        MakeControl(page, 0, "STATIC", label ? label : "", SS_RIGHT, Units(page, labelX[c], r * kRowHeight + 9, labelW[c], 8),
                    -1, font);
        const int id = 10 + 10 * r + c;
        if (Is(type, "Edit")) {
            HWND edit = MakeControl(page, WS_EX_CLIENTEDGE, "EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                                    Units(page, fieldX[c], r * kRowHeight + 8, fieldW[c], 14), id, font);
            Search_SetControlKey(RDF_GetProperty(item, "Key"), edit);
            Search_AddFormControl(edit);
        } else if (Is(type, "Select")) {
            HWND list = MakeControl(page, 0, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                                    Units(page, fieldX[c], r * kRowHeight + 8, fieldW[c], 110), id, font);
            AddChoices(list, item);
            SelectDefault(list, item);
            Search_SetControlNode(list, item);
            Search_AddFormControl(list);
        }
    }
    RDF_DisposeCursor(items);
}

bool IsClass(HWND window, const char* name)
{
    char found[32] = "";
    GetClassNameA(window, found, sizeof found);
    return _stricmp(found, name) == 0;
}

void Search(HWND page)
{
    Search_BeginResults(page, Search_PageList(page, IDC_FIND_LIST_OFFLINE));
    std::string query;
    for (int i = 0; i < Search_GetFormControlCount(); ++i) {
        HWND control = Search_GetFormControl(i);
        if (!control || !IsWindow(control))
            continue;
        if (IsClass(control, "Edit")) {
            const char* key = Search_GetControlKey(control);
            const std::string text = Search_EditText(GetParent(control), GetDlgCtrlID(control));
            if (key && !text.empty())
                Search_AppendQueryPart(&query, std::string(key) + "=" + Util_UrlEncodeString(text.c_str()));
        } else if (IsClass(control, "ComboBox")) {
            const LRESULT row = SendMessageA(control, CB_GETCURSEL, 0, 0);
            if (row < 0)
                continue;
            const LRESULT data = SendMessageA(control, CB_GETITEMDATA, static_cast<WPARAM>(row), 0);
            const char* part = data == CB_ERR ? nullptr : reinterpret_cast<const char*>(data);
            if (part && *part)
                Search_AppendQueryPart(&query, part);
        }
    }
    char base[kServiceUrlSize] = "";
    int method = SVCURL_GET;
    SvcUrl_GetUrl(base, sizeof base, kOfflineSearchService, "", &method);
    Search_SendPageRequest(page, base[0] ? std::string(base) + query : std::string(), method, {});
}

void Reset(HWND page)
{
    for (int i = 0; i < Search_GetFormControlCount(); ++i) {
        HWND control = Search_GetFormControl(i);
        if (!control || !IsWindow(control) || GetParent(control) != page)
            continue;
        if (IsClass(control, "Edit"))
            SetWindowTextA(control, "");
        else if (IsClass(control, "ComboBox"))
            SelectDefault(control, Search_GetControlNode(control));
    }
}

void OnReply(HWND page, HWND list, RDF_Resource reply)
{
    Search_FillOfflineResults(page, list, reply, 1);
}

const SearchPageKind kPage = {IDC_FIND_LIST_OFFLINE, 0, BuildForm, Search, Reset, OnReply, nullptr};

INT_PTR CALLBACK Search_OfflineFormPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Search_PageProc(kPage, page, message, wParam, lParam);
}

}  // namespace

HWND Search_CreateOfflinePage(HWND dialog)
{
    if (Config_IsOwnEdition())
        return Search_CreateFixedOfflinePage(dialog);
    if (!RDF_GetResource(RDFLib_GetDB(), "RSC:OFFSDLG", 0) || !RDF_GetResource(RDFLib_GetDB(), "RSC:OFFSLST", 0))
        return nullptr;
    return CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_SEARCH_OFFLINE_FORM), dialog,
                              Search_OfflineFormPageProc, 0);
}

void Search_InitOfflineColumns(HWND list)
{
    if (Config_IsOwnEdition()) {
        Search_InitFixedOfflineColumns(list);
        return;
    }
    int index = 0;
    RDF_Cursor columns = RDF_GetChildren(RDF_GetResource(RDFLib_GetDB(), "RSC:OFFSLST", 0));
    while (RDF_Resource column = RDF_Next(columns)) {
        const char* title = RDF_GetProperty(column, "Label");
        const char* width = RDF_GetProperty(column, "Width");
        const char* align = RDF_GetProperty(column, "Align");
        const int format = Is(align, "Right") ? LVCFMT_RIGHT : Is(align, "Center") ? LVCFMT_CENTER : LVCFMT_LEFT;
        Search_AddColumn(list, index, 0, title ? title : "", width ? atoi(width) : 40, format);
        Search_SetListColumn(RDF_GetProperty(column, "Key"), index);
        ++index;
    }
    RDF_DisposeCursor(columns);
}
