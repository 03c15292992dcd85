#include "ChatItemLink.h"

#include "ResourceAttachment.h"
#include "TreeFactory.h"
#include "TreeItem.h"
#include "rdflib.h"

namespace {

TREECHATITEMPROC g_ChatItemMaker = nullptr;

}  // namespace

void Tree_SetChatItemMaker(TREECHATITEMPROC maker)
{
    g_ChatItemMaker = maker;
}

CTreeItem* Tree_MakeChatItem(int variant, int chatClass, RDF_Resource resource, HTREEITEM handle,
                             CChannelPane* pane)
{
    if (g_ChatItemMaker)
        return g_ChatItemMaker(variant, chatClass, resource, handle, pane);
    return new CTreeItem(resource, handle, pane);
}

int ChatLink_RemoveRoomItems(const char* resourceId)
{
    if (!resourceId || !*resourceId)
        return 0;
    RDF_Resource resource = RDF_GetResource(RDFLib_GetDB(), resourceId, 0);
    CTreeItemList* items = resource ? Contact_GetItemList(resource, 0) : nullptr;
    if (!items)
        return 1;
    // A deleted item leaves the list, so the head is always the next one.
    for (CTreeItem* item = items->First(); item && item->GetKind() == TREE_KIND_CHAT_ROOM; item = items->First()) {
        CTreeItem* parent = item->GetParentItem();
        Tree_DeleteItem(item);
        if (parent)
            parent->Refresh();
    }
    return 1;
}
