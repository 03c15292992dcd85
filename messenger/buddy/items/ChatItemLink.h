// The chat-room items belong to the chat integration, which installs their
// maker here; until it does, chat resources show as plain items.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "rdf.h"

class CChannelPane;
class CTreeItem;

enum {
    CHAT_ITEM_FOLDER = 1,
    CHAT_ITEM_ROOM = 2,
    CHAT_ITEM_PWAITROOM = 3,
    CHAT_ITEM_CWAITROOM = 4
};

// chatClass: 0 the plain item, 1 or 2 the variants of "PChatFolder" and
// "PChatRoom".
typedef CTreeItem* (*TREECHATITEMPROC)(int variant, int chatClass, RDF_Resource resource, HTREEITEM handle,
                                        CChannelPane* pane);

void Tree_SetChatItemMaker(TREECHATITEMPROC maker);
CTreeItem* Tree_MakeChatItem(int variant, int chatClass, RDF_Resource resource, HTREEITEM handle,
                             CChannelPane* pane);

// Removes from the trees the chat room items at the head of the resource's
// item list (a room that is gone) and refreshes their parents. 0 for no id;
// 1 otherwise, also when the resource or its items are unknown.
int ChatLink_RemoveRoomItems(const char* resourceId);
