#include "SkinCallbacks.h"

#include "SkinLayout.h"
#include "UrlOpener.h"

#include "DrawingRegion.h"
#include "rdflib.h"

namespace {

const char kWebLibrary[] = "QpAuto.dll";
const char kWebSetter[] = "SKIN_WEBDLG_SetDlgFunc";

SkinMenuBuilder g_MenuBuilder;

int ApplyRoundInfo(HWND window, const SkinWindow* skin)
{
    const int32_t* r = skin->RoundInfo;
    return Util_SetRoundRegionEx(window, r[0], r[1], r[2], r[3], r[4], r[5]);
}

} // namespace

int Skin_SetDialog1Region(HWND window)
{
    ApplyRoundInfo(window, Skin_GetDialog1Skin());
    return 1;
}

int Skin_SetDialog2Region(HWND window)
{
    ApplyRoundInfo(window, Skin_GetDialog2Skin());
    return 1;
}

int Skin_SetWebDlgFunc(SkinRegionFunc dialogRegion, SkinNonClientFunc dialogNonClient, SkinRegionFunc frameRegion,
                       SkinNonClientFunc frameNonClient, SkinBitmapFunc loadBitmap, COLORREF captionButtonColor)
{
    // The web library is loaded at run time by its binding; it is asked
    // for, never loaded here.
    HMODULE library = GetModuleHandleA(kWebLibrary);
    FARPROC found = library ? GetProcAddress(library, kWebSetter) : nullptr;
    if (!found)
        return 0;
    SkinSetDlgFunc setter = reinterpret_cast<SkinSetDlgFunc>(reinterpret_cast<void (*)(void)>(found));
    return setter(dialogRegion, dialogNonClient, frameRegion, frameNonClient, loadBitmap, captionButtonColor);
}

void Skin_SetMenuBuilder(SkinMenuBuilder builder)
{
    g_MenuBuilder = builder;
}

int Skin_ChatMenuBuild(HMENU menu, const char* resourceId)
{
    RDF_DB db = RDFLib_GetDB();
    RDF_Resource node = db && resourceId ? RDF_GetResource(db, resourceId, 0) : nullptr;
    if (!node || !menu || !g_MenuBuilder)
        return 0;
    int nextId = 1;
    g_MenuBuilder(menu, &nextId, node);
    return nextId - 1;
}

int Skin_ChatMenuCommand(HWND window, HMENU menu, int chosenId, int count, const char* targetId)
{
    if (chosenId >= 1 && chosenId <= count) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA;
        if (GetMenuItemInfoA(menu, static_cast<UINT>(chosenId), FALSE, &info) && info.dwItemData) {
            RDF_Resource node = reinterpret_cast<RDF_Resource>(info.dwItemData);
            Cmd_OpenUrl(RDF_GetProperty(node, "url"), node, targetId);
        }
    } else if (static_cast<long long>(chosenId) > static_cast<long long>(count) + 1) {
        PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(chosenId), 0);
    }
    return 1;
}
