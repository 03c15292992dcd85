// The condition and match folders at the top of the buddy list: users the
// online search proposes, each reply replacing the folder of its kind.
#include "OnlineOptions.h"

#include "BuddyItemsIds.h"
#include "PaneLink.h"
#include "PartnerOptions.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "SearchIds.h"
#include "ServiceUrl.h"
#include "ListNotices.h"
#include "TreeFactory.h"
#include "TreeItem.h"
#include "TreeOpeners.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstring>
#include <new>

namespace {

const int kCondiService = 0x2300;
const int kMatchService = 0x2301;

struct CSearchFolder {
    const char* FolderType;
    // The type its users are shown as; null keeps their own.
    const char* ChildType;
    UINT DefaultName;
    // Only the best matches of a ranked folder are shown, and the users of
    // its watcher list hear how well they match; an unranked one shows all
    // and its watchers hear only that they match.
    bool Ranked;
    HTREEITEM Handle;
};

const char kMatchWatcherList[] = "MatchWatcherList";
const char kWatcherList[] = "RWatcherList";

CSearchFolder g_Condition = {"CondiBuddyFolder", "CondiBuddy", IDS_TREE_CONDI_FOLDER, false, nullptr};
CSearchFolder g_Match = {"MatchBuddyFolder", "MatchBuddyItem", IDS_TREE_MATCH_FOLDER, true, nullptr};
CSearchFolder g_Instant = {"InstantBuddyFolder", nullptr, IDS_SEARCH_PARTNER_FOLDER, false, nullptr};
CSearchFolder g_Partner = {"PartnerBuddyFolder", nullptr, IDS_SEARCH_PARTNER_FOLDER, false, nullptr};

bool IsSetCaseBlind(const char* value)
{
    return value && _stricmp(value, "Set") == 0;
}

// The pane may have rebuilt its tree since: only a top-level item that is
// still there is removed.
bool IsTopLevel(HWND tree, HTREEITEM handle)
{
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item))
        if (item == handle)
            return true;
    return false;
}

void RemoveFolder(CSearchFolder* folder)
{
    HWND tree = PaneLink_GetTree(PaneLink_GetBuddyListPane());
    if (tree && folder->Handle && IsTopLevel(tree, folder->Handle)) {
        Tree_DeleteChildItems(tree, folder->Handle);
        if (CTreeItem* item = Tree_ItemFromHandle(tree, folder->Handle))
            Tree_DeleteItem(item);
        else
            TreeView_DeleteItem(tree, folder->Handle);
    }
    folder->Handle = nullptr;
}

int SendSearch(HWND owner, UINT message, WPARAM wParam, int service, const std::vector<SearchHeader>& headers)
{
    char url[kServiceUrlSize];
    if (!SvcUrl_GetUrl(url, sizeof url, service, "", nullptr))
        return 0;
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url, 0);
    if (!request)
        return 0;
    request->SetOwner(owner, message, wParam);
    request->SetMode(kNetModeSilent);
    for (const SearchHeader& header : headers)
        request->AddHeader(header.Name.c_str(), header.Value.c_str());
    return request->Send();
}

// Shows the folder of the reply at the top of the buddy list.
int OnFolderReply(CSearchFolder* folder, RDF_Resource reply)
{
    RemoveFolder(folder);
    CChannelPane* pane = PaneLink_GetBuddyListPane();
    HWND tree = PaneLink_GetTree(pane);
    if (!pane || !tree)
        return 0;
    RDF_Resource list = RDF_GetResultList(reply);
    RDF_Cursor children = RDF_GetChildren(list);
    while (RDF_Resource child = RDF_Next(children)) {
        const char* type = RDF_GetProperty(child, "type");
        if (type && strcmp(type, folder->Ranked ? kMatchWatcherList : kWatcherList) == 0) {
            if (folder->Ranked)
                Tree_QueryBestMatches(child);
            else
                Tree_NotifyWatchers(child);
            RDF_RemoveChildren(child);
            continue;
        }
        if (!type || strcmp(type, folder->FolderType) != 0)
            continue;
        const char* name = RDF_GetProperty(child, "name");
        if (!name || !*name)
            RDF_SetProperty(child, "name", Util_GetResString(folder->DefaultName, 1));
        folder->Handle = PaneLink_AddItem(pane, nullptr, child, TVI_LAST);
        if (!folder->Handle)
            continue;
        RDF_Cursor users = RDF_GetChildren(child);
        while (RDF_Resource user = RDF_Next(users)) {
            if (folder->ChildType)
                RDF_SetProperty(user, "type", folder->ChildType);
            if (!folder->Ranked)
                PaneLink_AddItem(pane, folder->Handle, user, TVI_LAST);
        }
        RDF_DisposeCursor(users);
        if (folder->Ranked)
            Tree_AddBestMatches(pane, folder->Handle, child);
        if (CTreeItem* item = Tree_ItemFromHandle(tree, folder->Handle))
            item->Refresh();
        // The folder is named outside the reply's own address, so the next
        // reply adds to its users rather than replacing them.
        RDF_RemoveChildren(child);
    }
    RDF_DisposeCursor(children);
    return 1;
}

}  // namespace

int Search_RequestCondiBuddies(HWND owner, UINT message, WPARAM wParam)
{
    RDF_Resource options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
    if (!IsSetCaseBlind(RDF_GetProperty(options, "OnlineOption")) ||
        !IsSetCaseBlind(RDF_GetProperty(options, "RandomOption"))) {
        RemoveFolder(&g_Condition);
        return 0;
    }
    COnlineOption record;
    Search_ReadOnlineOptions(&record);
    const char* birthday = Search_GetOwnBirthday();
    return SendSearch(owner, message, wParam, kCondiService,
                      Search_ConditionHeaders(record, birthday, Search_AgeBandOfBirthday(birthday)));
}

int Search_RequestMatchBuddies(HWND owner, UINT message, WPARAM wParam)
{
    RDF_Resource options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
    const char* online = RDF_GetProperty(options, "OnlineOption");
    const char* match = RDF_GetProperty(options, "MatchOption");
    if (!online || strcmp(online, "Set") != 0 || !match || strcmp(match, "Set") != 0) {
        RemoveFolder(&g_Match);
        return 0;
    }
    const char* birthday = Search_GetOwnBirthday();
    return SendSearch(owner, message, wParam, kMatchService,
                      Search_MatchHeaders(Search_GetOwnGender(), birthday, Search_AgeBandOfBirthday(birthday),
                                          RDF_GetProperty(options, "OpMatchAge")));
}

int Search_OnConditionBuddyReply(RDF_Resource reply)
{
    return OnFolderReply(&g_Condition, reply);
}

int Search_OnMatchBuddyReply(RDF_Resource reply)
{
    return OnFolderReply(&g_Match, reply);
}

int Search_OnInstantBuddyReply(RDF_Resource reply)
{
    return OnFolderReply(&g_Instant, reply);
}

int Search_OnPartnerBuddyReply(RDF_Resource reply)
{
    return OnFolderReply(&g_Partner, reply);
}
