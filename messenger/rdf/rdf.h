// The RDF store: one in-memory database of resources and assertions that
// holds every document of a run. This is the interface the rest of the
// program uses; the records themselves live in rdfstore.h.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "rdftext.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RDF_DBStruct RDF_DBStruct;
typedef struct RDF_ResourceStruct RDF_ResourceStruct;
typedef struct RDF_ValueCursor RDF_ValueCursor;
typedef struct RDF_DataSource RDF_DataSource;
typedef struct RDF_AssertionRec RDF_AssertionRec;
typedef struct RDF_Notifiable RDF_Notifiable;

typedef RDF_DBStruct* RDF_DB;
typedef RDF_ResourceStruct* RDF_Resource;
typedef RDF_ValueCursor* RDF_Cursor;

// Value types of an assertion.
enum { RDF_RESOURCE_TYPE = 1, RDF_STRING_TYPE = 3 };

// Event kinds, also the bits of a notifiable's kind mask. The store never
// raises RDF_EVENT_OTHER; it exists for modules that share the record.
enum { RDF_EVENT_ASSERT = 1, RDF_EVENT_UNASSERT = 2, RDF_EVENT_OTHER = 32 };

// The core vocabulary, by index.
typedef enum RDF_CoreIndex {
    RDF_CORE_PARENT, RDF_CORE_NAME, RDF_CORE_URL, RDF_CORE_RDFURL, RDF_CORE_TYPE,
    RDF_CORE_INSTANCEOF, RDF_CORE_SUBCLASSOF, RDF_CORE_PROPERTYTYPE, RDF_CORE_CLASS,
    RDF_CORE_SLOTSHERE, RDF_CORE_SLOTSIN, RDF_CORE_DOMAIN, RDF_CORE_RANGE,
    RDF_CORE_STRING, RDF_CORE_INT, RDF_CORE_EQUALS, RDF_CORE_LESSTHAN,
    RDF_CORE_GREATERTHAN, RDF_CORE_LESSTHANOREQUALTO, RDF_CORE_GREATERTHANOREQUALTO,
    RDF_CORE_STRINGEQUALS, RDF_CORE_STRINGNOTEQUALS, RDF_CORE_SUBSTRING,
    RDF_CORE_STRINGSTARTSWITH, RDF_CORE_STRINGENDSWITH, RDF_CORE_CHILD,
    RDF_CORE_COMMENT, RDF_CORE_CONTENT, RDF_CORE_SUMMARY,
    RDF_CORE_COUNT
} RDF_CoreIndex;

// An event as a notifiable's callback sees it. The truth value exists only
// for assert events; an unassert event carries the URL right after the
// value type, as the record is laid out for other modules.
typedef struct RDF_Event {
    uint32_t Kind;
    RDF_Resource Subject;
    RDF_Resource Property;
    void* Value;
    uint16_t ValueType;
    union {
        struct {
            int32_t TruthValue;
            const char* Url;
        } Assert;
        struct {
            const char* Url;
        } Unassert;
    } Detail;
} RDF_Event;

typedef void (*RDF_NotifyFunc)(RDF_Event* event, void* userData);

int RDF_Init(void);
int RDF_Shutdown(void);
// urls: null-terminated array of data-source URLs.
RDF_DB RDF_GetDB(const char** urls);
int RDF_ReleaseDB(RDF_DB db);

// A null id with create 1 gets a made-up id that no resource has yet.
RDF_Resource RDF_GetResource(RDF_DB db, const char* id, int create);
// The id, or the empty text for null. Stays valid for the whole run.
const char* RDF_GetResourceId(RDF_Resource r);
RDF_Resource RDF_GetCoreProperty(RDF_CoreIndex index);
int RDF_IsContainer(RDF_Resource r);
void RDF_SetContainer(RDF_Resource r, int on);
// What the application hangs on a resource; the store never frees it and
// clears it when the resource's "parent" assertion is unasserted.
void* RDF_GetAttachment(RDF_Resource r);
void RDF_SetAttachment(RDF_Resource r, void* attachment);

// The first value; RDF_GetSlotValue copies a string (the caller frees it
// with RDF_Free), RDF_PeekSlotValue hands out the stored text.
void* RDF_GetSlotValue(RDF_DB db, RDF_Resource r, RDF_Resource property,
                       int valueType, int inverse, int truthValue);
void* RDF_PeekSlotValue(RDF_DB db, RDF_Resource r, RDF_Resource property,
                        int valueType, int inverse, int truthValue);

// Cursors are null when there is nothing to walk; every caller accepts
// that. A cursor is always released with RDF_DisposeCursor.
RDF_Cursor RDF_GetTargets(RDF_DB db, RDF_Resource r, RDF_Resource property,
                          int valueType, int truthValue);
RDF_Cursor RDF_GetSources(RDF_DB db, RDF_Resource r, RDF_Resource property,
                          int valueType, int truthValue);
RDF_Cursor RDF_ArcLabelsOut(RDF_DB db, RDF_Resource r);
RDF_Cursor RDF_ArcLabelsIn(RDF_DB db, RDF_Resource r);
void* RDF_NextValue(RDF_Cursor c);
int RDF_DisposeCursor(RDF_Cursor c);

const char* RDF_GetResourceName(RDF_DB db, RDF_Resource r);
const char* RDF_GetResourceRdfUrl(RDF_DB db, RDF_Resource r);
const char* RDF_GetResourceType(RDF_DB db, RDF_Resource r);

// Further data sources: the one of that URL (already in the database, or
// added), or null when the URL names none.
RDF_DataSource* RDF_AddDataSource(RDF_DB db, const char* url);
int RDF_ReleaseDataSource(RDF_DB db, RDF_DataSource* ds);

// Through the data sources: 1 when one accepted. The in-memory store takes
// no assertions this way; its writers use the store directly.
int RDF_Assert(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int valueType);
int RDF_AssertFalse(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int valueType);
// 1 when removed or held by no source; 0 when a source holding it could not
// remove it.
int RDF_Unassert(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int valueType);
int RDF_HasAssertion(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int valueType,
                     int truthValue);
int RDF_CanAssert(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int valueType);
int RDF_CanAssertFalse(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int valueType);
int RDF_CanUnassert(RDF_DB db, RDF_Resource s, RDF_Resource p, void* v, int valueType);
// Removes every assertion with r as subject or value from the in-memory
// store, raising the unassert events.
int RDF_DeleteAllArcs(RDF_DB db, RDF_Resource r);
int RDF_Update(RDF_DB db, RDF_Resource r);
int RDF_CursorValueType(RDF_Cursor c);
const char* RDF_ValueDataSource(RDF_Cursor c);
// Frees r once no database holds it and nothing refers to it any more.
int RDF_ReleaseResource(RDF_DB db, RDF_Resource r);
// Every resource whose property (its id, for a null property and string
// type) matches the value by the operator ("substring" when null), from
// the newest database.
RDF_Cursor RDF_Find(RDF_Resource property, RDF_Resource match, void* value, int valueType);

// The exported attribute lookup of the readers: pairs of name and value,
// ended by a null name.
const char* getAttributeValue(const char* const* attributes, const char* name);

// The callback sees a copy of the template filled with the event, so it may
// delete its own notifiable.
RDF_Notifiable* RDF_AddNotifiable(RDF_DB db, RDF_NotifyFunc callback,
                                  const RDF_Event* eventTemplate, void* userData);
int RDF_DeleteNotifiable(RDF_Notifiable* handle);

#ifdef __cplusplus
}
#endif
