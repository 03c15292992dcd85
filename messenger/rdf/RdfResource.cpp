#include "RdfIdIndex.h"
#include "rdfstore.h"

#include <prtime.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>

namespace {

// Resources live for the whole run, so the index is never destroyed.
CRdfIdIndex g_IdIndex;
RDF_Resource g_CoreVocab[RDF_CORE_COUNT];
size_t g_MadeUpCount;

const char* const kCoreNames[RDF_CORE_COUNT] = {
    "parent", "name", "url", "rdfurl", "type", "instanceOf", "subClassOf",
    "PropertyType", "Class", "slotsHere", "slotsIn", "domain", "range", "String",
    "Int", "equals", "lessThan", "greaterThan", "lessThanOrEqualTo",
    "greaterThanOrEqualTo", "stringEquals", "stringNotEquals", "substring",
    "stringStartsWith", "stringEndsWith", "child", "comment", "content", "summary"};

uint8_t TypeFromId(const char* id)
{
    if (RDF_EndsWith(".mcf", id) || RDF_EndsWith(".mco", id) || RDF_Substring(id, ".mcf#"))
        return 0;
    if (startsWith("file:", id))
        return 1;
    if (startsWith("nes:", id))
        return 4;
    if (startsWith("ftp:", id))
        return 3;
    if (startsWith("cache:", id))
        return 11;
    return 0;
}

// The time in microseconds, "0" and a running count; on a clash the time
// moves on alone until the id is free.
void MakeUpId(char* buffer, size_t size)
{
    long long now = static_cast<long long>(PR_Now());
    snprintf(buffer, size, "%lld0%llu", now, static_cast<unsigned long long>(g_MadeUpCount++));
    while (*g_IdIndex.Find(CRdfIdIndex::Hash(buffer), buffer)) {
        now += 60000;
        snprintf(buffer, size, "%lld", now);
    }
}

// Rounded to 8, so that the record's pointers come aligned from the pools.
size_t BlockSize(const char* id)
{
    return (offsetof(RDF_ResourceStruct, Id) + strlen(id) + 1 + 7) & ~size_t(7);
}

// Made at the index link that the lookup of its id found empty.
RDF_Resource NewResource(const char* id, uint32_t hash, RDF_Resource* link)
{
    void* block = RDF_PoolAlloc(BlockSize(id));
    if (!block)
        return nullptr;
    RDF_Resource r = new (block) RDF_ResourceStruct();
    memcpy(r->Id, id, strlen(id) + 1);
    r->IdHash = hash;
    if (!g_IdIndex.Add(link, r)) {
        RDF_PoolFree(r, BlockSize(id));
        return nullptr;
    }
    r->Type = TypeFromId(id);
    return r;
}

} // namespace

extern "C" {

int RDF_InitResources(void)
{
    if (!g_IdIndex.Ready() && !g_IdIndex.Init(500))
        return -1;
    for (int i = 0; i < RDF_CORE_COUNT; ++i) {
        g_CoreVocab[i] = RDF_GetResource(nullptr, kCoreNames[i], 1);
        if (!g_CoreVocab[i])
            return -1;
    }
    return 0;
}

RDF_Resource RDF_GetResource(RDF_DB db, const char* id, int create)
{
    if (!g_IdIndex.Ready() || (!id && !create))
        return nullptr;
    char madeUp[64];
    if (!id) {
        MakeUpId(madeUp, sizeof(madeUp));
        id = madeUp;
    }
    // One hash for both the lookup and the making.
    uint32_t hash = CRdfIdIndex::Hash(id);
    RDF_Resource* link = g_IdIndex.Find(hash, id);
    RDF_Resource r = *link;
    if (!r) {
        if (!create)
            return nullptr;
        r = NewResource(id, hash, link);
        if (!r)
            return nullptr;
    }
    if (db)
        RDF_RegisterResource(r, db);
    return r;
}

void RDF_RegisterResource(RDF_Resource r, RDF_DBStruct* db)
{
    for (RDF_DBNode* node = r->Databases; node; node = node->Next)
        if (node->Db == db)
            return;
    if (RDF_DBNode* node = RDF_NewDBNode(db, r->Databases))
        r->Databases = node;
}

void RDF_ForEachResource(void (*visit)(RDF_Resource r, void* arg), void* arg)
{
    if (g_IdIndex.Ready())
        g_IdIndex.ForEach(visit, arg);
}

void RDF_ForgetResource(RDF_Resource r)
{
    g_IdIndex.Remove(r);
    if (r->PropertyNumber)
        RDF_Properties[r->PropertyNumber] = nullptr;
    while (RDF_DBNode* node = r->Databases) {
        r->Databases = node->Next;
        RDF_FreeDBNode(node);
    }
    RDF_PoolFree(r, BlockSize(r->Id));
}

const char* RDF_GetResourceId(RDF_Resource r)
{
    return r ? r->Id : "";
}

RDF_Resource RDF_GetCoreProperty(RDF_CoreIndex index)
{
    return (index >= 0 && index < RDF_CORE_COUNT) ? g_CoreVocab[index] : nullptr;
}

int RDF_IsContainer(RDF_Resource r)
{
    return (r && (r->Flags & RDF_FLAG_CONTAINER)) ? 1 : 0;
}

void RDF_SetContainer(RDF_Resource r, int on)
{
    if (!r)
        return;
    if (on)
        r->Flags |= RDF_FLAG_CONTAINER;
    else
        r->Flags &= static_cast<uint8_t>(~RDF_FLAG_CONTAINER);
}

void* RDF_GetAttachment(RDF_Resource r)
{
    return r ? r->Attachment : nullptr;
}

void RDF_SetAttachment(RDF_Resource r, void* attachment)
{
    if (r)
        r->Attachment = attachment;
}

} // extern "C"
