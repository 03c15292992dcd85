#include "Emoticons.h"

#include "ChatFolders.h"

namespace {

bool g_tried;
CEmoticonTable g_table;

}  // namespace

void Emoticon_LoadTable(void)
{
    if (g_tried)
        return;
    g_tried = true;
    const std::string folder = ChatFolder_Images();
    if (!folder.empty())
        g_table.LoadFile((folder + "\\chatimg.cid").c_str());
}

const CEmoticonTable* Emoticon_Table(void)
{
    return g_table.Loaded() ? &g_table : nullptr;
}

void Emoticon_ResetTable(void)
{
    g_tried = false;
    g_table = CEmoticonTable();
}
