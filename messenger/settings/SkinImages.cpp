#include "SkinImages.h"

#include "ServiceLink.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// The own edition draws its own minimise and close faces.
int OwnEditionBitmapId(int id)
{
    if (!Config_IsOwnEdition())
        return id;
    if (id == 3143)
        return 3423;
    if (id == 3147)
        return 3424;
    return id;
}

bool ReadExactly(FILE* file, void* buffer, size_t size)
{
    return fread(buffer, 1, size, file) == size;
}

} // namespace

HBITMAP Skin_LoadBmpFile(const char* path)
{
    FILE* file = path && *path ? fopen(path, "rb") : nullptr;
    if (!file)
        return nullptr;
    BITMAPFILEHEADER head;
    BITMAPINFOHEADER info;
    HBITMAP bitmap = nullptr;
    if (ReadExactly(file, &head, sizeof(head)) && head.bfType == 0x4D42 && ReadExactly(file, &info, sizeof(info))
        && info.biSize >= sizeof(info) && info.biWidth > 0 && info.biHeight != 0 && info.biBitCount > 0
        && info.biBitCount <= 32 && info.biCompression == BI_RGB) {
        size_t colors = info.biClrUsed;
        if (colors == 0 && info.biBitCount <= 8)
            colors = static_cast<size_t>(1) << info.biBitCount;
        const long long height = info.biHeight < 0 ? -static_cast<long long>(info.biHeight) : info.biHeight;
        const long long stride = ((static_cast<long long>(info.biBitCount) * info.biWidth + 31) / 32) * 4;
        const long long bits = stride * height;
        // Hostile headers must not ask for more than a screen-sized image.
        if (colors <= 256 && bits > 0 && bits <= 64LL * 1024 * 1024) {
            std::vector<unsigned char> block(sizeof(info) + colors * 4 + static_cast<size_t>(bits));
            memcpy(block.data(), &info, sizeof(info));
            reinterpret_cast<BITMAPINFOHEADER*>(block.data())->biSize = sizeof(info);
            if (info.biSize > sizeof(info))
                fseek(file, static_cast<long>(info.biSize - sizeof(info)), SEEK_CUR);
            if (ReadExactly(file, block.data() + sizeof(info), block.size() - sizeof(info))) {
                const BITMAPINFO* bmi = reinterpret_cast<const BITMAPINFO*>(block.data());
                HDC screen = GetDC(nullptr);
                bitmap = CreateDIBitmap(screen, &bmi->bmiHeader, CBM_INIT, block.data() + sizeof(info) + colors * 4,
                                        bmi, DIB_RGB_COLORS);
                ReleaseDC(nullptr, screen);
            }
        }
    }
    fclose(file);
    return bitmap;
}

HBITMAP Skin_LoadBitmapFile(const char* name)
{
    const char* folder = Skin_GetSkinDir();
    if (!name || !*name || !*folder)
        return nullptr;
    const std::string path = strchr(name, ':') ? std::string(name) : std::string(folder) + "\\" + name;
    return Skin_LoadBmpFile(path.c_str());
}

HBITMAP Skin_LoadBitmap(int resourceId)
{
    char id[32];
    snprintf(id, sizeof(id), "BITMAP:%d", resourceId);
    RDF_Resource entry = RDF_GetResource(RDFLib_GetDB(), id, 0);
    const char* file = entry ? RDF_GetProperty(entry, "RscStr") : nullptr;
    if (file && *file) {
        if (HBITMAP bitmap = Skin_LoadBitmapFile(file))
            return bitmap;
        // One level of indirection: the text names another entry.
        RDF_Resource other = RDF_GetResource(RDFLib_GetDB(), file, 0);
        const char* otherFile = other ? RDF_GetProperty(other, "RscStr") : nullptr;
        if (HBITMAP bitmap = Skin_LoadBitmapFile(otherFile))
            return bitmap;
    }
    const int languageId = OwnEditionBitmapId(resourceId);
    return static_cast<HBITMAP>(
        LoadImageA(GetResourceHandle(), MAKEINTRESOURCEA(languageId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}
