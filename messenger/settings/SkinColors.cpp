#include "SkinColors.h"

#include "SkinGeometry.h"

#include "ServiceLink.h"
#include "rdflib.h"

namespace {

// Nothing kept yet; no colour text can give it (the top byte stays 0).
const COLORREF kNotKept = static_cast<COLORREF>(-1);

enum SkinColorIndex {
    COLOR_MEMO,
    COLOR_NEWS_BK,
    COLOR_BANNER_BK,
    COLOR_CHANNEL_FG,
    COLOR_CHANNEL_BK,
    COLOR_CAPTION_BG,
    COLOR_MAIN_BK,
    COLOR_TREE_TEXT_BK,
    COLOR_TREE_VIEW_BK,
    COLOR_COUNT
};

struct NamedColor {
    const char* Id;
    // The own edition's colour when the skin has none; kNotKept: the
    // caller's default in every edition.
    COLORREF OwnDefault;
};

const NamedColor kColors[COLOR_COUNT] = {
    {"SKIN:MEMOCOLOR", kNotKept},
    {"SKIN:NEWSBKCOLOR", 0x9AADB4},
    {"SKIN:BANNERBKCOLOR", 0xD1DDDF},
    {"SKIN:CHANNELFGCOLOR", 0xE5EEF1},
    {"SKIN:CHANNELBKCOLOR", 0xD1DDDF},
    {"SKIN:CAPTIONBGCOLOR", 0xD1DDDF},
    {"SKIN:MAINBKCOLOR", 0xD1DDDF},
    {"SKIN:TREETEXTBKCOLOR", 0xA8AEB3},
    {"SKIN:TREEVIEWBKCOLOR", 0xF4FAF9},
};

COLORREF g_Kept[COLOR_COUNT] = {kNotKept, kNotKept, kNotKept, kNotKept, kNotKept,
                                kNotKept, kNotKept, kNotKept, kNotKept};

const char* ColorText(const char* id)
{
    RDF_Resource resource = RDFLib_GetDB() ? RDF_GetResource(RDFLib_GetDB(), id, 0) : nullptr;
    const char* text = resource ? RDF_GetProperty(resource, "Color") : nullptr;
    return text && *text ? text : nullptr;
}

COLORREF Named(int index, COLORREF fallback)
{
    if (g_Kept[index] != kNotKept)
        return g_Kept[index];
    const NamedColor& color = kColors[index];
    if (color.OwnDefault != kNotKept && Config_IsOwnEdition())
        fallback = color.OwnDefault;
    g_Kept[index] = Skin_GetColor(color.Id, fallback);
    return g_Kept[index];
}

} // namespace

COLORREF Skin_GetColor(const char* id, COLORREF fallback)
{
    const char* text = id ? ColorText(id) : nullptr;
    return text ? Banner_ParseColorText(text, fallback) : fallback;
}

COLORREF Skin_GetMemoColor(COLORREF fallback)
{
    return Named(COLOR_MEMO, fallback);
}

COLORREF Skin_GetNewsBkColor(COLORREF fallback)
{
    return Named(COLOR_NEWS_BK, fallback);
}

COLORREF Skin_GetBannerBkColor(COLORREF fallback)
{
    return Named(COLOR_BANNER_BK, fallback);
}

COLORREF Skin_GetChannelFgColor(COLORREF fallback)
{
    return Named(COLOR_CHANNEL_FG, fallback);
}

COLORREF Skin_GetChannelBkColor(COLORREF fallback)
{
    return Named(COLOR_CHANNEL_BK, fallback);
}

COLORREF Skin_GetCaptionBgColor(COLORREF fallback)
{
    return Named(COLOR_CAPTION_BG, fallback);
}

COLORREF Skin_GetMainBkColor(COLORREF fallback)
{
    return Named(COLOR_MAIN_BK, fallback);
}

COLORREF Skin_GetTreeTextBkColor(COLORREF fallback)
{
    return Named(COLOR_TREE_TEXT_BK, fallback);
}

COLORREF Skin_GetTreeViewBkColor(COLORREF fallback)
{
    return Named(COLOR_TREE_VIEW_BK, fallback);
}

void Skin_ForgetColors(void)
{
    for (COLORREF& kept : g_Kept)
        kept = kNotKept;
}
