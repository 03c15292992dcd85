#include "LinkItems.h"

#include "ItemRequest.h"
#include "PaneLink.h"
#include "ReplyCommand.h"
#include "TreeFactory.h"
#include "TreeOpeners.h"
#include "UrlOpener.h"
#include "rdflib.h"

#include <string>

namespace {

const int kLinkMenu = 155;
const int kFileMenu = 398;
const int kClubMenu = 147;
const int kClubImage = 6;

// The "url" (as a URL, or read plainly), else the resource id.
std::string Target(RDF_Resource resource, bool asUrl)
{
    const char* url = asUrl ? RDF_GetPropertyUrl(resource, "url") : RDF_GetProperty(resource, "url");
    if (url && *url)
        return url;
    return RDF_GetResourceId(resource);
}

// Commands a link does not know go to the default commands; result 0.
int DefaultCommand(HWND tree, int command, RDF_Resource data)
{
    Tree_DefaultCommand(tree, command, data);
    return 0;
}

bool IsOpen(int command)
{
    return command == 40088 || command == 40153;
}

}  // namespace

const char kClubJoinBody[] = "Command:ClubJoin";
const char kClubLeaveBody[] = "Command: ClubJoin";

CFixedItem::CFixedItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int kind, int menuId,
                       int subMenu, int image)
    : CTreeItem(resource, handle, pane, kind), m_MenuId(menuId), m_SubMenu(subMenu), m_Image(image)
{
}

CLinkItem::CLinkItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CFixedItem(resource, handle, pane, TREE_KIND_LINK, kLinkMenu, 1, 10)
{
}

int CLinkItem::OnCommand(int command, RDF_Resource data)
{
    if (!GetResource())
        return 0;
    if (!IsOpen(command))
        return DefaultCommand(GetTreeWnd(), command, data);
    const std::string url = Target(GetResource(), true);
    if (startsWith("http://", url.c_str()) || startsWith("https://", url.c_str()))
        Cmd_OpenUrl(url.c_str(), GetResource(), nullptr);
    return 1;
}

CMailtoItem::CMailtoItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CFixedItem(resource, handle, pane, TREE_KIND_MAIL_LINK, kLinkMenu, 2, 27)
{
}

int CMailtoItem::OnCommand(int command, RDF_Resource data)
{
    if (!GetResource())
        return 0;
    if (!IsOpen(command))
        return DefaultCommand(GetTreeWnd(), command, data);
    const std::string address = Target(GetResource(), false);
    if (!address.empty())
        Cmd_WriteMailTo(address.c_str());
    return 1;
}

CFileItem::CFileItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CFixedItem(resource, handle, pane, TREE_KIND_LINK, kFileMenu, 0, 24)
{
}

int CFileItem::OnCommand(int command, RDF_Resource data)
{
    if (!GetResource())
        return 0;
    if (command != 40153 && command != 40189)
        return DefaultCommand(GetTreeWnd(), command, data);
    // Only plain http links are fetched into the download window, which
    // does not exist yet: the link then opens like any other.
    const std::string url = Target(GetResource(), true);
    if (startsWith("http://", url.c_str()))
        Cmd_OpenUrl(url.c_str(), GetResource(), nullptr);
    return 1;
}

CCommandItem::CCommandItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CFixedItem(resource, handle, pane, TREE_KIND_COMMAND, kLinkMenu, 1, 23)
{
}

int CCommandItem::OnCommand(int command, RDF_Resource data)
{
    if (!GetResource())
        return 0;
    if (!IsOpen(command))
        return DefaultCommand(GetTreeWnd(), command, data);
    // The command runs under the same rule as a reply's: only an item the
    // service sent may post to the main window or ask a server.
    NetReq_RunReplyCommand(RDF_GetResourceId(GetResource()), GetResource());
    return 1;
}

CInfoItem::CInfoItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int image)
    : CFixedItem(resource, handle, pane, TREE_KIND_PLAIN, -1, -1, image)
{
}

CClubItem::CClubItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int kind, int subMenu)
    : CFixedItem(resource, handle, pane, kind, kClubMenu, subMenu, kClubImage)
{
}

int CClubItem::OnCommand(int command, RDF_Resource data)
{
    if (command != 40082 && command != 40083)
        Tree_DefaultCommand(GetTreeWnd(), command, data);
    return 1;
}

CClubJoinItem::CClubJoinItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CClubItem(resource, handle, pane, TREE_KIND_CLUB_TO_JOIN, 2)
{
}

int CClubJoinItem::OnCommand(int command, RDF_Resource data)
{
    switch (command) {
    case 40059: {
        const char* url = RDF_GetPropertyUrl(GetResource(), "url");
        if (!url || !*url)
            return 1;
        CItemRequest* request = new CItemRequest(this, 40068);
        request->SetUrl((std::string(url) + "/Member").c_str());
        request->AddHeader("Operation", "ADD");
        request->SetMethod(kNetPost);
        request->AddPostData(kClubJoinBody, sizeof kClubJoinBody - 1);
        request->Send();
        return 1;
    }
    case 40068: {
        if (!data)
            return 1;
        HWND tree = GetTreeWnd();
        HTREEITEM last = nullptr;
        RDF_Cursor clubs = RDF_GetChildren(RDF_GetResultList(data));
        while (RDF_Resource club = RDF_Next(clubs)) {
            HTREEITEM added = PaneLink_AddItem(GetPane(), nullptr, club, TVI_FIRST);
            if (!added)
                continue;
            RDF_Cursor children = RDF_GetChildren(club);
            while (RDF_Resource child = RDF_Next(children)) {
                HTREEITEM sub = PaneLink_AddItem(GetPane(), added, child, TVI_LAST);
                if (sub && RDF_IsContainer(child))
                    PaneLink_Populate(GetPane(), sub, child, 1, 0, TVI_LAST);
            }
            RDF_DisposeCursor(children);
            last = added;
        }
        RDF_DisposeCursor(clubs);
        if (last && tree) {
            TreeView_EnsureVisible(tree, last);
            TreeView_SelectItem(tree, last);
        }
        Expand(1);
        return 1;
    }
    case 40083:
    case 40084:
        return 1;
    default:
        return CClubItem::OnCommand(command, data);
    }
}

CJoinedClubItem::CJoinedClubItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CClubItem(resource, handle, pane, TREE_KIND_JOINED_CLUB, 1)
{
}

int CJoinedClubItem::OnCommand(int command, RDF_Resource data)
{
    switch (command) {
    case 40067: {
        const char* url = RDF_GetPropertyUrl(GetResource(), "url");
        if (!url || !*url)
            return 1;
        CItemRequest* request = new CItemRequest(this, 40069);
        request->SetUrl((std::string(url) + "/Member").c_str());
        request->AddHeader("Operation", "DELETE");
        request->SetMethod(kNetPost);
        request->AddPostData(kClubLeaveBody, sizeof kClubLeaveBody - 1);
        request->Send();
        return 1;
    }
    case 40069:
        if (data)
            Tree_DeleteItem(this);
        return 1;
    case 40082:
    case 40083:
    case 40085:
    case 40086:
        return 1;
    default:
        return CClubItem::OnCommand(command, data);
    }
}
