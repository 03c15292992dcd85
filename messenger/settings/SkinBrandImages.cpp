#include "SkinBrandImages.h"

#include "FolderMacros.h"
#include "SkinColors.h"
#include "SkinFolders.h"

#include "AniImage.h"
#include "DrawingBitmap.h"
#include "DrawingLink.h"
#include "DrawingPalette.h"
#include "DrawingScope.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <stdio.h>
#include <string.h>

#include <memory>
#include <string>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

std::string SkinFilePath(const char* name)
{
    const char* folder = Skin_GetSkinDir();
    if (!name || !*name || !*folder)
        return std::string();
    return strchr(name, ':') ? std::string(name) : std::string(folder) + "\\" + name;
}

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

// The file a skin entry ("BITMAP:%d", "ICON:%d") names, through one more
// entry when its "RscStr" is the id of another.
template <typename Handle>
Handle LoadSkinEntry(const char* format, int resourceId, Handle (*load)(const char* name))
{
    char id[32];
    snprintf(id, sizeof(id), format, resourceId);
    RDF_DB db = RDFLib_GetDB();
    RDF_Resource entry = db ? RDF_GetResource(db, id, 0) : nullptr;
    const char* file = entry ? RDF_GetProperty(entry, "RscStr") : nullptr;
    if (!file || !*file)
        return nullptr;
    if (Handle loaded = load(file))
        return loaded;
    RDF_Resource other = RDF_GetResource(db, file, 0);
    return load(other ? RDF_GetProperty(other, "RscStr") : nullptr);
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
    const std::string path = SkinFilePath(name);
    HICON icon = nullptr;
    if (!path.empty() && ExtractIconExA(path.c_str(), 0, &icon, nullptr, 1) != 1)
        icon = nullptr;
    return icon;
}

HICON Skin_LoadIcon(int resourceId)
{
    if (HICON icon = LoadSkinEntry<HICON>("ICON:%d", resourceId, Skin_LoadIconFile))
        return icon;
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
}
