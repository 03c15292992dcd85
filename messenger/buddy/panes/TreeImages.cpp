#include "TreeImages.h"

#include "DrawingBlit.h"
#include "SkinColors.h"
#include "SkinImages.h"

namespace {

const int kTreeBitmapIds[kTreeImageCount] = {
    213, 214, 220, 221, 219, 222, 215, 216, 218, 217, 223, 224, 285, 284, 355, 283, 287, 288,
    313, 316, 314, 392, 393, 169, 399, 402, 406, 407, 411, 417, 3231, 3232, 3607, 3608, 3632, 3633,
};
const COLORREF kKeyColour = 0x00FF0000;
const COLORREF kTreeBackground = 0xF9F9EC;

HBITMAP g_Bitmaps[kTreeImageCount];
bool g_Loaded;
HIMAGELIST g_Shared;

} // namespace

void Pane_LoadTreeBitmaps(void)
{
    if (g_Loaded)
        return;
    g_Loaded = true;
    for (int i = 0; i < kTreeImageCount; ++i)
        g_Bitmaps[i] = Skin_LoadBitmap(kTreeBitmapIds[i]);
}

HBITMAP Pane_GetTreeBitmap(int index)
{
    if (index < 0 || index >= kTreeImageCount)
        return nullptr;
    Pane_LoadTreeBitmaps();
    return g_Bitmaps[index];
}

HIMAGELIST Pane_CreateTreeImageList(COLORREF keyColor, COLORREF backgroundColor)
{
    Pane_LoadTreeBitmaps();
    HIMAGELIST list = ImageList_Create(20, 16, ILC_COLOR24, kTreeImageCount, 4);
    if (!list)
        return nullptr;
    for (int i = 0; i < kTreeImageCount; ++i) {
        HBITMAP image = g_Bitmaps[i] ? Util_ReplaceKeyColor(g_Bitmaps[i], keyColor, backgroundColor) : nullptr;
        if (!image) {
            // An empty picture keeps every later index in its place.
            HDC screen = GetDC(nullptr);
            image = CreateCompatibleBitmap(screen, 20, 16);
            ReleaseDC(nullptr, screen);
        }
        ImageList_Add(list, image, nullptr);
        DeleteObject(image);
    }
    return list;
}

HIMAGELIST Pane_GetTreeImageList(void)
{
    if (!g_Shared)
        g_Shared = Pane_CreateTreeImageList(kKeyColour, Skin_GetTreeViewBkColor(kTreeBackground));
    return g_Shared;
}
