// The parse context that both readers (RDF/XML and pages of links) fill,
// and what else they share: the element stack, name mapping, assertion
// rules and value decoding. Internal to the RDF library.
#pragma once

#include "rdfstore.h"

#include <stddef.h>

#include <new>

#include <string>
#include <utility>
#include <vector>

// Results of a parse besides the length read.
enum {
    RDF_PARSE_NO_CONTEXT = -201,
    // A tag or text run longer than RDF_MAX_TOKEN: the document is refused
    // rather than read cut.
    RDF_PARSE_TOO_LONG = -202,
    // Restricted reading met something a peer body may not hold.
    RDF_PARSE_REFUSED = -203
};

// Room one token may take; long base64 contents fit with ease.
const size_t RDF_MAX_TOKEN = 1024 * 1024;
// Element stack slots; slot 0 is unused and slot 1 holds the top resource.
const size_t RDF_STACK_SLOTS = 16;
// Names already mapped to resources; a document uses a few dozen.
const size_t RDF_NAME_CACHE_SLOTS = 64;

enum RDF_ReadMode {
    RDF_READ_NORMAL = 0,
    // Peer bodies: flat child elements of the result list only, hrefs kept
    // under the base URL, no truth values, no deletions.
    RDF_READ_RESTRICTED = 1,
    // Walks the text and checks it without touching the store.
    RDF_READ_CHECK_ONLY = 2,
    // A reply to a request: each container named under the base URL gets
    // its children from this text only, never from an earlier reply.
    RDF_READ_REPLACE = 4
};

struct RDF_ParseContext {
    // The base URL cut at its first '#'.
    std::string BaseUrl;
    RDF_Resource TopResource = nullptr;
    RDF_Resource BaseResource = nullptr;
    bool Linked = false;
    unsigned Mode = RDF_READ_NORMAL;
    // A token cut by the end of a chunk, kept until the next chunk
    // completes it. Whole tokens are read where they lie.
    std::string Token;
    // Room for the split tag being handled and for an absolute id.
    std::string TagText;
    std::string IdText;
    // Names mapped to resources so far; emptied at each chunk (resources
    // may be released between chunks) and when a namespace is declared.
    struct {
        std::string Name;
        RDF_Resource Resource = nullptr;
    } NameCache[RDF_NAME_CACHE_SLOTS];
    // Prefix and namespace URL pairs, newest last.
    std::vector<std::pair<std::string, std::string>> Namespaces;
    int State = 0;
    RDF_Resource Stack[RDF_STACK_SLOTS] = {};
    size_t StackTop = 1;
    // Pushes refused past the last slot; their pops are refused too, so
    // the stack stays paired with the document.
    size_t Overflow = 0;
    std::string UpdateUrl;
    std::string PostUrl;
    uint8_t FileType = 0;
    RDF_Resource Current = nullptr;
    RDF_DataSource* Store = nullptr;
    // Reading ended (end of the root, the depth limit, or an error).
    bool Stopped = false;
    int Error = 0;
    // Restricted reading: the result list is open / has been closed.
    bool WrapperOpen = false;
    bool WrapperClosed = false;
    bool RootClosed = false;
    // Replacing reading: ids of the containers emptied so far, so that a
    // container the text names twice keeps both parts.
    std::vector<std::string> Replaced;
    // Link pages: the folder text of the last heading tag.
    std::string PendingFolder;
    bool HasPendingFolder = false;
};

// A context reading into store under baseUrl, with top as the top resource.
RDF_ParseContext* RDF_NewParseContext(RDF_DataSource* store, const char* baseUrl,
                                      RDF_Resource top, unsigned mode);
void RDF_FreeParseContext(RDF_ParseContext* ctx);

// Both return the length read, or one of the RDF_PARSE_ results. A text may
// come in chunks through the same context.
ptrdiff_t RDF_ParseXml(RDF_ParseContext* ctx, const char* text, ptrdiff_t length);
ptrdiff_t RDF_ParseLinks(RDF_ParseContext* ctx, const char* text, ptrdiff_t length);

// Element stack of both readers.
void RDF_PushResource(RDF_ParseContext* ctx, RDF_Resource r);
void RDF_PopResource(RDF_ParseContext* ctx);
inline RDF_Resource RDF_StackTopResource(const RDF_ParseContext* ctx)
{
    return ctx->Stack[ctx->StackTop];
}

// The resource a name or id stands for, after namespace mapping; made when
// absent. A null name gets a made-up id. Null while only checking.
RDF_Resource RDF_MapName(RDF_ParseContext* ctx, const char* name);
// The same for the name of an element or attribute, which repeats: looked
// up once per chunk.
RDF_Resource RDF_MapRepeatedName(RDF_ParseContext* ctx, const char* name);
// An id as a document names it: whole when it holds ':' (unless restricted),
// else the base URL, '#' and the id. Valid until the next call.
const char* RDF_AbsoluteId(RDF_ParseContext* ctx, const char* id);

// Makes one assertion of a document with its truth-value text (null means
// "true"): "child" turned into "parent", "delete" removing, containers
// marked. Does nothing while only checking.
void RDF_ReaderAssert(RDF_ParseContext* ctx, RDF_Resource subject, RDF_Resource property,
                      void* value, int valueType, const char* truth);

// A new resource "separator" with the next number, made a resource.
RDF_Resource RDF_MakeSeparator(void);

// Ends reading with an error.
void RDF_ParseFail(RDF_ParseContext* ctx, int error);
inline bool RDF_IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Cuts a chunk of a document into tags and the text runs between them,
// keeping an unfinished token for the next chunk; each whole token goes to
// handle (never empty). With skipLeadingBlanks a token never starts with a
// blank. A token longer than RDF_MAX_TOKEN fails the reading.
typedef void (*RDF_TokenProc)(RDF_ParseContext* ctx, const char* token, size_t length);
ptrdiff_t RDF_ScanTokens(RDF_ParseContext* ctx, const char* text, ptrdiff_t length,
                         bool skipLeadingBlanks, RDF_TokenProc handle);
// False when no token of the text can be longer than RDF_MAX_TOKEN, so that
// reading it whole cannot fail for its length.
bool RDF_MayHoldLongToken(const char* text, size_t length);
// The first of [from, end) that is a or b, or end. Documents are scanned
// with it sixteen bytes at a time, also where the C library scans a byte at
// a time (as Wine's does).
const char* RDF_FindEither(const char* from, const char* end, char a, char b);
// The first length bytes of token begin with prefix, ASCII letters compared
// case-blind.
bool RDF_TokenStarts(const char* token, size_t length, const char* prefix);

// Value decoding: an enciphered or base64 form when the text has one, else
// character entities. Decodes exactly once.
std::string RDF_DecodeText(const char* text);
// The same into out, which holds length + 1 bytes (a decoded value is never
// longer); returns the decoded length, a terminator follows.
size_t RDF_DecodeInto(const char* text, size_t length, char* out);
// Entities only.
std::string RDF_DecodeEntities(const char* text);

// Reads the whole file; false when it cannot be opened or read.
bool RDF_ReadFile(const char* path, std::string* content);
// Reads the file that the context's base URL names as RDF/XML into the
// context; a file that cannot be read adds nothing.
void RDF_LoadFileInto(RDF_ParseContext* ctx);
