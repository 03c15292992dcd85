// The program's RDF layer: the one database of the run, reply texts made
// into resources, the program's id forms, properties by name, children,
// and the "ResultList" documents that every saved list is written as.
#pragma once

#include "rdf.h"
#include "rdfvalue.h"

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

// The name of a reply's root ("%s#%s" of the request URL) and of its
// result list. Protocol words that peers and stored files compare.
#define RDF_ROOT_NAME "QP:ReplyRoot"
#define RDF_RESULT_LIST_NAME "ResultList"

// Attribute flags of RDF_WriteListItem; 0 writes every string property.
enum {
    RDF_WRITE_NICKNAME = 0x2,
    RDF_WRITE_NAME = 0x4,
    RDF_WRITE_TYPE = 0x8,
    RDF_WRITE_CONTAINER_NAME = 0x10,
    RDF_WRITE_NEWID = 0x20,
    RDF_WRITE_DESC = 0x40,
    RDF_WRITE_CMDID = 0x80,
    RDF_WRITE_USERDEFINED = 0x100,
    RDF_WRITE_USERDEFNAME = 0x200,
    RDF_WRITE_OPTION = 0x400
};

int RDFLib_Initialize(void);
int RDFLib_Shutdown(void);
RDF_DB RDFLib_GetDB(void);

// The reply root of baseUrl holding what the text said, or null for empty
// input, a body that does not decipher, or a text the reader refuses (a
// tag or text run over 1 MB).
RDF_Resource RDF_MakeResource(const char* baseUrl, const char* text, ptrdiff_t length);
// The same for a reply to a request: a list the reply names under baseUrl
// holds what this reply lists, not what an earlier one to the URL did.
RDF_Resource RDF_MakeReplyResource(const char* baseUrl, const char* text, ptrdiff_t length);
// The same for a peer's body: only flat child elements of the result list,
// ids kept under baseUrl, no truth values and no deletions. Anything else
// refuses the whole body and leaves the store as it was.
RDF_Resource RDF_MakePeerResource(const char* baseUrl, const char* text, ptrdiff_t length);
// RDF_MakeResource of a whole file; null when it cannot be read.
RDF_Resource RDF_LoadFile(const char* path, const char* baseUrl);

RDF_Resource RDF_FindResource(const char* id);
// The id cut at its first '#', then '#' and the suffix (an empty suffix
// keeps the id).
RDF_Resource RDF_GetSubResource(const char* id, const char* suffix, int create);
RDF_Resource RDF_GetResultList(RDF_Resource reply);
RDF_Resource RDF_GetFirstResult(RDF_Resource reply);
RDF_Resource RDF_GetFirstTopic(RDF_Resource reply);
// "pmtp:///" and the id, with the home domain when it has none.
RDF_Resource RDF_GetBuddyResource(const char* userId, int create);
RDF_Resource RDF_MakeTempResource(void);

RDF_Cursor RDF_GetChildren(RDF_Resource r);
size_t RDF_CountChildren(RDF_Resource r);
RDF_Cursor RDF_GetArcLabels(RDF_Resource r);
RDF_Resource RDF_Next(RDF_Cursor c);
const char* RDF_GetResourceUrl(RDF_Resource r);

// The stored text (not a copy), or null.
const char* RDF_GetProperty(RDF_Resource r, const char* name);
// The same, with a missing property read as the empty text.
const char* RDF_GetPropertyText(RDF_Resource r, const char* name);
// The property read as a URL, made absolute against the resource's own
// http:// id and stored back.
const char* RDF_GetPropertyUrl(RDF_Resource r, const char* name);
int RDF_HasRdfUrl(RDF_Resource r);
// Stores the text as given: values are decoded once, by the readers.
int RDF_SetProperty(RDF_Resource r, const char* name, const char* text);
int RDF_SetPropertyInt(RDF_Resource r, const char* name, int number);

int RDF_AddChild(RDF_Resource container, RDF_Resource child);
int RDF_InsertChild(RDF_Resource container, RDF_Resource child, size_t position);
int RDF_AppendChild(RDF_Resource container, RDF_Resource child);
int RDF_RemoveChild(RDF_Resource container, RDF_Resource child);
int RDF_RemoveChildren(RDF_Resource container);
RDF_Resource RDF_FindDescendant(RDF_Resource root, RDF_Resource r);
RDF_Resource RDF_FindChild(RDF_Resource container, RDF_Resource r);
RDF_Resource RDF_FindChildById(RDF_Resource container, const char* id);
int RDF_HasChildUserId(RDF_Resource container, const char* userId);

// Writers return 1, or 0 when writing failed.
int RDF_WriteListHeader(FILE* file);
int RDF_WriteListItem(RDF_Resource r, FILE* file, unsigned flags, const char* type);
int RDF_WriteListFooter(FILE* file);
// New escaped copy (RDF_Free): '&', '<', '>' and '"' as entities, CR and LF
// as blanks. Null for null.
char* RDF_EscapeXml(const char* text);

#ifdef __cplusplus
}

struct PointerListNode;

// Owns the escaped copies it hands out for the length of one write.
class CStringPool {
public:
    CStringPool();
    ~CStringPool();
    CStringPool(const CStringPool&) = delete;
    CStringPool& operator=(const CStringPool&) = delete;
    // The empty text for null; null only when memory runs out.
    const char* Escape(const char* text);

private:
    PointerListNode* m_List;
};
#endif
