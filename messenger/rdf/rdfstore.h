// Records of the RDF store and the operations that the readers and the
// program layer use on the in-memory store directly. Not for the rest of
// the program.
#pragma once

#include "rdf.h"

#ifdef __cplusplus
extern "C" {
#endif

#define RDF_REMOTE_STORE_URL "rdf:remoteStore"

typedef struct RDF_StoreCursor RDF_StoreCursor;
typedef struct RDF_ParseContext RDF_ParseContext;

enum {
    RDF_FLAG_CONTAINER = 1,
    // Keeps a resource alive during a nested removal.
    RDF_FLAG_BUSY = 2
};

enum {
    RDF_CURSOR_VALUES = 1,
    RDF_CURSOR_FIND = 3,
    RDF_CURSOR_ARCS_IN = 4,
    RDF_CURSOR_ARCS_OUT = 5
};

typedef struct RDF_DBNode {
    RDF_DBStruct* Db;
    struct RDF_DBNode* Next;
} RDF_DBNode;

// Pool blocks lie in one reserved range (RdfPool.cpp), so a record names
// another by its distance from the range's start in steps of 4 bytes: half
// a pointer. 0 names none.
typedef uint32_t RDF_PoolRef;
extern char* RDF_PoolBase;
static inline void* RDF_PoolAt(RDF_PoolRef ref)
{
    return ref ? RDF_PoolBase + (size_t)ref * 4 : NULL;
}
static inline RDF_PoolRef RDF_PoolRefOf(const void* block)
{
    return block ? (RDF_PoolRef)(((const char*)block - RDF_PoolBase) / 4) : 0;
}

// Its id follows in the same block (Id), so a resource is one block
// without a pointer to its id.
struct RDF_ResourceStruct {
    struct RDF_ResourceStruct* IndexNext;
    void* Attachment;
    RDF_DBNode* Databases;
    // The id index's hash of Id; IndexNext is its chain (RdfIdIndex.h).
    uint32_t IdHash;
    // Assertions, named by RDF_PoolRef (RDF_AssertionAt).
    RDF_PoolRef SubjectList;
    // Resource-valued assertions whose value is this resource.
    RDF_PoolRef ValueList;
    // The last of the value list, so that appending to a large container
    // does not walk it.
    RDF_PoolRef ValueTail;
    // Its number as the property of assertions; 0 until it is one.
    uint32_t PropertyNumber;
    uint8_t Type;
    uint8_t Flags;
    char Id[];
};

// A value in a record: a pool block named by its distance from the range's
// start in steps of 2 bytes (a text starts 2 bytes into its block), or, with
// RDF_VALUE_OUTSIDE, the pool block holding a pointer to a value the pools
// do not hold (a long text or id). 0 names none.
typedef uint32_t RDF_ValueRef;
#define RDF_VALUE_OUTSIDE 0x80000000u

// A document makes a dozen assertions of text values per record, so their
// record is kept to 16 bytes: the value, the property and the next
// assertion are numbers, the store a number from a table, and the subject,
// known to whoever reaches the record through the subject's list, is not
// kept. Records are packed to 4 bytes, the pools' step.
#pragma pack(push, 4)
struct RDF_AssertionRec {
    // A resource, or an owned text (RDF_ValueOf, RDF_SetValue).
    RDF_ValueRef Value;
    // RDF_PropertyOf.
    uint32_t PropertyNumber;
    RDF_PoolRef Next;
    // The store's number (RDF_InStore, RDF_StoreOf).
    uint16_t StoreNumber;
    uint8_t ValueType;
    uint8_t TruthValue;
    // Only resource-valued assertions have these, reached through their
    // value's list too: the record of any other value ends before them
    // (RDF_NewAssertion).
    RDF_Resource Subject;
    RDF_PoolRef NextInValue;
};
#pragma pack(pop)

static inline void* RDF_ValueOf(const RDF_AssertionRec* as)
{
    if (as->Value & RDF_VALUE_OUTSIDE)
        return *(void**)RDF_PoolAt(as->Value & ~RDF_VALUE_OUTSIDE);
    return as->Value ? RDF_PoolBase + (size_t)as->Value * 2 : NULL;
}
// Gives the assertion value in place of its old one, which the caller
// releases; 0 when memory runs out (the old value stays).
int RDF_SetValue(RDF_AssertionRec* as, void* value);
// Whether the pools hold the block.
int RDF_PoolHolds(const void* block);

static inline RDF_AssertionRec* RDF_AssertionAt(RDF_PoolRef ref)
{
    return (RDF_AssertionRec*)RDF_PoolAt(ref);
}

// Property resources by number; slot 0 stays empty.
extern RDF_Resource* RDF_Properties;
static inline RDF_Resource RDF_PropertyOf(const RDF_AssertionRec* as)
{
    return RDF_Properties[as->PropertyNumber];
}
// The resource's number as a property, given on first use; 0 when memory
// runs out.
uint32_t RDF_PropertyNumber(RDF_Resource property);

struct RDF_DataSource {
    RDF_DBNode* Databases;
    char* Url;
    RDF_ParseContext* ParseContexts;
    void (*Destroy)(RDF_DataSource* ds);
    int (*HasAssertion)(RDF_DataSource* ds, RDF_Resource subject, RDF_Resource property,
                        const void* value, int valueType, int truthValue);
    int (*Unassert)(RDF_DataSource* ds, RDF_Resource subject, RDF_Resource property,
                    const void* value, int valueType);
    int (*Assert)(RDF_DataSource* ds, RDF_Resource subject, RDF_Resource property,
                  const void* value, int valueType, int truthValue);
    void* (*GetSlotValue)(RDF_DataSource* ds, RDF_Resource r, RDF_Resource property,
                          int valueType, int inverse, int truthValue);
    RDF_StoreCursor* (*OpenCursor)(RDF_DataSource* ds, RDF_Resource r, RDF_Resource property,
                                   int valueType, int inverse, int truthValue);
    void* (*NextValue)(RDF_DataSource* ds, RDF_StoreCursor* c);
    void (*DisposeCursor)(RDF_DataSource* ds, RDF_StoreCursor* c);
    int (*ReleaseResource)(RDF_DataSource* ds, RDF_Resource r);
    RDF_StoreCursor* (*ArcsIn)(RDF_DataSource* ds, RDF_Resource r);
    RDF_StoreCursor* (*ArcsOut)(RDF_DataSource* ds, RDF_Resource r);
    void (*FetchOnMiss)(RDF_DataSource* ds, RDF_Resource r, RDF_Resource property, int inverse);
    void (*Update)(RDF_DataSource* ds, RDF_Resource r);
    // Open cursors of this store, so that an unlinked assertion can be
    // stepped over by every cursor about to reach it.
    RDF_StoreCursor* OpenCursors;
    // The number its assertions carry; never 0.
    uint16_t Number;
};

struct RDF_DBStruct {
    size_t NumSources;
    size_t Capacity;
    RDF_DataSource** Sources;
    RDF_Notifiable* Notifiables;
};

struct RDF_ValueCursor {
    RDF_Resource Resource;
    RDF_Resource Property;
    RDF_StoreCursor* SourceCursor;
    RDF_DBStruct* Db;
    RDF_Resource* FindResults;
    int32_t TruthValue;
    int32_t Inverse;
    uint16_t ValueType;
    // -1 before the first source is asked.
    ptrdiff_t SourceIndex;
    size_t FindResultsSize;
    uint8_t Kind;
};

struct RDF_StoreCursor {
    RDF_Resource Resource;
    RDF_Resource Property;
    void* LastValue;
    // Always the assertion after the one returned last.
    RDF_AssertionRec* NextAssertion;
    int32_t TruthValue;
    int32_t Inverse;
    uint16_t ValueType;
    size_t Index;
    uint8_t Kind;
    RDF_DataSource* Store;
    RDF_StoreCursor* PrevOpen;
    RDF_StoreCursor* NextOpen;
};

struct RDF_Notifiable {
    RDF_Event Template;
    void* UserData;
    RDF_NotifyFunc Callback;
    RDF_DBStruct* Db;
    RDF_Notifiable* Next;
};

// The new assertion, or null when nothing was added (a string value
// replaced the old text, or the same assertion already existed).
RDF_AssertionRec* RDF_StoreAssert(RDF_DataSource* store, RDF_Resource subject,
                                  RDF_Resource property, void* value, int valueType,
                                  int truthValue);
// The unlinked assertion, or null; the caller frees it (RDF_FreeAssertion).
RDF_AssertionRec* RDF_StoreUnassert(RDF_DataSource* store, RDF_Resource subject,
                                    RDF_Resource property, const void* value, int valueType);
void RDF_StoreNotify(RDF_DataSource* store, uint32_t kind, RDF_Resource subject,
                     RDF_Resource property, void* value, int valueType, int truthValue);
// Every removal of an assertion of subject from its lists goes through
// here: open cursors that would step onto it are moved past it first.
void RDF_StoreUnlink(RDF_Resource subject, RDF_AssertionRec* as);
// Every insertion of a resource-valued assertion into its value's list
// goes through here; a position past the end appends.
void RDF_StoreLinkValue(RDF_AssertionRec* as, size_t position);
void RDF_FreeAssertion(RDF_AssertionRec* as);
// A zero-filled assertion record for a value of the type, freed by
// RDF_FreeAssertion; its value type never changes.
RDF_AssertionRec* RDF_NewAssertion(int valueType);
// Whether the assertion is one of the store's; the store it is one of.
static inline int RDF_InStore(const RDF_AssertionRec* as, const RDF_DataSource* store)
{
    return store && as->StoreNumber == store->Number;
}
RDF_DataSource* RDF_StoreOf(const RDF_AssertionRec* as);
// Gives a string assertion text in place of its old text; 0 when memory
// runs out (the old text stays).
int RDF_StoreReplaceText(RDF_AssertionRec* as, const char* text);

// Blocks of the store's records and texts. A resource's id lives in its
// record's block, right after the record.
void* RDF_PoolAlloc(size_t size);
void RDF_PoolFree(void* block, size_t size);
// The text of a string value, text[0, length), counted and never written in
// place: an equal short text asserted lately is shared rather than copied,
// since records repeat a status, a type or the user's own id. Null when
// memory runs out.
char* RDF_ShareText(const char* text, size_t length);
// Drops a reference RDF_ShareText gave; the last one frees the text.
void RDF_ReleaseText(char* text);
// Whether text equals the first length bytes of other and other ends
// there; whether two texts are equal. Inline: every value of a document
// read again is compared so, and the C library's comparisons are calls
// that walk a byte at a time under Wine.
static inline int RDF_SameBytes(const char* text, const char* other, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (text[i] != other[i] || !text[i])
            return 0;
    return !text[length];
}
static inline int RDF_SameText(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}
// A node of a database list, from the pools.
RDF_DBNode* RDF_NewDBNode(RDF_DBStruct* db, RDF_DBNode* next);
void RDF_FreeDBNode(RDF_DBNode* node);

// A new store over url; the database layer enters it in the source index.
RDF_DataSource* RDF_NewStore(const char* url);
// A store over an http:// URL, which reads the file of a container it is
// asked about and does not hold yet.
RDF_DataSource* RDF_NewUrlStore(const char* url);
// The most recently opened database.
RDF_DB RDF_NewestDB(void);
// Removes a resource from the id index and frees it; the caller has made
// sure nothing refers to it.
void RDF_ForgetResource(RDF_Resource r);
// The in-memory store, made when first needed.
RDF_DataSource* RDF_GetRemoteStore(void);
// Makes the id index (once per run) and the core vocabulary; 0 on success.
int RDF_InitResources(void);
void RDF_RegisterResource(RDF_Resource r, RDF_DBStruct* db);
// Calls visit for every resource of the id index.
void RDF_ForEachResource(void (*visit)(RDF_Resource r, void* arg), void* arg);
// Notifiables of every database using store get the event.
void RDF_DeliverEvent(RDF_DataSource* store, const RDF_Event* event);

#ifdef __cplusplus
}
#endif
