#include "DrawingBitmap.h"

#include "DrawingDib.h"
#include "DrawingLink.h"
#include "DrawingPalette.h"
#include "DrawingScope.h"
#include "SkinRes.h"

namespace {

HBITMAP CreateFromResource(HDC screen, HMODULE module, UINT id)
{
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), RT_BITMAP);
    if (!found)
        return nullptr;
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    DibLayout layout;
    if (!data || !Util_MeasurePackedDib(data, SizeofResource(module, found), &layout))
        return nullptr;
    const BITMAPINFO* info = static_cast<const BITMAPINFO*>(data);
    const void* bits = static_cast<const char*>(data) + layout.BitsOffset;
    return CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, bits, info, DIB_RGB_COLORS);
}

}  // namespace

HBITMAP Util_LoadBitmap(UINT id)
{
    if (id == kBrandBannerBitmapId || id == kBrandTickerLogoBitmapId) {
        if (HBITMAP brand = DrawingLink_LoadBrandImage(id))
            return brand;
    }
    HMODULE module = GetResourceHandle();
    if (!module)
        return nullptr;
    CScreenDc screen;
    if (!screen.Get())
        return nullptr;
    CPaletteScope palette(screen.Get(), Util_GetPalette());
    return CreateFromResource(screen.Get(), module, id);
}

SIZE Util_GetBitmapSize(HBITMAP bitmap)
{
    BITMAP info = {};
    SIZE size = {0, 0};
    if (bitmap && GetObjectA(bitmap, sizeof(info), &info)) {
        size.cx = info.bmWidth;
        size.cy = info.bmHeight;
    }
    return size;
}

void Util_DrawBitmapDisabled(HDC dc, int x, int y, int width, int height, HBITMAP bitmap)
{
    if (!dc || !bitmap)
        return;
    DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(bitmap), 0, x, y, width, height,
               DST_BITMAP | DSS_DISABLED);
}
