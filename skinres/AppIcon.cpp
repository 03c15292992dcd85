#include "PathJoin.h"
#include "SkinFolders.h"
#include "SkinRes.h"

#include <shellapi.h>

namespace {

HICON g_largeIcon;
HICON g_smallIcon;

// skin.ico of the default skin folder gives both icons at once.
void ExtractSkinIcons(void)
{
    const char* folder = GetDefSkinDir();
    if (folder[0] == '\0')
        return;
    char file[MAX_PATH];
    if (!Path_Join(file, sizeof file, folder, "skin.ico", ""))
        return;
    HICON large = nullptr;
    HICON small = nullptr;
    ExtractIconExA(file, 0, &large, &small, 1);
    if (g_largeIcon == nullptr)
        g_largeIcon = large;
    else if (large != nullptr)
        DestroyIcon(large);
    if (g_smallIcon == nullptr)
        g_smallIcon = small;
    else if (small != nullptr)
        DestroyIcon(small);
}

} // namespace

extern "C" HICON GetAppIcon(void)
{
    if (g_largeIcon != nullptr)
        return g_largeIcon;
    ExtractSkinIcons();
    if (g_largeIcon == nullptr && GetResourceHandle() != nullptr)
        g_largeIcon = LoadIconA(GetResourceHandle(), "Quill");
    return g_largeIcon;
}

extern "C" HICON GetAppIconSM(void)
{
    if (g_smallIcon != nullptr)
        return g_smallIcon;
    ExtractSkinIcons();
    if (g_smallIcon == nullptr && GetResourceHandle() != nullptr)
        g_smallIcon = static_cast<HICON>(LoadImageA(GetResourceHandle(), "Quill", IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXSMICON),
                                                    GetSystemMetrics(SM_CYSMICON),
                                                    LR_DEFAULTCOLOR));
    return g_smallIcon;
}

extern "C" int DrawTitleBarIcon(HDC dc)
{
    DrawIconEx(dc, 15, 3, GetAppIconSM(), 16, 16, 0, nullptr, DI_IMAGE);
    return 1;
}
