#include "StockGroups.h"

#include "UrlCoding.h"
#include "rdflib.h"

#include <string.h>

namespace {

bool HasText(const char* text)
{
    return text && *text;
}

} // namespace

// Each item keeps its group's resource: the store owns the code text, and a
// reloaded group list replaces it under the same resource.
int Stock_FillGroupCombo(HWND combo, const char* groupResourceId)
{
    if (!combo)
        return 0;
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    RDF_Resource groups = HasText(groupResourceId) ? RDF_GetResource(RDFLib_GetDB(), groupResourceId, 0) : nullptr;
    if (!groups)
        return 0;
    const char* wanted = RDF_GetProperty(groups, "Default");
    int added = 0;
    LRESULT chosen = CB_ERR;
    RDF_Cursor cursor = RDF_GetChildren(groups);
    while (RDF_Resource child = cursor ? RDF_Next(cursor) : nullptr) {
        const char* name = RDF_GetProperty(child, "name");
        const char* code = RDF_GetProperty(child, "code");
        if (!HasText(name) || !HasText(code))
            continue;
        const LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        if (index < 0)
            continue;
        SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(child));
        ++added;
        if (chosen == CB_ERR && HasText(wanted) && strcmp(code, wanted) == 0)
            chosen = index;
    }
    if (cursor)
        RDF_DisposeCursor(cursor);
    if (added)
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(chosen == CB_ERR ? 0 : chosen), 0);
    return added;
}

const char* Stock_GetComboSelData(HWND combo)
{
    if (!combo)
        return nullptr;
    const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (index < 0)
        return nullptr;
    const LRESULT data = SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    if (data == CB_ERR || data == 0)
        return nullptr;
    const char* code = RDF_GetProperty(reinterpret_cast<RDF_Resource>(data), "code");
    return HasText(code) ? code : nullptr;
}

void Stock_AppendGroupParam(HWND combo, std::string* url)
{
    const char* code = Stock_GetComboSelData(combo);
    if (url && code)
        *url += "Group=" + Util_UrlEncodeString(code);
}
