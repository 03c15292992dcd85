// The commands of buddy items and which of them each kind of buddy takes.
#include "BuddyItems.h"

#include "BuddyTree.h"
#include "Contact.h"
#include "LangResIds.h"
#include "MainWndIds.h"
#include "MainState.h"
#include "BuddyItemsIds.h"
#include "PaneLink.h"
#include "PrivacyLists.h"
#include "ResString.h"
#include "SkinRes.h"
#include "TreeFactory.h"
#include "TreeItemsInternal.h"
#include "TreeOpeners.h"
#include "UrlOpener.h"
#include "WebMail.h"
#include "rdflib.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

const WPARAM kPresenceAskNode = 40178;
const WPARAM kPresenceNodeList = 40205;

bool In(int command, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), command) != set.end();
}

// The commands a buddy of another list passes to the shared buddy commands.
const std::initializer_list<int> kClubCommands = {40007, 40008, 40010, 40071, 40074, 40076,
                                                  40092, 40153, 40176, 40424, 40533};
const std::initializer_list<int> kChatCommands = {40007, 40008, 40010, 40074, 40076, 40092,
                                                  40153, 40176, 40424, 40533};
const std::initializer_list<int> kMatchCommands = {40007, 40008, 40010, 40071, 40074, 40076, 40092,
                                                   40153, 40176, 40344, 40424, 40533};

}  // namespace

CPBuddyItem::CPBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CBuddyItem(resource, handle, pane, TREE_KIND_OWN_BUDDY, 2)
{
}

CClubBuddyItem::CClubBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CBuddyItem(resource, handle, pane, TREE_KIND_OTHER_BUDDY, 4)
{
}

CCondQuillItem::CCondQuillItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CBuddyItem(resource, handle, pane, TREE_KIND_SEARCH_BUDDY, 7)
{
}

CMatchBuddyItem::CMatchBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CBuddyItem(resource, handle, pane, TREE_KIND_SEARCH_BUDDY, 9)
{
}

CChatBuddyItem::CChatBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CBuddyItem(resource, handle, pane, TREE_KIND_CHAT_BUDDY, 5)
{
}

int CBuddyItem::OnCommand(int command, RDF_Resource data)
{
    if (!IsBuddy())
        return 0;
    return RunBuddyCommand(command, data);
}

int CBuddyItem::RunBuddyCommand(int command, RDF_Resource data)
{
    CContact* contact = GetContact();
    if (!contact)
        return 0;
    const std::string id = contact->GetId();
    const std::string name = contact->GetNickName(1);
    switch (command) {
    case 40007:
    case 40153:
        Tree_OpenMessageDialog(id.c_str(), name.c_str(), nullptr, GetResource());
        return 1;
    case 40008:
        if (contact->IsOnline())
            Tree_OpenChatRequestDialog(id.c_str(), name.c_str(), nullptr);
        else
            MessageBoxA(Main_GetWindow(), Util_GetResString(IDS_TREE_NOT_ONLINE, 1),
                        Util_GetResString(IDS_EXIT_CAPTION, 1), MB_OK);
        return 1;
    case 40010:
        Tree_OpenFileSendDialog(id.c_str(), name.c_str(), nullptr);
        return 1;
    case 40071:
        Tree_OpenChatInviteDialog(id.c_str(), name.c_str());
        return 1;
    case 40074:
        Tree_OpenProfile(id.c_str(), nullptr);
        return 1;
    case 40076: {
        const char* url = RDF_GetPropertyUrl(GetResource(), "url");
        if (url && *url)
            Cmd_OpenUrl(url, GetResource(), nullptr);
        return 1;
    }
    case 40092:
        Tree_AddBuddyToChosenGroup(Main_GetWindow(), id.c_str(), name.c_str());
        return 1;
    case 40344:
        Tree_CompatWithBuddyItem(this);
        return 1;
    case 40424:
        SvcUrl_OpenMailWrite(id.c_str());
        return 1;
    case 40483:
        if (Tree_EditDisplayName(id.c_str(), name.c_str(), Main_GetWindow(), GetResource()))
            Tree_PostPresence(kPresenceAskNode, GetResource());
        return 1;
    case 40176:
        Tree_PostPresence(kPresenceAskNode, GetResource());
        return 1;
    default:
        Tree_DefaultCommand(GetTreeWnd(), command, data);
        return 0;
    }
}

int CPBuddyItem::OnCommand(int command, RDF_Resource data)
{
    CContact* contact = GetContact();
    switch (command) {
    case 40073:
    case 40090:
        return 1;
    case 40014:
        if (!contact)
            return 0;
        if (CTreeItem* parent = GetParentItem()) {
            TreeGroupRecord record = {parent->GetTreeWnd(), parent->GetHandle(), parent->GetResource()};
            DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_TREE_GROUP_NAME), Main_GetWindow(),
                            Tree_NewGroupDlgProc, reinterpret_cast<LPARAM>(&record));
        }
        return 1;
    case 40015: {
        if (!contact)
            return 0;
        CTreeItem* parent = GetParentItem();
        RDF_Resource container = parent ? parent->GetResource() : PaneLink_GetRoot(GetPane());
        RDF_RemoveChild(container, GetResource());
        Tree_DeleteItem(this);
        return 1;
    }
    case 40118:
    case 40119:
        if (!contact)
            return 0;
        Tree_AddToPrivacyList(command == 40118 ? IDS_RES_ALLOWLIST : IDS_RES_PRIVACYLIST, contact->GetId(),
                              contact->GetNickName(1));
        return 1;
    case 40176:
        if (!contact)
            return 0;
        Tree_PostPresence(kPresenceNodeList, GetResource());
        return 1;
    default:
        return CBuddyItem::OnCommand(command, data);
    }
}

int CClubBuddyItem::OnCommand(int command, RDF_Resource data)
{
    if (In(command, kClubCommands))
        return CBuddyItem::OnCommand(command, data);
    Tree_DefaultCommand(GetTreeWnd(), command, data);
    return 1;
}

int CClubBuddyItem::GetLabel(char* destination, int length)
{
    const char* name = RDF_GetProperty(GetResource(), "name");
    if (!name || !*name || !destination || length < 1)
        return CBuddyItem::GetLabel(destination, length);
    const int count = std::min<int>(static_cast<int>(strlen(name)), length - 1);
    memcpy(destination, name, static_cast<size_t>(count));
    destination[count] = '\0';
    return count;
}

int CCondQuillItem::OnCommand(int command, RDF_Resource data)
{
    if (command == 40090)
        return 1;
    if (In(command, kClubCommands))
        return CBuddyItem::OnCommand(command, data);
    Tree_DefaultCommand(GetTreeWnd(), command, data);
    return 1;
}

int CMatchBuddyItem::GetLabel(char* destination, int length)
{
    const int shown = CBuddyItem::GetLabel(destination, length);
    char score[256] = "";
    if (!shown || !Tree_CompatScoreText(score, sizeof score, GetResource()))
        return shown;
    const size_t used = strlen(destination);
    snprintf(destination + used, static_cast<size_t>(length) - used, " (%s)", score);
    return shown;
}

int CMatchBuddyItem::OnCommand(int command, RDF_Resource data)
{
    if (command == 40090 || command == 40342)
        return 1;
    if (command == 40343) {
        if (CTreeItem* parent = GetParentItem())
            parent->OnCommand(40343, data);
        return 1;
    }
    if (In(command, kMatchCommands))
        return CBuddyItem::OnCommand(command, data);
    Tree_DefaultCommand(GetTreeWnd(), command, data);
    return 1;
}

int CChatBuddyItem::OnCommand(int command, RDF_Resource data)
{
    if (In(command, kChatCommands))
        return CBuddyItem::OnCommand(command, data);
    Tree_DefaultCommand(GetTreeWnd(), command, data);
    return 1;
}
