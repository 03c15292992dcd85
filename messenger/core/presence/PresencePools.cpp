// Buddies sorted into domain nodes of at most 100, and the status request
// built from one node.
#include "PresenceInternal.h"
#include "PresenceSync.h"

#include "HeapText.h"
#include "MainMessages.h"
#include "MainState.h"
#include "RdfRequest.h"
#include "ServiceConfig.h"
#include "ServiceDomains.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "UrlId.h"
#include "UserIdForms.h"
#include "rdflib.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const size_t kMaxNodeChildren = 100;
// Buddy lists come from the server: a folder that holds itself, or
// nesting without end, must not walk the stack away.
const size_t kMaxFolderDepth = 64;
const size_t kUserIdSize = 1024;

const char* DomainOf(RDF_Resource buddy)
{
    const char* at = strchr(RDF_GetResourceId(buddy), '@');
    return at && at[1] ? at + 1 : Config_GetHomeDomain();
}

bool EndsWithNoCase(const char* text, const char* tail)
{
    const size_t length = strlen(text);
    const size_t tailLength = strlen(tail);
    return length >= tailLength && _stricmp(text + length - tailLength, tail) == 0;
}

typedef std::vector<RDF_Resource> CFolderPath;

// Enters a folder unless it is already being walked or too deep.
bool EnterFolder(CFolderPath* path, RDF_Resource folder)
{
    if (path->size() >= kMaxFolderDepth || std::find(path->begin(), path->end(), folder) != path->end())
        return false;
    path->push_back(folder);
    return true;
}

int PoolByDomain(RDF_Resource pool, RDF_Resource resource, CFolderPath* path)
{
    if (!resource)
        return 0;
    if (RDF_IsContainer(resource)) {
        if (!EnterFolder(path, resource))
            return 1;
        RDF_Cursor children = RDF_GetChildren(resource);
        while (RDF_Resource child = RDF_Next(children))
            PoolByDomain(pool, child, path);
        RDF_DisposeCursor(children);
        path->pop_back();
        return 1;
    }
    const char* domain = DomainOf(resource);
    RDF_Resource node = Main_GetPoolNode(RDF_GetResourceId(pool), domain);
    if (!node)
        return 0;
    RDF_SetProperty(node, "Domain", domain);
    RDF_AddChild(node, resource);
    RDF_AddChild(pool, node);
    return 1;
}

void CollectIds(RDF_Resource resource, char** holder, int reduce, CFolderPath* path)
{
    if (RDF_IsContainer(resource)) {
        if (!EnterFolder(path, resource))
            return;
        RDF_Cursor children = RDF_GetChildren(resource);
        while (RDF_Resource child = RDF_Next(children))
            CollectIds(child, holder, reduce, path);
        RDF_DisposeCursor(children);
        path->pop_back();
        return;
    }
    char* found = Util_GetUserIdFromUrl(RDF_GetResourceId(resource));
    char id[kUserIdSize];
    // A cut id would ask for somebody else.
    const bool fits = found && *found && strlen(found) < sizeof id;
    if (fits)
        strcpy(id, found);
    free(found);
    if (!fits)
        return;
    Config_QualifyUserId(id, sizeof id);
    char* at = strchr(id, '@');
    // That domain's server takes bare numbers.
    if (reduce && at && UserId_SameDomain(at + 1, SERVICE_NUMERIC_ID_DOMAIN))
        *at = '\0';
    Util_AppendString(holder, id);
    Util_AppendString(holder, " ");
}

}  // namespace

RDF_Resource Presence_GetPool(const char* id)
{
    return RDF_GetResource(RDFLib_GetDB(), id, 1);
}

int Main_PoolByDomain(RDF_Resource pool, RDF_Resource resource)
{
    CFolderPath path;
    return pool ? PoolByDomain(pool, resource, &path) : 0;
}

RDF_Resource Main_GetPoolNode(const char* poolId, const char* domain)
{
    const std::string base = std::string(poolId ? poolId : "") + "#" + (domain ? domain : "");
    for (unsigned counter = 0;; ++counter) {
        const std::string id = base + std::to_string(counter);
        RDF_Resource node = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 0);
        if (!node)
            return RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
        if (RDF_CountChildren(node) < kMaxNodeChildren)
            return node;
    }
}

int Main_CollectIds(RDF_Resource resource, char** holder, int reduce)
{
    CFolderPath path;
    if (resource && holder)
        CollectIds(resource, holder, reduce, &path);
    return 1;
}

CRdfRequest* Main_TakeStatusRequest(RDF_Resource pool)
{
    RDF_Cursor nodes = RDF_GetChildren(pool);
    RDF_Resource node = RDF_Next(nodes);
    RDF_DisposeCursor(nodes);
    if (!node)
        return nullptr;
    RDF_RemoveChild(pool, node);
    char* ids = nullptr;
    Main_CollectIds(node, &ids, 1);
    RDF_RemoveChildren(node);
    if (!ids || !*ids) {
        free(ids);
        return nullptr;
    }
    const char* domain = RDF_GetProperty(node, "Domain");
    if (!domain)
        domain = "";
    char url[kServiceUrlSize];
    SvcUrl_GetUserStatusUrl(url, sizeof url, domain);
    CRdfRequest* request = Presence_NewRequest(url, PRESENCE_STATUS_REPLY);
    request->AddHeader(EndsWithNoCase(domain, SERVICE_NUMERIC_ID_DOMAIN) ? "QPNList" : "idList", ids);
    free(ids);
    return request;
}

int Presence_SendPoolRequests(RDF_Resource pool, UINT replyStep)
{
    // Each round takes one node out, so the loop ends with the pool empty.
    while (RDF_CountChildren(pool) > 0) {
        CRdfRequest* request = Main_TakeStatusRequest(pool);
        if (!request)
            continue;
        request->AddHeader("BuddyType", "1");
        request->SetOwner(Main_GetWindow(), WM_PRESENCECOMMAND, replyStep);
        request->Send();
    }
    return 1;
}
