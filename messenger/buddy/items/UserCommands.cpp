// The commands and pop-up menus that windows showing one user (profile,
// conversation, message manager, address book, search results) offer.
#include "TreeOpeners.h"

#include "BuddyItemsIds.h"
#include "BuddyTree.h"
#include "Contact.h"
#include "LangResIds.h"
#include "MainState.h"
#include "PrivacyLists.h"
#include "ResString.h"
#include "SkinRes.h"
#include "TreeItemsInternal.h"
#include "WebMail.h"
#include "rdflib.h"

#include <cstring>
#include <string>

namespace {

const size_t kNameLimit = 99;

void Grey(HMENU menu, std::initializer_list<UINT> ids)
{
    for (UINT id : ids)
        EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
}

// Tracks the sub-menu right-aligned at the bottom right of the control.
void TrackUnder(HWND window, int control, HMENU popup)
{
    RECT rect = {};
    HWND button = GetDlgItem(window, control);
    if (button)
        GetWindowRect(button, &rect);
    else
        GetWindowRect(window, &rect);
    TrackPopupMenu(popup, TPM_RIGHTALIGN | TPM_RIGHTBUTTON, rect.right, rect.bottom, 0, window, nullptr);
}

void GreyByPosition(HMENU popup, unsigned flags)
{
    for (UINT position = 0; position <= 6; ++position)
        if (flags & (1u << position))
            EnableMenuItem(popup, position, MF_BYPOSITION | MF_GRAYED);
}

std::string NameOf(const char* id, RDF_Resource user)
{
    std::string name;
    if (CContact* contact = Contact_FindById(id))
        name = contact->GetNickName(1);
    else if (const char* nick = RDF_GetProperty(user, "NickName"))
        name = nick;
    if (name.size() > kNameLimit)
        name.resize(kNameLimit);
    return name;
}

void ShowButtonMenu(HWND window, int control, CContact* contact, int context)
{
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDM_TREE_USER_BUTTON));
    HMENU popup = menu ? GetSubMenu(menu, 0) : nullptr;
    if (popup) {
        if (contact) {
            if (contact->GetStatus() == CONTACT_REMOVED)
                Grey(popup, {40007, 40074});
            if (!contact->IsOnline())
                Grey(popup, {40071, 40008, 40010});
            if (!contact->IsReachable(1))
                Grey(popup, {40071, 40010, 40008});
        } else {
            Grey(popup, {40071, 40008, 40010});
        }
        if (context == 1050 || context == 10339 || context == 40074)
            Grey(popup, {40074});
        else if (context == 40033)
            Grey(popup, {40074, 40013, 40007, 40344});
        else if (context == 40343 || context == 40344)
            Grey(popup, {40344});
        TrackUnder(window, control, popup);
    }
    if (menu)
        DestroyMenu(menu);
}

}  // namespace

int Tree_RunUserCommand(HWND window, int command, const char* userId, RDF_Resource user, int context)
{
    if (!userId || !*userId)
        return 0;
    const std::string name = NameOf(userId, user);
    switch (command) {
    case 1050:
    case 40074:
        Tree_OpenProfile(userId, window);
        break;
    case 1051:
    case 1313:
        ShowButtonMenu(window, command, Contact_FindById(userId), context);
        break;
    case 40007:
        Tree_OpenMessageDialog(userId, name.c_str(), window, user);
        break;
    case 40008:
        Tree_OpenChatRequestDialog(userId, name.c_str(), window);
        break;
    case 40010:
        Tree_OpenFileSendDialog(userId, name.c_str(), window);
        break;
    case 40071:
        Tree_OpenChatInviteDialog(userId, name.c_str());
        break;
    case 40013:
        Tree_AddBuddyToChosenGroup(window, userId, name.c_str());
        break;
    case 40118:
    case 40119:
        Tree_AddToPrivacyList(command == 40118 ? IDS_RES_ALLOWLIST : IDS_RES_PRIVACYLIST, userId, name.c_str());
        break;
    case 40344:
        // The reading asks for the own birthday and fetches the other's.
        if (user)
            Tree_CompatWithContact(userId, user);
        else
            MessageBoxA(window, Util_GetResString(IDS_TREE_NO_BIRTHDATE, 1), Util_GetResString(IDS_BOX_CAPTION, 1),
                        MB_OK);
        break;
    case 40424:
        SvcUrl_OpenMailWrite(userId);
        break;
    default:
        break;
    }
    return 1;
}

void Tree_ShowUserMenu(HWND window, int control, const char* userId, int subMenuBase, unsigned flags)
{
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDM_TREE_USER));
    HMENU popup = menu ? GetSubMenu(menu, subMenuBase + 2) : nullptr;
    if (popup) {
        if (Util_IsInBuddyList(userId))
            Grey(popup, {40013});
        CContact* contact = Contact_FindById(userId);
        if (contact && contact->IsOnline())
            Grey(popup, {40105});
        if (Tree_IsInPrivacyList(IDS_RES_PRIVACYLIST, userId))
            Grey(popup, {40119});
        if (Tree_IsInPrivacyList(IDS_RES_ALLOWLIST, userId))
            Grey(popup, {40118});
        GreyByPosition(popup, flags);
        TrackUnder(window, control, popup);
    }
    if (menu)
        DestroyMenu(menu);
}

void Tree_ShowUserTalkMenu(HWND window, int control, const char* userId, int subMenuBase, unsigned flags,
                           int check)
{
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDM_TREE_USER));
    HMENU popup = menu ? GetSubMenu(menu, subMenuBase + 4) : nullptr;
    if (popup) {
        if (check) {
            if (CContact* contact = Contact_FindById(userId)) {
                if (!contact->CanReachMe())
                    Grey(popup, {40010});
                if (!contact->CanConnect())
                    Grey(popup, {40008, 40071});
            } else {
                Grey(popup, {40010, 40008, 40071});
            }
        } else {
            Grey(popup, {40008});
        }
        GreyByPosition(popup, flags);
        TrackUnder(window, control, popup);
    }
    if (menu)
        DestroyMenu(menu);
}
