// The search-index button (40476): the service's list of search indexes in
// a menu at the cursor; the chosen one becomes what the search box
// searches with. The list is fetched once, its reply coming back as 40478.
#include "MainWindowInternal.h"

#include "RdfRequest.h"
#include "SearchIndexMenu.h"
#include "ServiceUrl.h"
#include "rdflib.h"

#include <new>

namespace {

const int kSearchIndexService = 0x2113;
const UINT kSearchIndexReply = 40478;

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
    SetForegroundWindow(owner);
    const int id = static_cast<int>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
    PostMessageA(owner, WM_NULL, 0, 0);
    *chosen = Ticker_SearchIndexOf(menu, id);
    DestroyMenu(menu);
    return 1;
}

}  // namespace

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
