// The watcher lists: per domain, who is to be told of the own status. The
// first upload to a list in a run replaces it; later ones add to it.
#include "PresenceInternal.h"

#include "RdfRequest.h"
#include "ServiceUrl.h"
#include "PresenceSync.h"
#include "rdflib.h"

#include <cstdlib>
#include <string>

namespace {

void UploadNode(RDF_Resource node, int fullSet)
{
    char* ids = nullptr;
    Main_CollectIds(node, &ids, 0);
    RDF_RemoveChildren(node);
    char url[kServiceUrlSize];
    if (ids && *ids && SvcUrl_GetWatcherListUrl(url, sizeof url, RDF_GetProperty(node, "Domain")) && *url) {
        RDF_Resource mark = RDF_GetResource(RDFLib_GetDB(), url, 1);
        const char* set = RDF_GetProperty(mark, "WatcherListSet");
        const bool replace = fullSet || !set || set[0] != '1';
        if (replace)
            RDF_SetProperty(mark, "WatcherListSet", "1");
        // Nothing reads the reply: the list is only handed over.
        CRdfOneWayRequest* request = new CRdfOneWayRequest(url, 0);
        request->SetMode(kNetModeSilent);
        request->SetRunReplyCommands(1);
        request->AddHeader("Operation", replace ? "Set" : "Add");
        request->AddPostText((std::string("idList:") + ids).c_str());
        request->Send();
    }
    free(ids);
}

}  // namespace

int Presence_UploadWatcherLists(int fullSet)
{
    RDF_Resource buffer = Presence_GetPool(PRESENCE_BUDDY_BUFFER);
    RDF_Cursor nodes = RDF_GetChildren(buffer);
    while (RDF_Resource node = RDF_Next(nodes))
        if (RDF_GetProperty(node, "Domain"))
            UploadNode(node, fullSet);
    RDF_DisposeCursor(nodes);
    RDF_RemoveChildren(buffer);
    return 1;
}
