// Assertions through the database layer, asking its data sources in turn,
// and the release of resources.
#include "rdfstore.h"

namespace {

int AskHas(RDF_DataSource* ds, RDF_Resource s, RDF_Resource p, const void* v, int type, int tv)
{
    return ds->HasAssertion ? ds->HasAssertion(ds, s, p, v, type, tv) : 0;
}

int AssertWith(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int type, int tv)
{
    if (!db || !s || !p || db->NumSources == 0)
        return 0;
    RDF_DataSource* first = db->Sources[0];
    if (db->NumSources > 1 && AskHas(first, s, p, v, type, !tv)) {
        s->Flags |= RDF_FLAG_BUSY;
        if (first->Unassert)
            first->Unassert(first, s, p, v, type);
        s->Flags &= static_cast<uint8_t>(~RDF_FLAG_BUSY);
        if (RDF_HasAssertion(db, s, p, v, type, tv))
            return 1;
    }
    for (size_t i = db->NumSources; i-- > 0;) {
        RDF_DataSource* ds = db->Sources[i];
        if (ds->Assert && ds->Assert(ds, s, p, v, type, tv))
            return 1;
    }
    return 0;
}

// Is the resource named as the property of any assertion? Property
// resources have no assertions of their own, yet must outlive them.
struct PropertyUse {
    RDF_Resource Property;
    bool Used;
};

void FindPropertyUse(RDF_Resource r, void* arg)
{
    PropertyUse* use = static_cast<PropertyUse*>(arg);
    for (RDF_AssertionRec* as = RDF_AssertionAt(r->SubjectList); as && !use->Used; as = RDF_AssertionAt(as->Next))
        use->Used = as->PropertyNumber == use->Property->PropertyNumber;
}

bool InUse(RDF_Resource r)
{
    if (r->SubjectList || r->ValueList || r->Attachment || (r->Flags & RDF_FLAG_BUSY))
        return true;
    for (int i = 0; i < RDF_CORE_COUNT; ++i)
        if (RDF_GetCoreProperty(static_cast<RDF_CoreIndex>(i)) == r)
            return true;
    if (RDF_DataSource* store = RDF_GetRemoteStore())
        for (RDF_StoreCursor* c = store->OpenCursors; c; c = c->NextOpen)
            if (c->Resource == r || c->Property == r)
                return true;
    // A resource never numbered as a property is no assertion's.
    if (!r->PropertyNumber)
        return false;
    PropertyUse use = {r, false};
    RDF_ForEachResource(FindPropertyUse, &use);
    return use.Used;
}

} // namespace

extern "C" {

int RDF_Assert(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int type)
{
    return AssertWith(db, s, p, v, type, 1);
}

int RDF_AssertFalse(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int type)
{
    return AssertWith(db, s, p, v, type, 0);
}

int RDF_Unassert(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int type)
{
    if (!db || !s || !p)
        return 0;
    int result = 1;
    s->Flags |= RDF_FLAG_BUSY;
    for (size_t i = 0; i < db->NumSources; ++i) {
        RDF_DataSource* ds = db->Sources[i];
        if (!AskHas(ds, s, p, v, type, 1))
            continue;
        result = ds->Unassert ? ds->Unassert(ds, s, p, v, type) : 0;
        if (!result) {
            // What cannot be removed is at least denied by the first source.
            RDF_DataSource* first = db->Sources[0];
            if (first->Assert)
                first->Assert(first, s, p, v, type, 0);
            break;
        }
    }
    s->Flags &= static_cast<uint8_t>(~RDF_FLAG_BUSY);
    return result;
}

int RDF_HasAssertion(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int type, int tv)
{
    if (!db || !s || db->NumSources == 0)
        return 0;
    if (AskHas(db->Sources[0], s, p, v, type, !tv))
        return 0;
    for (size_t i = 0; i < db->NumSources; ++i)
        if (AskHas(db->Sources[i], s, p, v, type, tv))
            return 1;
    return 0;
}

int RDF_CanAssert(RDF_DB, RDF_Resource, RDF_Resource, void*, int)
{
    return 1;
}

int RDF_CanAssertFalse(RDF_DB, RDF_Resource, RDF_Resource, void*, int)
{
    return 1;
}

int RDF_CanUnassert(RDF_DB, RDF_Resource, RDF_Resource, void*, int)
{
    return 1;
}

int RDF_DeleteAllArcs(RDF_DB, RDF_Resource r)
{
    RDF_DataSource* store = RDF_GetRemoteStore();
    if (!r || !store)
        return 0;
    for (RDF_AssertionRec* as = RDF_AssertionAt(r->SubjectList); as;) {
        RDF_AssertionRec* gone = RDF_InStore(as, store)
            ? RDF_StoreUnassert(store, r, RDF_PropertyOf(as), RDF_ValueOf(as), as->ValueType) : nullptr;
        if (!gone) {
            as = RDF_AssertionAt(as->Next);
            continue;
        }
        RDF_FreeAssertion(gone);
        as = RDF_AssertionAt(r->SubjectList);
    }
    for (RDF_AssertionRec* as = RDF_AssertionAt(r->ValueList); as;) {
        RDF_AssertionRec* gone = RDF_InStore(as, store)
            ? RDF_StoreUnassert(store, as->Subject, RDF_PropertyOf(as), r, RDF_RESOURCE_TYPE) : nullptr;
        if (!gone) {
            as = RDF_AssertionAt(as->NextInValue);
            continue;
        }
        RDF_FreeAssertion(gone);
        as = RDF_AssertionAt(r->ValueList);
    }
    return 0;
}

int RDF_Update(RDF_DB db, RDF_Resource r)
{
    if (!db || !r)
        return 0;
    for (size_t i = 0; i < db->NumSources; ++i)
        if (db->Sources[i]->Update)
            db->Sources[i]->Update(db->Sources[i], r);
    return 0;
}

int RDF_CursorValueType(RDF_Cursor c)
{
    return c ? c->ValueType : 0;
}

const char* RDF_ValueDataSource(RDF_Cursor c)
{
    if (!c || !c->Db || c->Kind == RDF_CURSOR_FIND || c->SourceIndex < 0 || static_cast<size_t>(c->SourceIndex) >= c->Db->NumSources)
        return nullptr;
    return c->Db->Sources[c->SourceIndex]->Url;
}

int RDF_ReleaseResource(RDF_DB db, RDF_Resource r)
{
    if (!db || !r)
        return 0;
    for (RDF_DBNode** link = &r->Databases; *link; link = &(*link)->Next) {
        if ((*link)->Db == db) {
            RDF_DBNode* node = *link;
            *link = node->Next;
            RDF_FreeDBNode(node);
            break;
        }
    }
    if (r->Databases)
        return 0;
    for (size_t i = 0; i < db->NumSources; ++i) {
        RDF_DataSource* ds = db->Sources[i];
        if (ds->ReleaseResource && !ds->ReleaseResource(ds, r))
            return 0;
    }
    if (!InUse(r))
        RDF_ForgetResource(r);
    return 0;
}

} // extern "C"
