// The skin's character and state lists and the pictures of their items.
// Loaded handles are cached as decimal text on the items for the run.
#include "CustomPresence.h"

#include "DrawingBitmap.h"
#include "SkinImages.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

namespace {

int g_HasImages = -1;
int g_StateOnly = -1;

RDF_Resource ItemOf(const char* kind, const char* name)
{
    if (!kind || !name || !*name)
        return nullptr;
    const std::string id = std::string(kind) + ":" + name;
    return RDF_GetResource(RDFLib_GetDB(), id.c_str(), 0);
}

const char* NonEmpty(RDF_Resource resource, const char* property)
{
    const char* value = resource ? RDF_GetProperty(resource, property) : nullptr;
    return value && *value ? value : nullptr;
}

UINT_PTR CachedHandle(RDF_Resource item, const char* property)
{
    const char* kept = NonEmpty(item, property);
    return kept ? static_cast<UINT_PTR>(_strtoui64(kept, nullptr, 10)) : 0;
}

void KeepHandle(RDF_Resource item, const char* property, const void* handle)
{
    char text[32];
    snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(handle)));
    RDF_SetProperty(item, property, text);
}

}  // namespace

RDF_Resource Presence_GetCharSkin(void)
{
    return RDF_GetResource(RDFLib_GetDB(), "SKIN:CHAR", 0);
}

RDF_Resource Presence_GetStateSkin(void)
{
    return RDF_GetResource(RDFLib_GetDB(), "SKIN:STATE", 0);
}

int Presence_SkinHasImages(void)
{
    if (g_HasImages < 0)
        g_HasImages = (Presence_GetCharSkin() || Presence_GetStateSkin()) ? 1 : 0;
    return g_HasImages;
}

int Presence_SkinHasStateOnly(void)
{
    if (g_StateOnly < 0)
        g_StateOnly = (Presence_GetStateSkin() && !Presence_GetCharSkin()) ? 1 : 0;
    return g_StateOnly;
}

const char* Presence_GetDefaultChar(void)
{
    return NonEmpty(Presence_GetCharSkin(), "Default");
}

const char* Presence_GetDefaultState(int status)
{
    return NonEmpty(Presence_GetStateSkin(), status == 1 ? "DefaultOnline" : "Default");
}

std::string Presence_GetItemName(const char* kind, const char* name)
{
    const char* shown = NonEmpty(ItemOf(kind, name), "name");
    return shown ? shown : "";
}

HBITMAP Presence_LoadItemBitmap(const char* kind, const char* name)
{
    RDF_Resource item = ItemOf(kind, name);
    if (const char* id = NonEmpty(item, "IconID")) {
        if (HBITMAP bitmap = Util_LoadBitmap(static_cast<UINT>(atoi(id))))
            return bitmap;
    }
    const char* file = NonEmpty(item, "IconFile");
    return file ? Skin_LoadBitmapFile(file) : nullptr;
}

HBITMAP Presence_GetItemBitmap(const char* kind, const char* name)
{
    RDF_Resource item = ItemOf(kind, name);
    if (!item)
        return nullptr;
    if (UINT_PTR kept = CachedHandle(item, "hBitmapID"))
        return reinterpret_cast<HBITMAP>(kept);
    HBITMAP bitmap = Presence_LoadItemBitmap(kind, name);
    if (bitmap)
        KeepHandle(item, "hBitmapID", bitmap);
    return bitmap;
}

HICON Presence_LoadItemTrayIcon(const char* kind, const char* name)
{
    RDF_Resource item = ItemOf(kind, name);
    if (const char* id = NonEmpty(item, "TrayIconID")) {
        if (HICON icon = LoadIconA(GetResourceHandle(), MAKEINTRESOURCEA(atoi(id))))
            return icon;
    }
    const char* file = NonEmpty(item, "TrayIcon");
    HICON small = nullptr;
    if (file && ExtractIconExA(file, 0, nullptr, &small, 1) > 0)
        return small;
    return nullptr;
}

HICON Presence_GetItemTrayIcon(const char* kind, const char* name)
{
    RDF_Resource item = ItemOf(kind, name);
    if (!item)
        return nullptr;
    if (UINT_PTR kept = CachedHandle(item, "hIconID"))
        return reinterpret_cast<HICON>(kept);
    HICON icon = Presence_LoadItemTrayIcon(kind, name);
    if (icon)
        KeepHandle(item, "hIconID", icon);
    return icon;
}
