// The in-memory store: assertions kept in the subject and value lists of
// the resources, and the cursors that walk those lists.
#include "rdfstore.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <stddef.h>

namespace {

RDF_DataSource* g_RemoteStore;
// Stores by number; slot 0 stays empty and a destroyed store's number is
// given again.
RDF_DataSource** g_Stores;
size_t g_StoreSlots;
const size_t kMostStores = 65536;

// A free number for ds, entered in the table; 0 when none is left or memory
// runs out.
uint16_t Enter(RDF_DataSource* ds)
{
    size_t number = 1;
    while (number < g_StoreSlots && g_Stores[number])
        ++number;
    if (number >= kMostStores)
        return 0;
    if (number >= g_StoreSlots) {
        const size_t slots = g_StoreSlots ? 2 * g_StoreSlots : 16;
        void* grown = realloc(g_Stores, slots * sizeof(RDF_DataSource*));
        if (!grown)
            return 0;
        g_Stores = static_cast<RDF_DataSource**>(grown);
        memset(g_Stores + g_StoreSlots, 0, (slots - g_StoreSlots) * sizeof(RDF_DataSource*));
        g_StoreSlots = slots;
    }
    g_Stores[number] = ds;
    return static_cast<uint16_t>(number);
}

inline int Truth(int truthValue)
{
    return truthValue ? 1 : 0;
}

size_t RecordSize(int valueType)
{
    return valueType == RDF_RESOURCE_TYPE ? sizeof(RDF_AssertionRec) : offsetof(RDF_AssertionRec, Subject);
}

// An empty or null text matches any string value, as "delete" in a reply
// names a property without its value.
bool SameValue(const RDF_AssertionRec* as, const void* value, int valueType)
{
    if (as->ValueType != valueType)
        return false;
    if (valueType != RDF_STRING_TYPE)
        return RDF_ValueOf(as) == value;
    const char* text = static_cast<const char*>(value);
    return !text || !*text || strcmp(static_cast<const char*>(RDF_ValueOf(as)), text) == 0;
}

bool Matches(const RDF_AssertionRec* as, RDF_DataSource* store, RDF_Resource property,
             const void* value, int valueType)
{
    return RDF_InStore(as, store) && RDF_PropertyOf(as) == property && SameValue(as, value, valueType);
}

void UnlinkFromSubject(RDF_Resource subject, RDF_AssertionRec* as)
{
    const RDF_PoolRef ref = RDF_PoolRefOf(as);
    for (RDF_PoolRef* link = &subject->SubjectList; *link; link = &RDF_AssertionAt(*link)->Next) {
        if (*link == ref) {
            *link = as->Next;
            return;
        }
    }
}

void UnlinkFromValue(RDF_AssertionRec* as)
{
    RDF_Resource value = static_cast<RDF_Resource>(RDF_ValueOf(as));
    const RDF_PoolRef ref = RDF_PoolRefOf(as);
    RDF_PoolRef before = 0;
    for (RDF_PoolRef* link = &value->ValueList; *link; link = &RDF_AssertionAt(*link)->NextInValue) {
        if (*link == ref) {
            *link = as->NextInValue;
            if (value->ValueTail == ref)
                value->ValueTail = before;
            return;
        }
        before = *link;
    }
}

RDF_AssertionRec* ListOf(RDF_Resource r, int inverse)
{
    return RDF_AssertionAt(inverse ? r->ValueList : r->SubjectList);
}

int StoreHasAssertion(RDF_DataSource* ds, RDF_Resource subject, RDF_Resource property,
                      const void* value, int valueType, int truthValue)
{
    for (RDF_AssertionRec* as = RDF_AssertionAt(subject->SubjectList); as; as = RDF_AssertionAt(as->Next))
        if (Matches(as, ds, property, value, valueType) && as->TruthValue == Truth(truthValue))
            return 1;
    if (ds->FetchOnMiss)
        ds->FetchOnMiss(ds, subject, property, 0);
    return 0;
}

void* StoreGetSlotValue(RDF_DataSource* ds, RDF_Resource r, RDF_Resource property,
                        int valueType, int inverse, int truthValue)
{
    for (RDF_AssertionRec* as = ListOf(r, inverse); as;
         as = RDF_AssertionAt(inverse ? as->NextInValue : as->Next)) {
        if (RDF_InStore(as, ds) && RDF_PropertyOf(as) == property && as->TruthValue == Truth(truthValue)
            && as->ValueType == valueType)
            return inverse ? as->Subject : RDF_ValueOf(as);
    }
    return nullptr;
}

RDF_StoreCursor* NewCursor(RDF_DataSource* ds, RDF_Resource r, RDF_AssertionRec* first,
                           uint8_t kind, int inverse)
{
    RDF_StoreCursor* c = static_cast<RDF_StoreCursor*>(RDF_Alloc(sizeof(RDF_StoreCursor)));
    if (!c)
        return nullptr;
    c->Resource = r;
    c->NextAssertion = first;
    c->Inverse = inverse;
    c->Kind = kind;
    c->Store = ds;
    c->NextOpen = ds->OpenCursors;
    if (ds->OpenCursors)
        ds->OpenCursors->PrevOpen = c;
    ds->OpenCursors = c;
    return c;
}

RDF_StoreCursor* StoreOpenCursor(RDF_DataSource* ds, RDF_Resource r, RDF_Resource property,
                                 int valueType, int inverse, int truthValue)
{
    if (!ListOf(r, inverse) && ds->FetchOnMiss)
        ds->FetchOnMiss(ds, r, property, inverse);
    RDF_AssertionRec* first = ListOf(r, inverse);
    if (!first)
        return nullptr;
    RDF_StoreCursor* c = NewCursor(ds, r, first, RDF_CURSOR_VALUES, inverse);
    if (c) {
        c->Property = property;
        c->ValueType = static_cast<uint16_t>(valueType);
        c->TruthValue = Truth(truthValue);
    }
    return c;
}

RDF_StoreCursor* StoreArcsIn(RDF_DataSource* ds, RDF_Resource r)
{
    return r->ValueList ? NewCursor(ds, r, ListOf(r, 1), RDF_CURSOR_ARCS_IN, 1) : nullptr;
}

RDF_StoreCursor* StoreArcsOut(RDF_DataSource* ds, RDF_Resource r)
{
    return r->SubjectList ? NewCursor(ds, r, ListOf(r, 0), RDF_CURSOR_ARCS_OUT, 0) : nullptr;
}

void* StoreNextValue(RDF_DataSource* ds, RDF_StoreCursor* c)
{
    for (RDF_AssertionRec* as = c->NextAssertion; as;) {
        RDF_AssertionRec* next = RDF_AssertionAt(c->Inverse ? as->NextInValue : as->Next);
        bool wanted = RDF_InStore(as, ds)
            && (c->Kind != RDF_CURSOR_VALUES
                || (RDF_PropertyOf(as) == c->Property && as->TruthValue == c->TruthValue
                    && as->ValueType == c->ValueType));
        if (wanted) {
            void* value = c->Kind != RDF_CURSOR_VALUES ? RDF_PropertyOf(as)
                        : c->Inverse ? as->Subject : RDF_ValueOf(as);
            c->NextAssertion = next;
            c->LastValue = value;
            ++c->Index;
            return value;
        }
        as = next;
    }
    c->NextAssertion = nullptr;
    return nullptr;
}

void StoreDisposeCursor(RDF_DataSource* ds, RDF_StoreCursor* c)
{
    if (c->PrevOpen)
        c->PrevOpen->NextOpen = c->NextOpen;
    else
        ds->OpenCursors = c->NextOpen;
    if (c->NextOpen)
        c->NextOpen->PrevOpen = c->PrevOpen;
    RDF_Free(c);
}

// Value lists first, so that the subject pass can free each assertion once.
void DropFromValueList(RDF_Resource r, void* arg)
{
    const RDF_DataSource* store = static_cast<const RDF_DataSource*>(arg);
    r->ValueTail = 0;
    for (RDF_PoolRef* link = &r->ValueList; *link;) {
        RDF_AssertionRec* as = RDF_AssertionAt(*link);
        if (RDF_InStore(as, store)) {
            *link = as->NextInValue;
        } else {
            r->ValueTail = *link;
            link = &as->NextInValue;
        }
    }
}

void FreeFromSubjectList(RDF_Resource r, void* arg)
{
    const RDF_DataSource* store = static_cast<const RDF_DataSource*>(arg);
    for (RDF_PoolRef* link = &r->SubjectList; *link;) {
        RDF_AssertionRec* as = RDF_AssertionAt(*link);
        if (RDF_InStore(as, store)) {
            *link = as->Next;
            RDF_FreeAssertion(as);
        } else {
            link = &as->Next;
        }
    }
}

// The store owns its assertions: resources outlive it, so none may keep
// pointing into a freed store.
void StoreDestroy(RDF_DataSource* ds)
{
    RDF_ForEachResource(DropFromValueList, ds);
    RDF_ForEachResource(FreeFromSubjectList, ds);
    if (ds == g_RemoteStore)
        g_RemoteStore = nullptr;
    g_Stores[ds->Number] = nullptr;
    RDF_Free(ds->Url);
    RDF_Free(ds);
}

} // namespace

extern "C" {

RDF_DataSource* RDF_NewStore(const char* url)
{
    RDF_DataSource* ds = static_cast<RDF_DataSource*>(RDF_Alloc(sizeof(RDF_DataSource)));
    if (!ds)
        return nullptr;
    ds->Url = RDF_CopyString(url);
    ds->Number = ds->Url ? Enter(ds) : 0;
    if (!ds->Number) {
        RDF_Free(ds->Url);
        RDF_Free(ds);
        return nullptr;
    }
    ds->Destroy = StoreDestroy;
    ds->HasAssertion = StoreHasAssertion;
    ds->GetSlotValue = StoreGetSlotValue;
    ds->OpenCursor = StoreOpenCursor;
    ds->NextValue = StoreNextValue;
    ds->DisposeCursor = StoreDisposeCursor;
    ds->ArcsIn = StoreArcsIn;
    ds->ArcsOut = StoreArcsOut;
    return ds;
}

RDF_DataSource* RDF_GetRemoteStore(void)
{
    if (!g_RemoteStore)
        g_RemoteStore = RDF_NewStore(RDF_REMOTE_STORE_URL);
    return g_RemoteStore;
}

RDF_AssertionRec* RDF_StoreAssert(RDF_DataSource* store, RDF_Resource subject,
                                  RDF_Resource property, void* value, int valueType,
                                  int truthValue)
{
    if (!store || !subject || !property || (valueType == RDF_RESOURCE_TYPE && !value))
        return nullptr;
    RDF_PoolRef* tail = &subject->SubjectList;
    for (RDF_AssertionRec* as = RDF_AssertionAt(subject->SubjectList); as; as = RDF_AssertionAt(as->Next)) {
        if (valueType == RDF_STRING_TYPE && as->ValueType == RDF_STRING_TYPE
            && RDF_InStore(as, store) && RDF_PropertyOf(as) == property) {
            RDF_StoreReplaceText(as, static_cast<const char*>(value));
            return nullptr;
        }
        if (Matches(as, store, property, value, valueType))
            return nullptr;
        tail = &as->Next;
    }

    const uint32_t propertyNumber = RDF_PropertyNumber(property);
    RDF_AssertionRec* as = propertyNumber ? RDF_NewAssertion(valueType) : nullptr;
    if (!as)
        return nullptr;
    void* stored = value;
    if (valueType == RDF_STRING_TYPE) {
        const char* text = value ? static_cast<const char*>(value) : "";
        stored = RDF_ShareText(text, strlen(text));
    }
    if (!stored || !RDF_SetValue(as, stored)) {
        if (valueType == RDF_STRING_TYPE)
            RDF_ReleaseText(static_cast<char*>(stored));
        RDF_FreeAssertion(as);
        return nullptr;
    }
    as->PropertyNumber = propertyNumber;
    as->TruthValue = static_cast<uint8_t>(Truth(truthValue));
    as->StoreNumber = store->Number;
    *tail = RDF_PoolRefOf(as);
    if (valueType == RDF_RESOURCE_TYPE) {
        as->Subject = subject;
        RDF_StoreLinkValue(as, SIZE_MAX);
    }
    RDF_StoreNotify(store, RDF_EVENT_ASSERT, subject, property, stored, valueType,
                    as->TruthValue);
    return as;
}

RDF_AssertionRec* RDF_StoreUnassert(RDF_DataSource* store, RDF_Resource subject,
                                    RDF_Resource property, const void* value, int valueType)
{
    if (!store || !subject)
        return nullptr;
    for (RDF_AssertionRec* as = RDF_AssertionAt(subject->SubjectList); as; as = RDF_AssertionAt(as->Next)) {
        if (Matches(as, store, property, value, valueType)) {
            RDF_StoreUnlink(subject, as);
            RDF_StoreNotify(store, RDF_EVENT_UNASSERT, subject, property, RDF_ValueOf(as),
                            as->ValueType, as->TruthValue);
            return as;
        }
    }
    return nullptr;
}

void RDF_StoreUnlink(RDF_Resource subject, RDF_AssertionRec* as)
{
    for (RDF_StoreCursor* c = RDF_StoreOf(as)->OpenCursors; c; c = c->NextOpen)
        if (c->NextAssertion == as)
            c->NextAssertion = RDF_AssertionAt(c->Inverse ? as->NextInValue : as->Next);
    UnlinkFromSubject(subject, as);
    as->Next = 0;
    if (as->ValueType == RDF_RESOURCE_TYPE) {
        UnlinkFromValue(as);
        as->NextInValue = 0;
    }
}

void RDF_StoreLinkValue(RDF_AssertionRec* as, size_t position)
{
    RDF_Resource value = static_cast<RDF_Resource>(RDF_ValueOf(as));
    RDF_PoolRef* link = &value->ValueList;
    if (position == SIZE_MAX && value->ValueTail) {
        link = &RDF_AssertionAt(value->ValueTail)->NextInValue;
    } else {
        for (size_t i = 0; i < position && *link; ++i)
            link = &RDF_AssertionAt(*link)->NextInValue;
    }
    as->NextInValue = *link;
    *link = RDF_PoolRefOf(as);
    if (!as->NextInValue)
        value->ValueTail = *link;
}

RDF_AssertionRec* RDF_NewAssertion(int valueType)
{
    const size_t size = RecordSize(valueType);
    void* block = RDF_PoolAlloc(size);
    if (!block)
        return nullptr;
    memset(block, 0, size);
    RDF_AssertionRec* as = static_cast<RDF_AssertionRec*>(block);
    as->ValueType = static_cast<uint8_t>(valueType);
    return as;
}

int RDF_SetValue(RDF_AssertionRec* as, void* value)
{
    RDF_ValueRef ref = 0;
    // Texts and resources lie on even places; any other value is kept as given.
    if (value && RDF_PoolHolds(value) && (static_cast<char*>(value) - RDF_PoolBase) % 2 == 0) {
        ref = static_cast<RDF_ValueRef>((static_cast<char*>(value) - RDF_PoolBase) / 2);
    } else if (value) {
        void** outside = static_cast<void**>(RDF_PoolAlloc(sizeof(void*)));
        if (!outside)
            return 0;
        *outside = value;
        ref = RDF_PoolRefOf(outside) | RDF_VALUE_OUTSIDE;
    }
    if (as->Value & RDF_VALUE_OUTSIDE)
        RDF_PoolFree(RDF_PoolAt(as->Value & ~RDF_VALUE_OUTSIDE), sizeof(void*));
    as->Value = ref;
    return 1;
}

RDF_DataSource* RDF_StoreOf(const RDF_AssertionRec* as)
{
    return as->StoreNumber < g_StoreSlots ? g_Stores[as->StoreNumber] : nullptr;
}

void RDF_FreeAssertion(RDF_AssertionRec* as)
{
    if (!as)
        return;
    if (as->ValueType == RDF_STRING_TYPE)
        RDF_ReleaseText(static_cast<char*>(RDF_ValueOf(as)));
    RDF_SetValue(as, nullptr);
    RDF_PoolFree(as, RecordSize(as->ValueType));
}

int RDF_StoreReplaceText(RDF_AssertionRec* as, const char* text)
{
    char* old = static_cast<char*>(RDF_ValueOf(as));
    if (!text)
        text = "";
    // The same text again (as reading a document again gives) changes nothing.
    if (old == text || RDF_SameText(old, text))
        return 1;
    char* copy = RDF_ShareText(text, strlen(text));
    if (!copy)
        return 0;
    if (!RDF_SetValue(as, copy)) {
        RDF_ReleaseText(copy);
        return 0;
    }
    RDF_ReleaseText(old);
    return 1;
}

void RDF_StoreNotify(RDF_DataSource* store, uint32_t kind, RDF_Resource subject,
                     RDF_Resource property, void* value, int valueType, int truthValue)
{
    // Nobody listens for additions: the readers add far too much to report.
    if (kind == RDF_EVENT_ASSERT)
        return;
    if (kind == RDF_EVENT_UNASSERT && property == RDF_GetCoreProperty(RDF_CORE_PARENT))
        subject->Attachment = nullptr;
    RDF_Event event = {};
    event.Kind = kind;
    event.Subject = subject;
    event.Property = property;
    event.Value = value;
    event.ValueType = static_cast<uint16_t>(valueType);
    if (kind == RDF_EVENT_UNASSERT) {
        event.Detail.Unassert.Url = store->Url;
    } else {
        event.Detail.Assert.TruthValue = truthValue;
        event.Detail.Assert.Url = store->Url;
    }
    RDF_DeliverEvent(store, &event);
}

} // extern "C"
