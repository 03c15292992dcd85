#include "DrawingLink.h"

namespace {

DRAWINGLINK g_Link;

}  // namespace

void DrawingLink_Install(const DRAWINGLINK* link)
{
    g_Link = link ? *link : DRAWINGLINK();
}

HBITMAP DrawingLink_LoadBrandImage(UINT id)
{
    return g_Link.LoadBrandImage ? g_Link.LoadBrandImage(id) : nullptr;
}

COLORREF DrawingLink_GetMainBkColor(COLORREF fallback)
{
    return g_Link.GetMainBkColor ? g_Link.GetMainBkColor(fallback) : fallback;
}

COLORREF DrawingLink_GetChannelFgColor(COLORREF fallback)
{
    return g_Link.GetChannelFgColor ? g_Link.GetChannelFgColor(fallback) : fallback;
}
