#include "TreeBatch.h"

#include "TreeItem.h"
#include "TreeItemsInternal.h"

#include "OptionStore.h"

#include <algorithm>
#include <vector>

namespace {

int g_Depth;
int g_DisplayStyle;
std::vector<CTreeItem*> g_Folders;

}  // namespace

CTreeBatch::CTreeBatch()
{
    ++g_Depth;
}

CTreeBatch::~CTreeBatch()
{
    if (--g_Depth > 0)
        return;
    g_DisplayStyle = 0;
    std::vector<CTreeItem*> folders;
    folders.swap(g_Folders);
    // A folder deleted while the batch ran is no longer live.
    for (CTreeItem* folder : folders)
        if (Tree_IsLiveItem(folder))
            folder->Refresh();
}

void Tree_RefreshFolder(CTreeItem* folder)
{
    if (!folder)
        return;
    if (g_Depth == 0) {
        folder->Refresh();
        return;
    }
    if (std::find(g_Folders.begin(), g_Folders.end(), folder) == g_Folders.end())
        g_Folders.push_back(folder);
}

int Tree_BuddyDisplayStyle(void)
{
    if (g_Depth == 0)
        return Opt_GetBuddyDisplayStyle();
    if (!g_DisplayStyle)
        g_DisplayStyle = Opt_GetBuddyDisplayStyle();
    return g_DisplayStyle;
}
