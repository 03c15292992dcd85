#include "TreeBatch.h"

#include "TreeItem.h"
#include "TreeItemsInternal.h"

#include "OptionStore.h"

#include <algorithm>
#include <vector>

namespace {

const WPARAM kPresenceNewBuddy = 40419;

int g_Depth;
int g_DisplayStyle;
std::vector<CTreeItem*> g_Folders;
RDF_Resource g_FillFolder;
bool g_NewBuddies;

}  // namespace

CTreeBatch::CTreeBatch(RDF_Resource folder)
{
    if (g_Depth++ == 0) {
        g_FillFolder = folder;
        g_NewBuddies = false;
    }
}

CTreeBatch::~CTreeBatch()
{
    if (--g_Depth > 0)
        return;
    // The presence step takes a folder and pools every buddy below it.
    if (g_NewBuddies)
        Tree_PostPresence(kPresenceNewBuddy, g_FillFolder);
    g_FillFolder = nullptr;
    g_NewBuddies = false;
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

void Tree_PostNewBuddy(RDF_Resource buddy)
{
    if (g_Depth > 0 && g_FillFolder) {
        g_NewBuddies = true;
        return;
    }
    Tree_PostPresence(kPresenceNewBuddy, buddy);
}
