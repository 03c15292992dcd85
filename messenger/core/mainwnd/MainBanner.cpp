#include "MainBanner.h"

#include "AniGifWnd.h"
#include "DrawingBitmap.h"
#include "MainWndIds.h"

#include <new>

namespace {

// Kept for the run: the slideshow outlives a main window made again.
CAniGifWnd* g_Banner;

}  // namespace

HWND Main_CreateBanner(HWND parent, int controlId)
{
    if (!g_Banner)
        g_Banner = new (std::nothrow) CAniGifWnd;
    if (!g_Banner)
        return nullptr;
    g_Banner->SetBitmap(Util_LoadBitmap(IDB_BANNER_DEFAULT));
    // Born off-screen; the layout places it.
    return g_Banner->Create(parent, -100, -100, 10, 10, controlId, 0);
}

CAniGifWnd* Main_GetBanner(void)
{
    return g_Banner;
}
