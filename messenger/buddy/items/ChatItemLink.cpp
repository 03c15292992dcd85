#include "ChatItemLink.h"

#include "TreeItem.h"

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
