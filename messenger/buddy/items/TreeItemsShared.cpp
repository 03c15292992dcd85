#include "TreeItemsInternal.h"

#include "Contact.h"
#include "MainMessages.h"
#include "MainState.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ResString.h"

namespace {

// The pane's text that names the content of a fetched container.
const UINT kContentSuffixText = 12;
const WPARAM kSaveBuddyList = 40157;

}  // namespace

void Tree_GreyForContact(HMENU menu, CContact* contact)
{
    if (!menu || !contact)
        return;
    const int status = contact->GetStatus();
    if (status == CONTACT_REMOVED)
        for (UINT id : {40007u, 40071u, 40008u, 40010u, 40074u})
            EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
    if (!contact->IsOnline())
        for (UINT id : {40071u, 40008u, 40010u})
            EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
}

const char* Tree_GetContentSuffix(void)
{
    return Util_GetResString(kContentSuffixText, 0);
}

void Tree_PostPresence(WPARAM step, RDF_Resource resource)
{
    if (HWND main = Main_GetWindow())
        PostMessageA(main, WM_PRESENCECOMMAND, step, reinterpret_cast<LPARAM>(resource));
}

void Tree_PostSaveBuddyList(void)
{
    if (HWND main = Main_GetWindow())
        PostMessageA(main, WM_COMMAND, kSaveBuddyList, 0);
}

int Tree_GetAddGroupToRoot(void)
{
    return Util_ReadProfileInt(Util_GetResourceInfPath(), "Default", "AddGroupToRoot", 0);
}
