#include "PresenceMenus.h"

#include "DrawingBitmap.h"
#include "PointerArray.h"
#include "SkinImages.h"
#include "rdflib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Lists nest a level or two; the bound keeps a cyclic skin list finite.
const int kMaxMenuDepth = 8;

CPointerArray& MenuIconBitmaps()
{
    static CPointerArray bitmaps;
    return bitmaps;
}

const char* AfterColon(const char* id)
{
    const char* colon = id ? strchr(id, ':') : nullptr;
    return colon ? colon + 1 : "";
}

int CommandIdOf(RDF_Resource child)
{
    const char* urlid = RDF_GetProperty(child, "urlid");
    if (urlid)
        return atoi(urlid);
    const char* url = RDF_GetPropertyUrl(child, "url");
    RDF_Resource named = url && *url ? RDF_FindResource(url) : nullptr;
    const char* cmdId = named ? RDF_GetProperty(named, "CmdID") : nullptr;
    return cmdId ? atoi(cmdId) : 0;
}

HBITMAP PictureOf(RDF_Resource child)
{
    const char* file = RDF_GetProperty(child, "IconFileMenu");
    if (file && *file)
        return Skin_LoadBitmapFile(file);
    const char* id = RDF_GetProperty(child, "MenuIconID");
    return id && *id ? Skin_LoadBitmap(atoi(id)) : nullptr;
}

void Fill(HMENU menu, int* runningId, RDF_Resource list, const char* currentName, int depth)
{
    if (depth > kMaxMenuDepth)
        return;
    RDF_Cursor children = RDF_GetChildren(list);
    while (RDF_Resource child = RDF_Next(children)) {
        const char* shown = RDF_GetResourceName(RDFLib_GetDB(), child);
        const std::string name = shown ? shown : "";
        const char* type = RDF_GetProperty(child, "type");
        if (RDF_IsContainer(child)) {
            HMENU sub = CreatePopupMenu();
            Fill(sub, runningId, child, currentName, depth + 1);
            AppendMenuA(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), name.c_str());
            continue;
        }
        if (startsWith("SEPARATOR", type))
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        if (name.empty())
            continue;
        const UINT flags = startsWith("MENUBARBREAK", type) ? MF_MENUBARBREAK | MF_STRING : MF_STRING;
        const int command = CommandIdOf(child);
        UINT id;
        if (command) {
            std::string text = name;
            const size_t tab = text.find("\\t");
            if (tab != std::string::npos)
                text.replace(tab, 2, "\t");
            id = static_cast<UINT>(command);
            AppendMenuA(menu, flags, id, text.c_str());
        } else {
            id = static_cast<UINT>((*runningId)++);
            const char* entry = AfterColon(RDF_GetResourceId(child));
            const bool checked = *entry && currentName && *currentName && strcmp(entry, currentName) == 0;
            AppendMenuA(menu, flags | (checked ? MF_CHECKED : 0), id, name.c_str());
            MENUITEMINFOA info = {};
            info.cbSize = sizeof info;
            info.fMask = MIIM_DATA;
            info.dwItemData = reinterpret_cast<ULONG_PTR>(child);
            SetMenuItemInfoA(menu, id, FALSE, &info);
        }
        if (HBITMAP picture = PictureOf(child)) {
            Msg_AddMenuIconBitmap(picture);
            SetMenuItemBitmaps(menu, id, MF_BYCOMMAND, picture, nullptr);
        }
    }
    RDF_DisposeCursor(children);
}

}  // namespace

void Msg_AddMenuIconBitmap(HBITMAP bitmap)
{
    if (bitmap)
        MenuIconBitmaps().Add(bitmap);
}

void Msg_FreeMenuIconBitmaps(void)
{
    CPointerArray& bitmaps = MenuIconBitmaps();
    for (int i = 0; i < bitmaps.GetSize(); ++i)
        DeleteObject(static_cast<HBITMAP>(bitmaps.GetAt(i)));
    bitmaps.RemoveAll();
}

int Msg_CountMenuIconBitmaps(void)
{
    return MenuIconBitmaps().GetSize();
}

void Presence_FillSkinMenu(HMENU menu, int* runningId, RDF_Resource list, const char* currentName)
{
    if (menu && runningId && list)
        Fill(menu, runningId, list, currentName, 0);
}

HMENU Presence_BuildSkinMenu(const char* currentName, RDF_Resource list, int* runningId)
{
    int next = 1;
    HMENU menu = nullptr;
    if (list) {
        Msg_FreeMenuIconBitmaps();
        menu = CreatePopupMenu();
        Presence_FillSkinMenu(menu, &next, list, currentName);
    }
    if (runningId)
        *runningId = next;
    return menu;
}

RDF_Resource Presence_SkinMenuEntry(HMENU menu, int runningId)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(runningId), FALSE, &info))
        return nullptr;
    return reinterpret_cast<RDF_Resource>(info.dwItemData);
}

int Presence_TrackSkinMenu(char* name, size_t size, RDF_Resource, HWND owner, HMENU menu, int x, int y, UINT flags,
                           int nextRunningId)
{
    const int chosen = static_cast<int>(
        TrackPopupMenu(menu, flags | TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, 0, owner, nullptr));
    if (chosen <= 0 || chosen >= nextRunningId)
        return chosen;
    RDF_Resource entry = Presence_SkinMenuEntry(menu, chosen);
    const char* id = entry ? RDF_GetResourceId(entry) : nullptr;
    if (id && strchr(id, ':') && name && size)
        snprintf(name, size, "%s", AfterColon(id));
    return 1;
}

int Presence_ShowSkinMenu(char* name, size_t size, RDF_Resource list, HWND owner, int x, int y, UINT flags)
{
    int next = 1;
    HMENU menu = Presence_BuildSkinMenu(name, list, &next);
    if (!menu)
        return 0;
    const int result = Presence_TrackSkinMenu(name, size, list, owner, menu, x, y, flags, next);
    DestroyMenu(menu);
    return result;
}

int Presence_StatusMenuBitmapId(int treeImage)
{
    switch (treeImage) {
    case 2: return 3470;
    case 3: return 3471;
    case 12: return 3472;
    case 13: return 3473;
    case 14: return 3474;
    case 15: return 3475;
    case 30: return 3480;
    default: return 0;
    }
}

HBITMAP Presence_GetStatusMenuBitmap(int treeImage)
{
    const int id = Presence_StatusMenuBitmapId(treeImage);
    if (!id)
        return nullptr;
    char name[32];
    snprintf(name, sizeof name, "mib:%d", id);
    RDF_Resource cache = RDF_GetResource(RDFLib_GetDB(), name, 1);
    const char* kept = RDF_GetProperty(cache, "hMenuIconBitmapID");
    if (kept && *kept)
        return reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(_strtoui64(kept, nullptr, 10)));
    HBITMAP bitmap = Util_LoadBitmap(static_cast<UINT>(id));
    if (bitmap) {
        char handle[32];
        snprintf(handle, sizeof handle, "%llu", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(bitmap)));
        RDF_SetProperty(cache, "hMenuIconBitmapID", handle);
    }
    return bitmap;
}
