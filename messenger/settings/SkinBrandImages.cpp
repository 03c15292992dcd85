#include "SkinBrandImages.h"

#include "FolderMacros.h"
#include "SkinColors.h"
#include "SkinFolders.h"
#include "SkinImages.h"

#include "AniImage.h"
#include "DrawingBitmap.h"
#include "DrawingLink.h"
#include "DrawingPalette.h"
#include "DrawingScope.h"
#include "SkinRes.h"

#include <string.h>

#include <memory>
#include <string>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// A picture of several frames is one tall strip: the first frame is cut
// out of it.
HBITMAP FirstFrame(CAniImage* image)
{
    if (image->GetFrameCount() == 1)
        return image->DetachStripBitmap(0);
    HBITMAP strip = image->GetStripBitmap(0);
    CScreenDc screen;
    if (!strip || !screen.Get())
        return nullptr;
    CGdiObject frame(CreateCompatibleBitmap(screen.Get(), image->GetWidth(), image->GetHeight()));
    CMemoryDc target(screen.Get());
    CMemoryDc source(screen.Get());
    if (!frame.Get() || !target.Get() || !source.Get())
        return nullptr;
    CSelectScope targetSelection(target.Get(), frame.Get());
    CSelectScope sourceSelection(source.Get(), strip);
    BitBlt(target.Get(), 0, 0, image->GetWidth(), image->GetHeight(), source.Get(), 0, 0, SRCCOPY);
    return static_cast<HBITMAP>(frame.Release());
}

} // namespace

HBITMAP Skin_LoadImageFile(const char* path)
{
    if (!path || !*path)
        return nullptr;
    std::unique_ptr<CAniImage> image(Gif_CreateFromFile(nullptr, path, kWhite, Util_GetPalette()));
    return image ? FirstFrame(image.get()) : nullptr;
}

HICON Skin_LoadIconFile(const char* name)
{
    const std::string path = Skin_GetSkinFilePath(name);
    HICON icon = nullptr;
    if (!path.empty() && ExtractIconExA(path.c_str(), 0, &icon, nullptr, 1) != 1)
        icon = nullptr;
    return icon;
}

HICON Skin_LoadIcon(int resourceId)
{
    const char* files[2];
    Skin_GetEntryFiles("ICON:%d", resourceId, files);
    for (const char* file : files) {
        if (HICON icon = Skin_LoadIconFile(file))
            return icon;
    }
    HMODULE language = GetResourceHandle();
    return language ? static_cast<HICON>(LoadImageA(language, MAKEINTRESOURCEA(resourceId), IMAGE_ICON, 0, 0,
                                                    LR_DEFAULTSIZE))
                    : nullptr;
}

HBITMAP Skin_LoadBrandImage(UINT id)
{
    const char* file = id == kBrandBannerBitmapId ? "DefBanner.gif"
                       : id == kBrandTickerLogoBitmapId ? "TickerLogo.gif"
                                                        : nullptr;
    const char* folder = Skin_GetBrandDir();
    if (!file || !*folder)
        return nullptr;
    return Skin_LoadImageFile((std::string(folder) + "\\" + file).c_str());
}

int Skin_GetLoginLogoPath(char* path, size_t size)
{
    if (!path || !size)
        return 0;
    *path = '\0';
    const char* folder = Skin_GetBrandDir();
    if (!*folder)
        return 0;
    const std::string logo = std::string(folder) + "\\LoginLogo.gif";
    if (logo.size() >= size || !Upg_IsNonEmptyFile(logo.c_str()))
        return 0;
    memcpy(path, logo.c_str(), logo.size() + 1);
    return 1;
}

void Skin_InstallDrawingLink(void)
{
    DRAWINGLINK link = {};
    link.LoadBrandImage = Skin_LoadBrandImage;
    link.GetMainBkColor = Skin_GetMainBkColor;
    link.GetChannelFgColor = Skin_GetChannelFgColor;
    DrawingLink_Install(&link);
    Skin_SetImageDecoder(Skin_LoadImageFile);
}
