#include "AvatarStrips.h"

#include "AvataList.h"
#include "ProgramFolders.h"
#include "SkinRes.h"

#include <cctype>
#include <cstdio>

namespace {

const int kDefaultAvatarsBitmap = 3546;
const COLORREF kTransparent = RGB(0, 0, 255);

// A set name comes from a room record, which a server fills: it names a
// file, so it may hold letters, digits, '-' and '_' only.
bool IsPlainName(const char* name)
{
    if (!name || !*name)
        return false;
    for (const char* c = name; *c; ++c)
        if (!isalnum(static_cast<unsigned char>(*c)) && *c != '-' && *c != '_')
            return false;
    return true;
}

int AddStripFile(HIMAGELIST list, const char* path)
{
    HBITMAP strip = static_cast<HBITMAP>(
        LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!strip)
        return -1;
    const int added = Avatar_AddStrip(list, strip);
    DeleteObject(strip);
    return added;
}

int AddStripResource(HIMAGELIST list, int id)
{
    HBITMAP strip = static_cast<HBITMAP>(
        LoadImageA(GetResourceHandle(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!strip)
        return 0;
    const int added = Avatar_AddStrip(list, strip);
    DeleteObject(strip);
    return added;
}

}  // namespace

int Avatar_AddStrip(HIMAGELIST list, HBITMAP strip)
{
    BITMAP info;
    if (!list || !strip || !GetObjectA(strip, sizeof info, &info) || info.bmWidth < kAvatarSize)
        return 0;
    const int before = ImageList_GetImageCount(list);
    if (ImageList_AddMasked(list, strip, kTransparent) < 0)
        return 0;
    return ImageList_GetImageCount(list) - before;
}

void Avatar_StripPath(const char* setName, char* path, size_t size)
{
    if (setName)
        snprintf(path, size, "%s\\Image\\Avl_%s.avt", Util_GetModuleFolder(), setName);
    else
        snprintf(path, size, "%s\\Image\\Avl_Def.avt", Util_GetModuleFolder());
}

HIMAGELIST Avatar_BuildImageList(const char* setName, int extraBitmap, int* count)
{
    *count = 0;
    HIMAGELIST list = ImageList_Create(kAvatarSize, kAvatarSize, ILC_MASK | ILC_COLOR16, 0, 1);
    if (!list)
        return nullptr;
    char path[MAX_PATH + 64];
    Avatar_StripPath(nullptr, path, sizeof path);
    if (AddStripFile(list, path) < 0)
        AddStripResource(list, kDefaultAvatarsBitmap);
    if (IsPlainName(setName)) {
        Avatar_StripPath(setName, path, sizeof path);
        AddStripFile(list, path);
    }
    if (extraBitmap > 0)
        AddStripResource(list, extraBitmap);
    *count = ImageList_GetImageCount(list);
    return list;
}
