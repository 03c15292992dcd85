#include "FileRows.h"

#include <shellapi.h>
#include <strings.h>

#include <cstring>
#include <vector>

std::string FileXfer_FullPath(const char* path)
{
    if (!path || !*path)
        return std::string();
    const DWORD needed = GetFullPathNameA(path, 0, nullptr, nullptr);
    if (!needed)
        return std::string();
    std::vector<char> full(needed + 1, '\0');
    const DWORD length = GetFullPathNameA(path, needed + 1, full.data(), nullptr);
    if (!length || length > needed)
        return std::string();
    return std::string(full.data(), length);
}

const char* FileXfer_GetFilePath(HWND list, int index)
{
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    if (index < 0 || !SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<const char*>(item.lParam);
}

int FileXfer_FindFileRow(HWND list, const char* path)
{
    if (!path)
        return -1;
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        const char* listed = FileXfer_GetFilePath(list, i);
        if (listed && strcasecmp(listed, path) == 0)
            return i;
    }
    return -1;
}

int FileXfer_AddFileRow(HWND list, HIMAGELIST images, const char* path)
{
    const std::string full = FileXfer_FullPath(path);
    if (full.empty() || FileXfer_FindFileRow(list, full.c_str()) >= 0)
        return -1;
    // The type's icon by the name alone, so that nothing is touched on disk.
    SHFILEINFOA info = {};
    int image = -1;
    if (SHGetFileInfoA(full.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                       SHGFI_USEFILEATTRIBUTES | SHGFI_ICON | SHGFI_SMALLICON) && info.hIcon) {
        image = ImageList_AddIcon(images, info.hIcon);
        DestroyIcon(info.hIcon);
    }
    char* copy = static_cast<char*>(malloc(full.size() + 1));
    if (!copy)
        return -1;
    memcpy(copy, full.c_str(), full.size() + 1);
    const size_t slash = full.find_last_of('\\');
    std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM | (image >= 0 ? LVIF_IMAGE : 0);
    item.iItem = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = &name[0];
    item.iImage = image;
    item.lParam = reinterpret_cast<LPARAM>(copy);
    const int row = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0)
        free(copy);
    return row;
}

void FileXfer_RemoveFileRow(HWND list, int index)
{
    char* path = const_cast<char*>(FileXfer_GetFilePath(list, index));
    if (SendMessageA(list, LVM_DELETEITEM, index, 0))
        free(path);
}

void FileXfer_ReleaseFileRows(HWND list)
{
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        free(const_cast<char*>(FileXfer_GetFilePath(list, i)));
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
}
