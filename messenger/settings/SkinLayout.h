// Skin layouts: the controls, bitmaps, frames and texts of each skinned
// window kind, read from the skin document ("SKIN:" resources of the shared
// RDF store) or, when the document has none, from the built-in tables.
#pragma once

#include <windows.h>

#include <stddef.h>
#include <stdint.h>

// Item kinds, the low 16 bits of Style.
enum {
    SKIN_KIND_BITMAP = 1,
    SKIN_KIND_TILE = 2,
    SKIN_KIND_RAISED = 11,
    SKIN_KIND_SUNKEN = 12,
    SKIN_KIND_PUSHBUTTON = 24,
    SKIN_KIND_CONTROL = 41,
    SKIN_KIND_FILL = 51,
    SKIN_KIND_TEXT = 52,
    SKIN_KIND_TRACKBUTTON = 256,
    SKIN_KIND_TEXTBUTTON = 512,
    SKIN_KIND_TRACKTEXTBUTTON = 1024,
    SKIN_KIND_BROWSER = 2048
};

// ViewMode values.
enum { SKIN_VIEW_ALWAYS = 0, SKIN_VIEW_ACTIVE = 1, SKIN_VIEW_INACTIVE = 2 };

// Room of the text fields, terminator included.
const size_t kSkinTextSize = 60;
const size_t kSkinPosTypeSize = 12;

struct SkinItem {
    int32_t CmdID;
    int32_t Style;
    // Bitmap id for the bitmap kinds, a COLORREF for fills and texts.
    int32_t RscID;
    char RscStr[kSkinTextSize];
    char Str[kSkinTextSize];
    char PosType[kSkinPosTypeSize];
    int32_t Pos[4];
    HWND Window;
    HBITMAP Bitmap;
    int32_t ViewMode;
};

struct SkinWindow {
    SkinItem* Items;
    int Count;
    int32_t RoundInfo[6];
    int32_t WinSize[2];
    int32_t DrawCapIcon;
    int32_t DrawCapTitle;
    int32_t ChannelIconTop;
    COLORREF ActiveCapTitleColor;
    COLORREF InactiveCapTitleColor;
    int32_t CapX;
    int32_t CapY;
    HRGN Region;
};

inline int Skin_ItemKind(const SkinItem* item)
{
    return item->Style & 0xFFFF;
}

// The base URL the skin document is read under.
#define SKIN_DOCUMENT_BASE "file://SKINRDF"

// Start-up: reads the skin document, the built-in chat skin when the skin
// has none, and the dialog and frame skins. Returns 1.
int Skin_Initialize(void);
// The dialog skin (SKIN:DIALOG1) and frame skin (SKIN:DIALOG2) of the run.
SkinWindow* Skin_GetDialog1Skin(void);
SkinWindow* Skin_GetDialog2Skin(void);

// A store resource id, or a decimal text. A text holding ':' names a
// resource whose own "CmdID" is read instead; a missing resource or
// property gives the default.
int32_t Skin_ParseCmdId(const char* text, int32_t defaultValue);

// The items of the "SKIN:" resource `id` in a new array (Skin_FreeLayout),
// or 0 with a null array when it is missing or has no children.
int Skin_LoadLayout(const char* id, SkinItem** items);
// Frees a layout and the bitmaps of its items; built-in tables are the
// program's and stay. Null is allowed.
void Skin_FreeLayout(SkinItem* items, int count);

// The document's layout of a window kind when it has an item, else the
// built-in table of the running edition with its texts filled in.
int Skin_LoadMainLayout(SkinItem** items);
int Skin_LoadLoginLayout(SkinItem** items);
int Skin_LoadAuthCheckLayout(SkinItem** items);
int Skin_LoadDialog1Layout(SkinItem** items);
int Skin_LoadDialog2Layout(SkinItem** items);
int Skin_LoadTickerLayout(SkinItem** items);

// The window metrics of `id`: 1 when the resource exists; else 0 after the
// built-in metrics.
int Skin_LoadWindowMetrics(SkinWindow* skin, const char* id);
// Items and metrics of a window kind; the count of items, 0 for null.
int Skin_LoadMainSkin(SkinWindow* skin);
int Skin_LoadLoginSkin(SkinWindow* skin);
int Skin_LoadAuthCheckSkin(SkinWindow* skin);
int Skin_LoadDialog1Skin(SkinWindow* skin);
int Skin_LoadDialog2Skin(SkinWindow* skin);
// Frees what a window skin holds (layout, region) and clears it.
void Skin_FreeWindowSkin(SkinWindow* skin);

// The item's rectangle in an area width x height, relative to its origin.
int Look_ResolveAnchors(const SkinItem* item, int width, int height, RECT* rect);
// The same for the area (left, top, width, height); left and top are not
// added. Returns 1.
int Look_GetSkinItemRect(const SkinItem* item, int left, int top, int width, int height, RECT* rect);
