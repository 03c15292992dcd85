// The commands of folders: to every buddy of the folder, and for the user's
// own groups new sub-groups, removal and renaming.
#include "BuddyItems.h"

#include "BuddyItemsIds.h"
#include "BuddyTree.h"
#include "MainState.h"
#include "PaneLink.h"
#include "SkinRes.h"
#include "TreeFactory.h"
#include "TreeItemsInternal.h"
#include "TreeOpeners.h"
#include "WebMail.h"
#include "rdflib.h"

#include <cstdlib>
#include <string>

namespace {

const WPARAM kPresenceAskNode = 40178;
const WPARAM kPresenceNodeList = 40205;

std::string Collected(char* text)
{
    std::string copy = text ? text : "";
    free(text);
    return copy;
}

int RunGroupDialog(DLGPROC procedure, TreeGroupRecord* record)
{
    return static_cast<int>(DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_TREE_GROUP_NAME),
                                            Main_GetWindow(), procedure, reinterpret_cast<LPARAM>(record)));
}

}  // namespace

int CGroupItem::OnCommand(int command, RDF_Resource data)
{
    switch (command) {
    case 40007: {
        const std::string ids = Collected(Tree_CollectIds(this, 0, 0));
        const std::string names = Collected(Tree_CollectNames(this, 0));
        Tree_OpenMessageDialog(ids.c_str(), names.c_str(), nullptr, nullptr);
        break;
    }
    case 40010: {
        const std::string ids = Collected(Tree_CollectIds(this, 1, 0));
        const std::string names = Collected(Tree_CollectNames(this, 1));
        Tree_OpenFileSendDialog(ids.c_str(), names.c_str(), nullptr);
        break;
    }
    case 40071: {
        const std::string ids = Collected(Tree_CollectIds(this, 1, 1));
        const std::string names = Collected(Tree_CollectNames(this, 1));
        Tree_OpenChatInviteDialog(ids.c_str(), names.c_str());
        break;
    }
    case 40073:
        break;
    case 40176:
        Tree_PostPresence(kPresenceAskNode, GetResource());
        break;
    case 40343:
        Tree_CompatWithGroup(this);
        break;
    case 40424: {
        std::string ids = Collected(Tree_CollectIds(this, 0, 1));
        for (char& c : ids)
            if (c == ' ')
                c = ',';
        SvcUrl_OpenMailWrite(ids.c_str());
        break;
    }
    default:
        Tree_DefaultCommand(GetTreeWnd(), command, data);
        break;
    }
    return 1;
}

int CPBuddyGroupItem::OnCommand(int command, RDF_Resource data)
{
    if (!GetResource())
        return 0;
    switch (command) {
    case 40007:
    case 40010:
    case 40071:
    case 40424:
        return CGroupItem::OnCommand(command, data);
    case 40014: {
        TreeGroupRecord record = {GetTreeWnd(), GetHandle(), GetResource()};
        RunGroupDialog(Tree_NewGroupDlgProc, &record);
        return 1;
    }
    case 40015: {
        CTreeItem* parent = GetParentItem();
        RDF_Resource container = parent ? parent->GetResource() : PaneLink_GetRoot(GetPane());
        RDF_RemoveChild(container, GetResource());
        Tree_DeleteItem(this);
        return 1;
    }
    case 40137: {
        TreeGroupRecord record = {GetTreeWnd(), GetHandle(), GetResource()};
        if (RunGroupDialog(Tree_RenameGroupDlgProc, &record) == 1)
            Refresh();
        return 1;
    }
    case 40176:
        Tree_PostPresence(kPresenceNodeList, GetResource());
        return 1;
    default:
        Tree_DefaultCommand(GetTreeWnd(), command, data);
        return 1;
    }
}

int CMemberFolderItem::OnCommand(int command, RDF_Resource data)
{
    switch (command) {
    case 40007:
    case 40010:
    case 40071:
    case 40073:
    case 40176:
    case 40424:
        return CGroupItem::OnCommand(command, data);
    default:
        Tree_DefaultCommand(GetTreeWnd(), command, data);
        return 1;
    }
}

int CCondiFolderItem::OnCommand(int command, RDF_Resource data)
{
    switch (command) {
    case 40090:
        return 1;
    case 40007:
    case 40071:
    case 40176:
    case 40424:
        return CGroupItem::OnCommand(command, data);
    default:
        Tree_DefaultCommand(GetTreeWnd(), command, data);
        return 1;
    }
}

int CMatchFolderItem::OnCommand(int command, RDF_Resource data)
{
    switch (command) {
    case 40090:
        return 1;
    case 40007:
    case 40071:
    case 40176:
    case 40343:
        return CGroupItem::OnCommand(command, data);
    default:
        Tree_DefaultCommand(GetTreeWnd(), command, data);
        return 1;
    }
}
