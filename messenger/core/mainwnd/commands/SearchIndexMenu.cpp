#include "SearchIndexMenu.h"

#include <cstring>

HMENU Ticker_BuildSearchIndexMenu(RDF_Resource list, const char* engine)
{
    RDF_Cursor children = list ? RDF_GetChildren(list) : nullptr;
    if (!children)
        return nullptr;
    HMENU menu = CreatePopupMenu();
    int id = 1;
    while (RDF_Resource index = menu ? RDF_Next(children) : nullptr) {
        const char* title = RDF_GetProperty(index, "Title");
        const char* address = RDF_GetResourceUrl(index);
        UINT flags = MF_STRING;
        if (engine && address && strcmp(address, engine) == 0)
            flags |= MF_CHECKED;
        AppendMenuA(menu, flags, static_cast<UINT_PTR>(id), title ? title : "");
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_DATA;
        info.dwItemData = reinterpret_cast<ULONG_PTR>(index);
        SetMenuItemInfoA(menu, static_cast<UINT>(id), FALSE, &info);
        ++id;
    }
    RDF_DisposeCursor(children);
    if (menu && id == 1) {
        DestroyMenu(menu);
        menu = nullptr;
    }
    return menu;
}

RDF_Resource Ticker_SearchIndexOf(HMENU menu, int id)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA;
    if (id <= 0 || !GetMenuItemInfoA(menu, static_cast<UINT>(id), FALSE, &info))
        return nullptr;
    return reinterpret_cast<RDF_Resource>(info.dwItemData);
}

int Ticker_IndexOpensInside(RDF_Resource index)
{
    const char* type = index ? RDF_GetProperty(index, "BrowserType") : nullptr;
    return !type || _stricmp(type, "Internal") == 0 ? 1 : 0;
}
