#include "Emoticons.h"

#include "ChatFolders.h"
#include "EmoticonPicture.h"

#include <map>
#include <string>

namespace {

bool g_tried;
CEmoticonTable g_table;
// Looked up once: reading Resource.inf for every picture of every line
// made a busy room slow.
std::string g_folder;
std::map<std::string, HBITMAP> g_bitmaps;

}  // namespace

void Emoticon_LoadTable(void)
{
    if (g_tried)
        return;
    g_tried = true;
    g_folder = ChatFolder_Images();
    if (!g_folder.empty())
        g_table.LoadFile((g_folder + "\\chatimg.cid").c_str());
}

const CEmoticonTable* Emoticon_Table(void)
{
    return g_table.Loaded() ? &g_table : nullptr;
}

HBITMAP Emoticon_Bitmap(const char* file)
{
    if (!file || g_folder.empty())
        return nullptr;
    auto found = g_bitmaps.find(file);
    if (found != g_bitmaps.end())
        return found->second;
    // A file that cannot be read is remembered too, so that it is not
    // tried again for every line.
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, (g_folder + "\\" + file).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    g_bitmaps[file] = bitmap;
    return bitmap;
}

void Emoticon_ResetTable(void)
{
    EmoticonPicture_ReleaseAll();
    for (auto& entry : g_bitmaps) {
        if (entry.second)
            DeleteObject(entry.second);
    }
    g_bitmaps.clear();
    g_folder.clear();
    g_tried = false;
    g_table = CEmoticonTable();
}
