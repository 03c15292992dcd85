// The search-index button (40476): the service's list of search indexes in
// a menu at the cursor; the chosen one becomes what the search box
// searches with. The list is fetched once, its reply coming back as 40478.
// The search-menu button (40371) offers the store's list of searches the
// same way, below the button.
#include "MainWindowInternal.h"

#include "LangResIds.h"
#include "LaterNotice.h"
#include "MainCmdIds.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "SearchIndexMenu.h"
#include "ServiceUrl.h"
#include "rdflib.h"
#include "commands/ProgramCommands.h"

#include <new>

namespace {

const int kSearchIndexService = 0x2113;
const UINT kSearchIndexReply = 40478;

// The menu's own message loop needs the owner in front; WM_NULL lets the
// menu close properly. The node of the picked item, or null.
RDF_Resource TrackNodeMenu(HWND owner, HMENU menu, UINT flags, int x, int y)
{
    SetForegroundWindow(owner);
    const int id = static_cast<int>(TrackPopupMenu(menu, flags | TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, owner, nullptr));
    PostMessageA(owner, WM_NULL, 0, 0);
    return Ticker_SearchIndexOf(menu, id);
}

// 1 when the list was in the store and the menu was shown; *chosen is the
// picked index or null.
int ChooseFromList(HWND owner, const char* url, const std::string& engine, RDF_Resource* chosen)
{
    *chosen = nullptr;
    RDF_Resource reply = RDF_FindResource(url);
    HMENU menu = reply ? Ticker_BuildSearchIndexMenu(RDF_GetResultList(reply), engine.c_str()) : nullptr;
    if (!menu)
        return 0;
    POINT at;
    GetCursorPos(&at);
    *chosen = TrackNodeMenu(owner, menu, TPM_RIGHTBUTTON, at.x, at.y);
    DestroyMenu(menu);
    return 1;
}

}  // namespace

void Main_ChooseSearchMenu(HWND owner)
{
    HWND edit = GetDlgItem(owner, MAINCTL_SEARCH_EDIT);
    RDF_Resource folder = RDF_FindResource(Util_GetResString(IDS_SEARCH_MENU_RESOURCE, 0));
    HMENU menu = edit && folder ? CreatePopupMenu() : nullptr;
    int next = 1;
    if (menu)
        BuildMenuFromRdf(menu, &next, folder, Main_GetSearchEngine(owner).c_str());
    if (next == 1) {
        // No list in the store yet: the button says so instead of nothing.
        if (menu)
            DestroyMenu(menu);
        Main_ShowNothingToShow(owner);
        return;
    }
    Main_UpdateMenuState(0, 0, menu);
    RECT box;
    GetWindowRect(edit, &box);
    RECT button = box;
    if (HWND control = GetDlgItem(owner, MAINCTL_SEARCH_INDEX))
        GetWindowRect(control, &button);
    RDF_Resource chosen = TrackNodeMenu(owner, menu, TPM_LEFTALIGN | TPM_TOPALIGN, button.left, box.bottom - 2);
    DestroyMenu(menu);
    if (!chosen)
        return;
    Main_SetSearchGuide(owner, RDF_GetProperty(chosen, "GuideText"), RDF_GetProperty(chosen, "url"));
    SetFocus(edit);
}

void Main_ChooseSearchIndex(HWND owner, UINT id, LPARAM lParam)
{
    char url[kServiceUrlSize];
    if (!SvcUrl_GetUrl(url, sizeof url, kSearchIndexService, "", nullptr) || !url[0])
        return;
    // A failed fetch shows nothing.
    if (id == kSearchIndexReply && !lParam)
        return;
    RDF_Resource index = nullptr;
    if (ChooseFromList(owner, url, Main_GetSearchEngine(owner), &index)) {
        if (index)
            Main_SetSearchIndex(owner, RDF_GetProperty(index, "Title"), RDF_GetResourceUrl(index),
                                Ticker_IndexOpensInside(index));
        return;
    }
    if (id == kSearchIndexReply)
        return;
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url, 0);
    if (!request)
        return;
    request->SetOwner(owner, WM_COMMAND, kSearchIndexReply);
    request->SetMode(kNetModeSilent);
    request->Send();
}
