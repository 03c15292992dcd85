// Stands in for the web library in tests: keeps the six skinning values it
// is handed, so the test can see what arrived.
#include "SkinCallbacks.h"

namespace {

void* g_Values[5];
COLORREF g_Color;

} // namespace

extern "C" __declspec(dllexport) int SKIN_WEBDLG_SetDlgFunc(SkinRegionFunc dialogRegion,
                                                            SkinNonClientFunc dialogNonClient,
                                                            SkinRegionFunc frameRegion,
                                                            SkinNonClientFunc frameNonClient,
                                                            SkinBitmapFunc loadBitmap, COLORREF captionButtonColor)
{
    g_Values[0] = reinterpret_cast<void*>(dialogRegion);
    g_Values[1] = reinterpret_cast<void*>(dialogNonClient);
    g_Values[2] = reinterpret_cast<void*>(frameRegion);
    g_Values[3] = reinterpret_cast<void*>(frameNonClient);
    g_Values[4] = reinterpret_cast<void*>(loadBitmap);
    g_Color = captionButtonColor;
    return 7;
}

extern "C" __declspec(dllexport) void* WebLibraryDouble_GetValue(int index, COLORREF* color)
{
    *color = g_Color;
    return index >= 0 && index < 5 ? g_Values[index] : nullptr;
}
