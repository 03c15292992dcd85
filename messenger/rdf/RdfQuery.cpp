// Queries of a database: slot values and cursors, asking its data sources
// in order.
#include "rdfstore.h"

namespace {

// A later source's triple does not count when the first source holds it
// with the opposite truth value.
bool OverruledByFirst(RDF_DB db, size_t source, RDF_Resource r, RDF_Resource property,
                      void* value, int valueType, int inverse, int truthValue)
{
    if (source == 0 || !db->Sources[0]->HasAssertion)
        return false;
    RDF_Resource subject = inverse ? static_cast<RDF_Resource>(value) : r;
    const void* object = inverse ? r : value;
    return db->Sources[0]->HasAssertion(db->Sources[0], subject, property, object, valueType,
                                        !truthValue) != 0;
}

void* FindSlotValue(RDF_DB db, RDF_Resource r, RDF_Resource property, int valueType,
                    int inverse, int truthValue, bool copy)
{
    if (!db || !r)
        return nullptr;
    if (!property && valueType == RDF_STRING_TYPE && !inverse && truthValue)
        return copy ? RDF_CopyString(r->Id) : r->Id;
    for (size_t i = 0; i < db->NumSources; ++i) {
        RDF_DataSource* ds = db->Sources[i];
        void* value = ds->GetSlotValue
            ? ds->GetSlotValue(ds, r, property, valueType, inverse, truthValue) : nullptr;
        if (!value || OverruledByFirst(db, i, r, property, value, valueType, inverse, truthValue))
            continue;
        if (valueType == RDF_RESOURCE_TYPE || inverse)
            RDF_RegisterResource(static_cast<RDF_Resource>(value), db);
        else if (copy)
            return RDF_CopyString(static_cast<const char*>(value));
        return value;
    }
    if (property == RDF_GetCoreProperty(RDF_CORE_PARENT)) {
        for (size_t i = 0; i < db->NumSources; ++i)
            if (db->Sources[i]->FetchOnMiss)
                db->Sources[i]->FetchOnMiss(db->Sources[i], r, property, inverse);
    }
    return nullptr;
}

RDF_StoreCursor* OpenSourceCursor(RDF_Cursor c, RDF_DataSource* ds)
{
    switch (c->Kind) {
    case RDF_CURSOR_ARCS_IN:
        return ds->ArcsIn ? ds->ArcsIn(ds, c->Resource) : nullptr;
    case RDF_CURSOR_ARCS_OUT:
        return ds->ArcsOut ? ds->ArcsOut(ds, c->Resource) : nullptr;
    default:
        return ds->OpenCursor ? ds->OpenCursor(ds, c->Resource, c->Property, c->ValueType,
                                               c->Inverse, c->TruthValue)
                              : nullptr;
    }
}

// Moves the cursor to the next source that opens a cursor of its own.
bool AdvanceSource(RDF_Cursor c)
{
    while (static_cast<size_t>(c->SourceIndex + 1) < c->Db->NumSources) {
        ++c->SourceIndex;
        c->SourceCursor = OpenSourceCursor(c, c->Db->Sources[c->SourceIndex]);
        if (c->SourceCursor)
            return true;
    }
    c->SourceIndex = static_cast<ptrdiff_t>(c->Db->NumSources);
    return false;
}

RDF_Cursor OpenCursor(RDF_DB db, RDF_Resource r, RDF_Resource property, int valueType,
                      int inverse, int truthValue, uint8_t kind)
{
    if (!db || !r)
        return nullptr;
    RDF_Cursor c = static_cast<RDF_Cursor>(RDF_Alloc(sizeof(RDF_ValueCursor)));
    if (!c)
        return nullptr;
    c->Resource = r;
    c->Property = property;
    c->Db = db;
    c->TruthValue = truthValue ? 1 : 0;
    c->Inverse = inverse;
    c->ValueType = static_cast<uint16_t>(valueType);
    c->SourceIndex = -1;
    c->Kind = kind;
    if (!AdvanceSource(c)) {
        RDF_Free(c);
        return nullptr;
    }
    return c;
}

void DisposeSourceCursor(RDF_Cursor c)
{
    if (!c->SourceCursor)
        return;
    RDF_DataSource* ds = c->Db->Sources[c->SourceIndex];
    ds->DisposeCursor(ds, c->SourceCursor);
    c->SourceCursor = nullptr;
}

const char* PeekCoreString(RDF_DB db, RDF_Resource r, RDF_CoreIndex index)
{
    return static_cast<const char*>(
        RDF_PeekSlotValue(db, r, RDF_GetCoreProperty(index), RDF_STRING_TYPE, 0, 1));
}

} // namespace

extern "C" {

void* RDF_GetSlotValue(RDF_DB db, RDF_Resource r, RDF_Resource property, int valueType,
                       int inverse, int truthValue)
{
    return FindSlotValue(db, r, property, valueType, inverse, truthValue, true);
}

void* RDF_PeekSlotValue(RDF_DB db, RDF_Resource r, RDF_Resource property, int valueType,
                        int inverse, int truthValue)
{
    return FindSlotValue(db, r, property, valueType, inverse, truthValue, false);
}

RDF_Cursor RDF_GetTargets(RDF_DB db, RDF_Resource r, RDF_Resource property, int valueType,
                          int truthValue)
{
    return OpenCursor(db, r, property, valueType, 0, truthValue, RDF_CURSOR_VALUES);
}

RDF_Cursor RDF_GetSources(RDF_DB db, RDF_Resource r, RDF_Resource property, int valueType,
                          int truthValue)
{
    // Only resource-valued assertions are in a value list.
    if (valueType != RDF_RESOURCE_TYPE)
        return nullptr;
    return OpenCursor(db, r, property, valueType, 1, truthValue, RDF_CURSOR_VALUES);
}

RDF_Cursor RDF_ArcLabelsOut(RDF_DB db, RDF_Resource r)
{
    return OpenCursor(db, r, nullptr, RDF_RESOURCE_TYPE, 0, 1, RDF_CURSOR_ARCS_OUT);
}

RDF_Cursor RDF_ArcLabelsIn(RDF_DB db, RDF_Resource r)
{
    return OpenCursor(db, r, nullptr, RDF_RESOURCE_TYPE, 1, 1, RDF_CURSOR_ARCS_IN);
}

void* RDF_NextValue(RDF_Cursor c)
{
    if (!c)
        return nullptr;
    // A find cursor counts through its results with the source index.
    if (c->Kind == RDF_CURSOR_FIND) {
        size_t index = static_cast<size_t>(c->SourceIndex);
        if (index >= c->FindResultsSize / sizeof(RDF_Resource))
            return nullptr;
        ++c->SourceIndex;
        return c->FindResults[index];
    }
    while (c->SourceCursor) {
        RDF_DataSource* ds = c->Db->Sources[c->SourceIndex];
        void* value = ds->NextValue(ds, c->SourceCursor);
        if (!value) {
            DisposeSourceCursor(c);
            AdvanceSource(c);
            continue;
        }
        if (c->Kind == RDF_CURSOR_VALUES
            && OverruledByFirst(c->Db, static_cast<size_t>(c->SourceIndex), c->Resource,
                                c->Property, value, c->ValueType, c->Inverse, c->TruthValue))
            continue;
        if (c->ValueType == RDF_RESOURCE_TYPE)
            RDF_RegisterResource(static_cast<RDF_Resource>(value), c->Db);
        return value;
    }
    return nullptr;
}

int RDF_DisposeCursor(RDF_Cursor c)
{
    if (!c)
        return 0;
    DisposeSourceCursor(c);
    RDF_Free(c->FindResults);
    RDF_Free(c);
    return 0;
}

const char* RDF_GetResourceName(RDF_DB db, RDF_Resource r)
{
    const char* name = PeekCoreString(db, r, RDF_CORE_NAME);
    return name ? name : "";
}

const char* RDF_GetResourceRdfUrl(RDF_DB db, RDF_Resource r)
{
    return PeekCoreString(db, r, RDF_CORE_RDFURL);
}

const char* RDF_GetResourceType(RDF_DB db, RDF_Resource r)
{
    return PeekCoreString(db, r, RDF_CORE_TYPE);
}

} // extern "C"
