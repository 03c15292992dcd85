// Window metrics of the skinned window kinds: caption, region and size.
#include "SkinGeometry.h"
#include "SkinImages.h"
#include "SkinLayout.h"
#include "SkinRegion.h"

#include "ServiceLink.h"
#include "rdflib.h"

#include <stdio.h>
#include <string.h>

namespace {

const COLORREF kRegionKey = 0xFF0000;
const COLORREF kRegionTolerance = 0x101010;

void SetDefaults(SkinWindow* skin)
{
    memset(skin->RoundInfo, 0, sizeof(skin->RoundInfo));
    skin->WinSize[0] = 0;
    skin->WinSize[1] = 0;
    skin->DrawCapIcon = 1;
    skin->DrawCapTitle = 1;
    skin->ChannelIconTop = 1;
    skin->ActiveCapTitleColor = 0xFFFFFF;
    skin->InactiveCapTitleColor = 0xFFFFFF;
    skin->CapX = 36;
    skin->CapY = 6;
    if (skin->Region)
        DeleteObject(skin->Region);
    skin->Region = nullptr;
}

void ReadDecimal(RDF_Resource r, const char* name, int32_t* field)
{
    if (const char* text = RDF_GetProperty(r, name))
        *field = Skin_ParseDecimal(text);
}

void ReadColor(RDF_Resource r, const char* name, COLORREF* field)
{
    if (const char* text = RDF_GetProperty(r, name))
        *field = Banner_ParseColorText(text, *field);
}

// A region image fixes the window's size: the image's size is written over
// any "WinSize" and "MinSize" the resource gave.
void ReadRegionFile(SkinWindow* skin, RDF_Resource r)
{
    const char* file = RDF_GetProperty(r, "RegionFile");
    HBITMAP image = file ? Skin_LoadBitmapFile(file) : nullptr;
    if (!image)
        return;
    skin->Region = Skin_RegionFromBitmap(image, nullptr, kRegionKey, kRegionTolerance);
    BITMAP info;
    if (skin->Region && GetObjectA(image, sizeof(info), &info) && info.bmWidth > 0 && info.bmHeight > 0) {
        char size[32];
        snprintf(size, sizeof(size), "(%ld,%ld)", static_cast<long>(info.bmWidth), static_cast<long>(info.bmHeight));
        RDF_SetProperty(r, "WinSize", size);
        RDF_SetProperty(r, "MinSize", size);
    }
    DeleteObject(image);
}

void ApplyBuiltinMetrics(SkinWindow* skin, const char* id)
{
    if (!Config_IsOwnEdition())
        return;
    skin->DrawCapIcon = 0;
    if (strstr(id, "SKIN:LOGIN") || strstr(id, "SKIN:AUTHCHECK")) {
        skin->WinSize[0] = 206;
        skin->WinSize[1] = 191;
    } else if (strstr(id, "SKIN:DIALOG1") || strstr(id, "SKIN:DIALOG2")) {
        skin->ActiveCapTitleColor = 0;
        skin->InactiveCapTitleColor = 0x636463;
        skin->CapX = 50;
        skin->CapY = 7;
    }
}

int LoadSkin(SkinWindow* skin, const char* id, int (*loadLayout)(SkinItem**))
{
    if (!skin)
        return 0;
    Skin_FreeLayout(skin->Items, skin->Count);
    skin->Count = loadLayout(&skin->Items);
    Skin_LoadWindowMetrics(skin, id);
    return skin->Count;
}

} // namespace

int Skin_LoadWindowMetrics(SkinWindow* skin, const char* id)
{
    if (!skin || !id)
        return 0;
    SetDefaults(skin);
    RDF_Resource r = RDF_GetResource(RDFLib_GetDB(), id, 0);
    if (!r) {
        ApplyBuiltinMetrics(skin, id);
        return 0;
    }
    if (const char* text = RDF_GetProperty(r, "RoundInfo"))
        Skin_ParseRoundInfo(text, skin->RoundInfo);
    ReadDecimal(r, "DrawCapIcon", &skin->DrawCapIcon);
    ReadDecimal(r, "DrawCapTitle", &skin->DrawCapTitle);
    ReadDecimal(r, "ChannelIconTop", &skin->ChannelIconTop);
    ReadColor(r, "ActiveCapTitleColor", &skin->ActiveCapTitleColor);
    ReadColor(r, "InactiveCapTitleColor", &skin->InactiveCapTitleColor);
    ReadDecimal(r, "CapX", &skin->CapX);
    ReadDecimal(r, "CapY", &skin->CapY);
    ReadRegionFile(skin, r);
    if (const char* text = RDF_GetProperty(r, "WinSize"))
        Skin_ParseSize(text, &skin->WinSize[0], &skin->WinSize[1]);
    return 1;
}

int Skin_LoadMainSkin(SkinWindow* skin)
{
    return LoadSkin(skin, "SKIN:MAIN", Skin_LoadMainLayout);
}

int Skin_LoadLoginSkin(SkinWindow* skin)
{
    return LoadSkin(skin, "SKIN:LOGIN", Skin_LoadLoginLayout);
}

int Skin_LoadAuthCheckSkin(SkinWindow* skin)
{
    return LoadSkin(skin, "SKIN:AUTHCHECK", Skin_LoadAuthCheckLayout);
}

int Skin_LoadDialog1Skin(SkinWindow* skin)
{
    return LoadSkin(skin, "SKIN:DIALOG1", Skin_LoadDialog1Layout);
}

int Skin_LoadDialog2Skin(SkinWindow* skin)
{
    return LoadSkin(skin, "SKIN:DIALOG2", Skin_LoadDialog2Layout);
}

void Skin_FreeWindowSkin(SkinWindow* skin)
{
    if (!skin)
        return;
    Skin_FreeLayout(skin->Items, skin->Count);
    if (skin->Region)
        DeleteObject(skin->Region);
    memset(skin, 0, sizeof(*skin));
}
