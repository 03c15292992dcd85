#include "SkinImages.h"

#include "DrawingBitmap.h"
#include "DrawingDib.h"
#include "ServiceLink.h"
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

SkinImageDecoder g_ImageDecoder = nullptr;

// Far above any skin picture; a bigger file is not read at all.
const long kMaxBmpFileSize = 64L * 1024 * 1024;

// The whole file, or nothing when it cannot be read or is too big.
std::vector<unsigned char> ReadSmallFile(const char* path)
{
    std::vector<unsigned char> bytes;
    FILE* file = path && *path ? fopen(path, "rb") : nullptr;
    if (!file)
        return bytes;
    long size = -1;
    if (fseek(file, 0, SEEK_END) == 0 && (size = ftell(file)) > 0 && size <= kMaxBmpFileSize
        && fseek(file, 0, SEEK_SET) == 0) {
        bytes.resize(static_cast<size_t>(size));
        if (fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
            bytes.clear();
    }
    fclose(file);
    return bytes;
}

} // namespace

HBITMAP Skin_LoadBmpFile(const char* path)
{
    std::vector<unsigned char> packed = ReadSmallFile(path);
    const size_t fileHeader = sizeof(BITMAPFILEHEADER);
    if (packed.size() <= fileHeader || packed[0] != 'B' || packed[1] != 'M')
        return nullptr;
    // The header, colour table and bits follow the file header without a
    // gap, as in a bitmap resource; dropping the file header also aligns
    // the information header.
    packed.erase(packed.begin(), packed.begin() + fileHeader);
    DibLayout layout;
    if (!Util_MeasurePackedDib(packed.data(), packed.size(), &layout))
        return nullptr;
    const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(packed.data());
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, packed.data() + layout.BitsOffset, info,
                                    DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

std::string Skin_GetSkinFilePath(const char* name)
{
    const char* folder = Skin_GetSkinDir();
    if (!name || !*name || !*folder)
        return std::string();
    return strchr(name, ':') ? std::string(name) : std::string(folder) + "\\" + name;
}

void Skin_GetEntryFiles(const char* format, int resourceId, const char* files[2])
{
    char id[32];
    snprintf(id, sizeof(id), format, resourceId);
    RDF_DB db = RDFLib_GetDB();
    RDF_Resource entry = db ? RDF_GetResource(db, id, 0) : nullptr;
    files[0] = entry ? RDF_GetProperty(entry, "RscStr") : nullptr;
    RDF_Resource other = files[0] && *files[0] ? RDF_GetResource(db, files[0], 0) : nullptr;
    files[1] = other ? RDF_GetProperty(other, "RscStr") : nullptr;
}

void Skin_SetImageDecoder(SkinImageDecoder decoder)
{
    g_ImageDecoder = decoder;
}

HBITMAP Skin_LoadBitmapFile(const char* name)
{
    const std::string path = Skin_GetSkinFilePath(name);
    if (path.empty())
        return nullptr;
    if (HBITMAP bitmap = Skin_LoadBmpFile(path.c_str()))
        return bitmap;
    return g_ImageDecoder ? g_ImageDecoder(path.c_str()) : nullptr;
}

HBITMAP Skin_LoadBitmap(int resourceId)
{
    const char* files[2];
    Skin_GetEntryFiles("BITMAP:%d", resourceId, files);
    for (const char* file : files) {
        if (HBITMAP bitmap = Skin_LoadBitmapFile(file))
            return bitmap;
    }
    return Util_LoadBitmap(static_cast<UINT>(OwnEditionBitmapId(resourceId)));
}
