// Layouts read from the skin document, with the built-in tables behind
// every window kind the document does not describe.
#include "SkinBuiltin.h"
#include "SkinGeometry.h"
#include "SkinImages.h"
#include "SkinLayout.h"
#include "SkinText.h"

#include "rdflib.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

namespace {

const COLORREF kDefaultItemColor = 0xFFFFFF;

RDF_Resource FindResource(const char* id)
{
    return id ? RDF_GetResource(RDFLib_GetDB(), id, 0) : nullptr;
}

void LoadItemImage(SkinItem* item, RDF_Resource r)
{
    switch (Skin_ItemKind(item)) {
    case SKIN_KIND_BITMAP:
    case SKIN_KIND_TILE:
    case SKIN_KIND_TRACKBUTTON:
    case SKIN_KIND_TRACKTEXTBUTTON:
        item->RscID = Skin_ParseCmdId(RDF_GetProperty(r, "RscID"), 0);
        if (item->RscID)
            item->Bitmap = Skin_LoadBitmap(item->RscID);
        if (!item->Bitmap && item->RscStr[0])
            item->Bitmap = Skin_LoadBitmapFile(item->RscStr);
        break;
    case SKIN_KIND_FILL:
    case SKIN_KIND_TEXT: {
        const char* color = RDF_GetProperty(r, "RscID");
        item->RscID = static_cast<int32_t>(Banner_ParseColorText(color ? color : RDF_GetPropertyText(r, "Color"),
                                                                 kDefaultItemColor));
        break;
    }
    default:
        break;
    }
}

void ReadItem(SkinItem* item, RDF_Resource r)
{
    item->CmdID = Skin_ParseCmdId(RDF_GetProperty(r, "CmdID"), -1);
    item->Style = Skin_ParseCmdId(RDF_GetProperty(r, "Style"), 0);
    Skin_CopyText(item->RscStr, sizeof(item->RscStr), RDF_GetPropertyText(r, "RscStr"));
    Skin_CopyText(item->Str, sizeof(item->Str), RDF_GetPropertyText(r, "Str"));
    Skin_CopyText(item->PosType, sizeof(item->PosType), RDF_GetPropertyText(r, "PosType"));
    Skin_ParseRect(RDF_GetPropertyText(r, "Pos"), &item->Pos[0], &item->Pos[1], &item->Pos[2], &item->Pos[3]);
    item->ViewMode = Skin_ParseDecimal(RDF_GetPropertyText(r, "ViewMode"));
    LoadItemImage(item, r);
}

int LoadKind(const char* id, int kindIndex, SkinItem** items)
{
    const int count = Skin_LoadLayout(id, items);
    return count > 0 ? count : Skin_LoadBuiltinLayout(kindIndex, items);
}

} // namespace

int32_t Skin_ParseCmdId(const char* text, int32_t defaultValue)
{
    if (!text || !*text)
        return defaultValue;
    if (strchr(text, ':')) {
        const char* referenced = RDF_GetProperty(FindResource(text), "CmdID");
        if (!referenced)
            return defaultValue;
        text = referenced;
    }
    return Skin_ParseDecimal(text);
}

int Skin_LoadLayout(const char* id, SkinItem** items)
{
    *items = nullptr;
    RDF_Resource layout = FindResource(id);
    const size_t count = layout ? RDF_CountChildren(layout) : 0;
    if (count == 0 || count > static_cast<size_t>(INT_MAX) / sizeof(SkinItem))
        return 0;
    SkinItem* records = static_cast<SkinItem*>(calloc(count, sizeof(SkinItem)));
    if (!records)
        return 0;
    size_t filled = 0;
    RDF_Cursor children = RDF_GetChildren(layout);
    for (RDF_Resource child; filled < count && (child = RDF_Next(children)) != nullptr; ++filled)
        ReadItem(&records[filled], child);
    RDF_DisposeCursor(children);
    if (filled == 0) {
        free(records);
        return 0;
    }
    *items = records;
    return static_cast<int>(filled);
}

void Skin_FreeLayout(SkinItem* items, int count)
{
    if (!items || Skin_IsBuiltinLayout(items))
        return;
    for (int i = 0; i < count; ++i)
        if (items[i].Bitmap)
            DeleteObject(items[i].Bitmap);
    free(items);
}

int Skin_LoadMainLayout(SkinItem** items)
{
    return LoadKind("SKIN:MAIN", SKIN_INDEX_MAIN, items);
}

int Skin_LoadLoginLayout(SkinItem** items)
{
    return LoadKind("SKIN:LOGIN", SKIN_INDEX_LOGIN, items);
}

int Skin_LoadAuthCheckLayout(SkinItem** items)
{
    return LoadKind("SKIN:AUTHCHECK", SKIN_INDEX_AUTHCHECK, items);
}

int Skin_LoadDialog1Layout(SkinItem** items)
{
    return LoadKind("SKIN:DIALOG1", SKIN_INDEX_DIALOG1, items);
}

int Skin_LoadDialog2Layout(SkinItem** items)
{
    return LoadKind("SKIN:DIALOG2", SKIN_INDEX_DIALOG2, items);
}

int Skin_LoadTickerLayout(SkinItem** items)
{
    return LoadKind("SKIN:TICKER", SKIN_INDEX_TICKER, items);
}

int Look_ResolveAnchors(const SkinItem* item, int width, int height, RECT* rect)
{
    const SkinRect r = Skin_ResolveAnchors(item->PosType, item->Pos, width, height);
    SetRect(rect, r.Left, r.Top, r.Right, r.Bottom);
    return 1;
}

int Look_GetSkinItemRect(const SkinItem* item, int, int, int width, int height, RECT* rect)
{
    return Look_ResolveAnchors(item, width, height, rect);
}
