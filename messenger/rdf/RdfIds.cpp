// The program's id forms: reply roots, result lists, sub-resources, user
// resources and temporary resources.
#include "rdflib.h"
#include "rdfstore.h"

#include "ServiceLink.h"

#include <prtime.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

namespace {

const char kUserPrefix[] = "pmtp:///";
// Room a qualified id may add: '@' and the home domain.
const size_t kDomainRoom = 256;

RDF_Resource FirstChild(RDF_Resource container)
{
    RDF_Cursor c = RDF_GetChildren(container);
    RDF_Resource first = RDF_Next(c);
    RDF_DisposeCursor(c);
    return first;
}

// A small generator seeded once: every draw gives a new number, so a clash
// never repeats the same id while the clock stands still.
uint32_t NextRandom()
{
    static uint64_t state;
    if (!state)
        state = static_cast<uint64_t>(PR_Now()) | 1;
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<uint32_t>(state >> 33);
}

} // namespace

extern "C" {

RDF_Resource RDF_FindResource(const char* id)
{
    return id && *id ? RDF_GetResource(nullptr, id, 0) : nullptr;
}

RDF_Resource RDF_GetSubResource(const char* id, const char* suffix, int create)
{
    if (!id)
        return nullptr;
    std::string sub = id;
    if (suffix && *suffix) {
        sub.resize(std::min(sub.find('#'), sub.size()));
        sub += '#';
        sub += suffix;
    }
    RDF_Resource r = RDF_GetResource(RDFLib_GetDB(), sub.c_str(), create);
    if (r)
        r->Type = 0;
    return r;
}

RDF_Resource RDF_GetResultList(RDF_Resource reply)
{
    return reply ? RDF_GetSubResource(reply->Id, RDF_RESULT_LIST_NAME, 1) : nullptr;
}

RDF_Resource RDF_GetFirstResult(RDF_Resource reply)
{
    return FirstChild(RDF_GetResultList(reply));
}

RDF_Resource RDF_GetFirstTopic(RDF_Resource reply)
{
    return reply ? FirstChild(RDF_GetSubResource(reply->Id, RDF_ROOT_NAME, 0)) : nullptr;
}

RDF_Resource RDF_GetBuddyResource(const char* userId, int create)
{
    if (!userId)
        return nullptr;
    bool prefixed = startsWith(kUserPrefix, userId) != 0;
    std::string id = prefixed ? userId + strlen(kUserPrefix) : userId;
    if (id.find('@') == std::string::npos) {
        id.resize(id.size() + kDomainRoom, '\0');
        Config_QualifyUserId(&id[0], id.size());
        id.resize(strlen(id.c_str()));
    }
    id.insert(0, prefixed ? std::string(userId, strlen(kUserPrefix)) : std::string(kUserPrefix));
    RDF_Resource r = RDF_GetResource(RDFLib_GetDB(), id.c_str(), create);
    if (r)
        r->Type = 0;
    return r;
}

RDF_Resource RDF_MakeTempResource(void)
{
    char id[32];
    do
        snprintf(id, sizeof(id), "Temp%u", static_cast<unsigned>(NextRandom()));
    while (RDF_GetResource(nullptr, id, 0));
    return RDF_GetResource(RDFLib_GetDB(), id, 1);
}

} // extern "C"
