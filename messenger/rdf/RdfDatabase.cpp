// Databases over data sources, and the lifecycle of the whole store.
#include "rdfstore.h"

#include <plhash.h>
#include <string.h>

namespace {

PLHashTable* g_SourceIndex;
RDF_DBNode* g_OpenDatabases;
bool g_Initialised;

RDF_DataSource* FindOrMakeSource(const char* url)
{
    RDF_DataSource* ds = static_cast<RDF_DataSource*>(PL_HashTableLookup(g_SourceIndex, url));
    if (ds)
        return ds;
    if (strcmp(url, RDF_REMOTE_STORE_URL) == 0)
        ds = RDF_GetRemoteStore();
    else if (strncmp(url, "http://", 7) == 0)
        ds = RDF_NewUrlStore(url);
    if (ds && !PL_HashTableAdd(g_SourceIndex, ds->Url, ds)) {
        ds->Destroy(ds);
        return nullptr;
    }
    return ds;
}

bool PushDB(RDF_DBNode** list, RDF_DBStruct* db)
{
    RDF_DBNode* node = RDF_NewDBNode(db, *list);
    if (!node)
        return false;
    *list = node;
    return true;
}

void RemoveDB(RDF_DBNode** list, RDF_DBStruct* db)
{
    for (RDF_DBNode** link = list; *link; link = &(*link)->Next) {
        if ((*link)->Db == db) {
            RDF_DBNode* node = *link;
            *link = node->Next;
            RDF_FreeDBNode(node);
            return;
        }
    }
}

// A released database must not stay named by the resources it handed out:
// a later database could be allocated at the same address.
void ForgetDB(RDF_Resource r, void* db)
{
    RemoveDB(&r->Databases, static_cast<RDF_DBStruct*>(db));
}

} // namespace

extern "C" {

RDF_DBNode* RDF_NewDBNode(RDF_DBStruct* db, RDF_DBNode* next)
{
    RDF_DBNode* node = static_cast<RDF_DBNode*>(RDF_PoolAlloc(sizeof(RDF_DBNode)));
    if (node) {
        node->Db = db;
        node->Next = next;
    }
    return node;
}

void RDF_FreeDBNode(RDF_DBNode* node)
{
    RDF_PoolFree(node, sizeof(RDF_DBNode));
}

int RDF_Init(void)
{
    if (g_Initialised)
        return -1;
    if (!g_SourceIndex)
        g_SourceIndex = PL_NewHashTable(100, PL_HashString, PL_CompareStrings, PL_CompareValues,
                                        nullptr, nullptr);
    if (!g_SourceIndex || RDF_InitResources() != 0 || !FindOrMakeSource(RDF_REMOTE_STORE_URL))
        return -1;
    g_Initialised = true;
    RDF_GetResource(nullptr, "NC:Bookmarks", 1);
    return 0;
}

int RDF_Shutdown(void)
{
    while (g_OpenDatabases)
        RDF_ReleaseDB(g_OpenDatabases->Db);
    g_Initialised = false;
    return 0;
}

RDF_DB RDF_GetDB(const char** urls)
{
    if (!g_Initialised || !urls)
        return nullptr;
    size_t count = 0;
    while (urls[count])
        ++count;
    RDF_DB db = static_cast<RDF_DB>(RDF_Alloc(sizeof(RDF_DBStruct)));
    if (!db)
        return nullptr;
    db->Sources = static_cast<RDF_DataSource**>(RDF_Alloc((count + 1) * sizeof(RDF_DataSource*)));
    if (!db->Sources || !PushDB(&g_OpenDatabases, db)) {
        RDF_Free(db->Sources);
        RDF_Free(db);
        return nullptr;
    }
    db->Capacity = count;
    for (size_t i = 0; i < count; ++i) {
        RDF_DataSource* ds = FindOrMakeSource(urls[i]);
        if (ds && PushDB(&ds->Databases, db))
            db->Sources[db->NumSources++] = ds;
    }
    return db;
}

RDF_DB RDF_NewestDB(void)
{
    return g_OpenDatabases ? g_OpenDatabases->Db : nullptr;
}

RDF_DataSource* RDF_AddDataSource(RDF_DB db, const char* url)
{
    if (!db || !url)
        return nullptr;
    for (size_t i = 0; i < db->NumSources; ++i)
        if (strcmp(db->Sources[i]->Url, url) == 0)
            return db->Sources[i];
    if (db->NumSources >= db->Capacity) {
        size_t capacity = db->NumSources + 5;
        RDF_DataSource** grown =
            static_cast<RDF_DataSource**>(RDF_Alloc((capacity + 1) * sizeof(RDF_DataSource*)));
        if (!grown)
            return nullptr;
        for (size_t i = 0; i < db->NumSources; ++i)
            grown[i] = db->Sources[i];
        RDF_Free(db->Sources);
        db->Sources = grown;
        db->Capacity = capacity;
    }
    RDF_DataSource* ds = FindOrMakeSource(url);
    if (!ds || !PushDB(&ds->Databases, db))
        return nullptr;
    db->Sources[db->NumSources++] = ds;
    return ds;
}

int RDF_ReleaseDataSource(RDF_DB db, RDF_DataSource* ds)
{
    if (!db || !ds)
        return 0;
    size_t kept = 0;
    for (size_t i = 0; i < db->NumSources; ++i)
        if (db->Sources[i] != ds)
            db->Sources[kept++] = db->Sources[i];
    if (kept == db->NumSources)
        return 0;
    db->NumSources = kept;
    db->Sources[kept] = nullptr;
    RemoveDB(&ds->Databases, db);
    if (!ds->Databases && ds->Destroy) {
        PL_HashTableRemove(g_SourceIndex, ds->Url);
        ds->Destroy(ds);
    }
    return 0;
}

int RDF_ReleaseDB(RDF_DB db)
{
    if (!db)
        return 0;
    for (size_t i = 0; i < db->NumSources; ++i) {
        RDF_DataSource* ds = db->Sources[i];
        RemoveDB(&ds->Databases, db);
        if (!ds->Databases) {
            PL_HashTableRemove(g_SourceIndex, ds->Url);
            ds->Destroy(ds);
        }
    }
    while (db->Notifiables)
        RDF_DeleteNotifiable(db->Notifiables);
    RDF_ForEachResource(ForgetDB, db);
    RemoveDB(&g_OpenDatabases, db);
    RDF_Free(db->Sources);
    RDF_Free(db);
    return 0;
}

} // extern "C"
