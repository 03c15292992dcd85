// The RDF/XML reader: a forgiving tag scanner that alternates between node
// elements (resources) and property elements (arcs).
#include "RdfParse.h"
#include "rdflib.h"

#include <string.h>

namespace {

enum { STATE_NODES = 21, STATE_PROPERTIES = 22 };
const size_t kMaxPairs = 64;
// Reading ends when the stack gets this deep.
const size_t kMaxDepth = 15;

// The attributes the reader asks every tag for.
enum Known { KNOWN_RDF_HREF, KNOWN_RDF_HREF_UPPER, KNOWN_HREF, KNOWN_ID, KNOWN_TV, KNOWN_COUNT, KNOWN_NONE };

Known KnownName(const char* name, size_t length)
{
    switch (length) {
    case 2:
        return memcmp(name, "tv", 2) == 0 ? KNOWN_TV : memcmp(name, "id", 2) == 0 ? KNOWN_ID : KNOWN_NONE;
    case 4:
        return memcmp(name, "href", 4) == 0 ? KNOWN_HREF : KNOWN_NONE;
    case 8:
        return memcmp(name, "rdf:href", 8) == 0   ? KNOWN_RDF_HREF
             : memcmp(name, "RDF:href", 8) == 0 ? KNOWN_RDF_HREF_UPPER
                                                : KNOWN_NONE;
    default:
        return KNOWN_NONE;
    }
}

// A tag split into its name and decoded attribute values, all in the
// context's tag room.
struct Tag {
    const char* Name = "";
    bool Empty = false;
    size_t Count = 0;
    // Name and value pointers, ended by a null name, as getAttributeValue
    // takes them.
    const char* Pairs[2 * kMaxPairs + 1];
    // The first value of each known name, or null.
    const char* KnownValue[KNOWN_COUNT] = {};
    // Attributes that are not properties: the naming ones and "tv".
    bool Reserved[kMaxPairs];

    const char* Get(const char* name) const { return getAttributeValue(Pairs, name); }
    const char* NameAt(size_t i) const { return Pairs[2 * i]; }
    const char* ValueAt(size_t i) const { return Pairs[2 * i + 1]; }
    const char* Truth() const { return KnownValue[KNOWN_TV]; }
    bool NameIs(const char* name) const { return strcmp(Name, name) == 0; }
};

inline bool IsBlankAt(const char* token, size_t at)
{
    return RDF_IsBlank(token[at]);
}

// Copies [from, from + length) with a terminator to *room; returns where
// it went.
const char* Put(char** room, const char* from, size_t length)
{
    char* at = *room;
    memcpy(at, from, length);
    at[length] = '\0';
    *room = at + length + 1;
    return at;
}

// Values are decoded only for a reading that uses them; a check compares
// them as written.
void SplitTag(RDF_ParseContext* ctx, const char* token, size_t size, bool decode, Tag* tag)
{
    // Every chunk fits where it stood, with a terminator of its own.
    size_t need = size + 2 * kMaxPairs + 2;
    if (ctx->TagText.size() < need)
        ctx->TagText.resize(need);
    char* room = &ctx->TagText[0];

    size_t end = size - 1; // the final '>'
    tag->Empty = end >= 1 && token[end - 1] == '/';
    if (tag->Empty)
        --end;
    size_t p = 1;
    while (p < size && IsBlankAt(token, p))
        ++p;
    size_t nameStart = p;
    while (p < size && !IsBlankAt(token, p))
        ++p;
    size_t nameEnd = p < size ? p : size - 1;
    tag->Name = Put(&room, token + nameStart, nameEnd > nameStart ? nameEnd - nameStart : 0);

    while (p < end && tag->Count < kMaxPairs) {
        while (p < end && IsBlankAt(token, p))
            ++p;
        size_t start = p;
        while (p < end && !IsBlankAt(token, p) && token[p] != '=')
            ++p;
        if (p == start)
            break;
        size_t nameLength = p - start;
        while (p < end && IsBlankAt(token, p))
            ++p;
        if (p >= end || token[p] != '=')
            continue;
        size_t open = size_t(RDF_FindEither(token + p + 1, token + size, '"', '"') - token);
        if (open >= end)
            break;
        size_t valueStart = open + 1;
        size_t close = size_t(RDF_FindEither(token + valueStart, token + size, '"', '"') - token);
        size_t valueEnd = close <= end ? close : end;

        const char* name = Put(&room, token + start, nameLength);
        const char* value;
        if (decode) {
            value = room;
            room += RDF_DecodeInto(token + valueStart, valueEnd - valueStart, room) + 1;
        } else {
            value = Put(&room, token + valueStart, valueEnd - valueStart);
        }
        Known known = KnownName(name, nameLength);
        if (known != KNOWN_NONE && !tag->KnownValue[known])
            tag->KnownValue[known] = value;
        tag->Reserved[tag->Count] = known != KNOWN_NONE;
        tag->Pairs[2 * tag->Count] = name;
        tag->Pairs[2 * tag->Count + 1] = value;
        ++tag->Count;
        p = valueEnd + 1;
    }
    tag->Pairs[2 * tag->Count] = nullptr;
}

const char* NamingAttribute(const Tag& tag)
{
    for (int known : {KNOWN_RDF_HREF, KNOWN_RDF_HREF_UPPER, KNOWN_HREF, KNOWN_ID})
        if (const char* value = tag.KnownValue[known])
            return value;
    return nullptr;
}

void AssertLiterals(RDF_ParseContext* ctx, RDF_Resource r, const Tag& tag)
{
    for (size_t i = 0; i < tag.Count; ++i) {
        if (tag.Reserved[i])
            continue;
        RDF_ReaderAssert(ctx, r, RDF_MapRepeatedName(ctx, tag.NameAt(i)),
                         const_cast<char*>(tag.ValueAt(i)), RDF_STRING_TYPE, tag.Truth());
    }
}

// A peer body holds one result list of flat child elements that name
// nothing outside the base URL and carry no truth values.
bool RestrictedAllows(const RDF_ParseContext* ctx, const Tag& tag)
{
    if (ctx->State == STATE_NODES) {
        return !ctx->WrapperOpen && ctx->StackTop == 1 && tag.NameIs("Topic") && !tag.Empty
            && tag.Count == 1 && strcmp(tag.NameAt(0), "id") == 0
            && strcmp(tag.ValueAt(0), "ResultList") == 0;
    }
    if (ctx->StackTop != 2 || !tag.NameIs("child") || !tag.Empty || tag.Truth()
        || tag.KnownValue[KNOWN_ID] || tag.KnownValue[KNOWN_RDF_HREF] || tag.KnownValue[KNOWN_RDF_HREF_UPPER])
        return false;
    return !(tag.Count && strcmp(tag.NameAt(0), "instanceOf") == 0);
}

// The first time a replacing read meets one of its own containers, the
// children an earlier reply to the same URL left there go.
void ReplaceOnce(RDF_ParseContext* ctx, RDF_Resource r)
{
    if (!(ctx->Mode & RDF_READ_REPLACE) || (ctx->Mode & RDF_READ_CHECK_ONLY) || !r)
        return;
    const char* id = RDF_GetResourceId(r);
    const size_t base = ctx->BaseUrl.size();
    if (!id || strncmp(id, ctx->BaseUrl.c_str(), base) != 0 || id[base] != '#')
        return;
    for (const std::string& done : ctx->Replaced)
        if (done == id)
            return;
    ctx->Replaced.emplace_back(id);
    RDF_RemoveChildren(r);
}

void NodeElement(RDF_ParseContext* ctx, const Tag& tag)
{
    const char* id = NamingAttribute(tag);
    RDF_Resource r = RDF_MapName(ctx, id ? RDF_AbsoluteId(ctx, id) : nullptr);
    AssertLiterals(ctx, r, tag);
    if (!tag.NameIs("RDF:Description")) {
        if (tag.NameIs("Container") || tag.NameIs("Topic") || tag.NameIs("RelatedLinks")) {
            RDF_SetContainer(r, 1);
            ReplaceOnce(ctx, r);
        } else
            RDF_ReaderAssert(ctx, r, RDF_GetCoreProperty(RDF_CORE_INSTANCEOF),
                             RDF_MapRepeatedName(ctx, tag.Name), RDF_RESOURCE_TYPE, tag.Truth());
    }
    if (ctx->StackTop > 1)
        RDF_ReaderAssert(ctx, ctx->Stack[ctx->StackTop - 1], ctx->Stack[ctx->StackTop], r,
                         RDF_RESOURCE_TYPE, tag.Truth());
    if (!tag.Empty) {
        RDF_PushResource(ctx, r);
        ctx->State = STATE_PROPERTIES;
    }
}

void PropertyElement(RDF_ParseContext* ctx, const Tag& tag)
{
    RDF_Resource subject = RDF_StackTopResource(ctx);
    const char* id = NamingAttribute(tag);
    if (tag.NameIs("child") && !id && tag.Count) {
        if (startsWith("Separator", tag.ValueAt(0)) && strcmp(tag.NameAt(0), "instanceOf") == 0) {
            if (!(ctx->Mode & RDF_READ_CHECK_ONLY))
                RDF_ReaderAssert(ctx, subject, RDF_GetCoreProperty(RDF_CORE_CHILD),
                                 RDF_MakeSeparator(), RDF_RESOURCE_TYPE, nullptr);
        } else if (!(ctx->Mode & RDF_READ_CHECK_ONLY)) {
            id = RDF_GetResourceId(RDF_GetResource(nullptr, nullptr, 1));
        }
    }
    if (id) {
        RDF_Resource property = RDF_MapRepeatedName(ctx, tag.Name);
        RDF_Resource value = RDF_MapName(ctx, RDF_AbsoluteId(ctx, id));
        AssertLiterals(ctx, value, tag);
        RDF_ReaderAssert(ctx, subject, property, value, RDF_RESOURCE_TYPE, tag.Truth());
    }
    if (!tag.Empty) {
        RDF_PushResource(ctx, RDF_MapRepeatedName(ctx, tag.Name));
        ctx->State = STATE_NODES;
    }
}

void Namespace(RDF_ParseContext* ctx, const Tag& tag)
{
    const char* prefix = tag.Get("prefix");
    const char* ns = tag.Get("ns");
    if (!tag.NameIs("?xml:namespace") || !prefix || !ns)
        return;
    std::string url = ns;
    if (url.empty() || url.back() != '/')
        url += '/';
    ctx->Namespaces.emplace_back(prefix, url);
    for (auto& slot : ctx->NameCache)
        slot.Resource = nullptr;
}

void TextRun(RDF_ParseContext* ctx, const char* token, size_t size)
{
    if (ctx->Mode & RDF_READ_RESTRICTED) {
        RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
        return;
    }
    if (ctx->State != STATE_NODES || ctx->StackTop <= 1)
        return;
    if (ctx->TagText.size() < size + 1)
        ctx->TagText.resize(size + 1);
    RDF_DecodeInto(token, size, &ctx->TagText[0]);
    RDF_ReaderAssert(ctx, ctx->Stack[ctx->StackTop - 1], ctx->Stack[ctx->StackTop],
                     &ctx->TagText[0], RDF_STRING_TYPE, nullptr);
}

// A peer body may close the result list, then the root, and nothing else.
void RestrictedEndTag(RDF_ParseContext* ctx, const char* token, size_t size)
{
    if (ctx->State != 0 && ctx->StackTop == 2 && !ctx->WrapperClosed)
        ctx->WrapperClosed = true;
    else if (ctx->State != 0 && RDF_TokenStarts(token, size, "</RDF:RDF>"))
        ctx->RootClosed = true;
    else
        RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
}

void EndTag(RDF_ParseContext* ctx, const char* token, size_t size)
{
    if (ctx->Mode & RDF_READ_RESTRICTED) {
        RestrictedEndTag(ctx, token, size);
        return;
    }
    if (ctx->State != STATE_NODES && ctx->State != STATE_PROPERTIES)
        return;
    // Never below the top resource: a stray end tag changes nothing.
    if (ctx->StackTop <= 1 && !ctx->Overflow)
        return;
    RDF_PopResource(ctx);
    ctx->State = ctx->State == STATE_NODES ? STATE_PROPERTIES : STATE_NODES;
}

void HandleTag(RDF_ParseContext* ctx, const char* token, size_t size)
{
    bool restricted = (ctx->Mode & RDF_READ_RESTRICTED) != 0;
    if (RDF_TokenStarts(token, size, "<!--"))
        return;
    if (RDF_TokenStarts(token, size, "</")) {
        EndTag(ctx, token, size);
        return;
    }
    if (restricted && ctx->WrapperClosed) {
        RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
        return;
    }
    Tag tag;
    SplitTag(ctx, token, size, !(ctx->Mode & RDF_READ_CHECK_ONLY), &tag);
    if (size > 1 && token[1] == '?') {
        if (restricted)
            RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
        else
            Namespace(ctx, tag);
        return;
    }
    if (ctx->State == 0) {
        if (RDF_TokenStarts(token, size, "<RDF") || RDF_TokenStarts(token, size, "<XML")) {
            ctx->State = STATE_NODES;
            if (const char* url = tag.Get("updateURL"))
                ctx->UpdateUrl = url;
            if (const char* url = tag.Get("postURL"))
                ctx->PostUrl = url;
        } else if (restricted) {
            RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
        }
        return;
    }
    if (restricted && !RestrictedAllows(ctx, tag)) {
        RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
        return;
    }
    if (RDF_TokenStarts(token, size, "<RelatedLinks")) {
        RDF_PushResource(ctx, ctx->TopResource);
        ctx->State = STATE_PROPERTIES;
        return;
    }
    if (ctx->State == STATE_NODES) {
        NodeElement(ctx, tag);
        ctx->WrapperOpen = ctx->WrapperOpen || restricted;
    } else if (ctx->State == STATE_PROPERTIES && !tag.NameIs("RDF:Description")) {
        PropertyElement(ctx, tag);
    }
}

void HandleToken(RDF_ParseContext* ctx, const char* token, size_t size)
{
    if (ctx->Mode & RDF_READ_RESTRICTED) {
        // A peer body is read to its end: whatever follows the root is refused.
        if (ctx->RootClosed)
            RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
        else if (token[0] != '<')
            TextRun(ctx, token, size);
        else
            HandleTag(ctx, token, size);
        return;
    }
    if (token[0] != '<') {
        TextRun(ctx, token, size);
        return;
    }
    HandleTag(ctx, token, size);
    if (RDF_TokenStarts(token, size, "</RDF:RDF>") || ctx->StackTop >= kMaxDepth)
        ctx->Stopped = true;
}

} // namespace

extern "C" const char* getAttributeValue(const char* const* attributes, const char* name)
{
    if (!attributes || !name)
        return nullptr;
    for (size_t i = 0; i < kMaxPairs && attributes[2 * i]; ++i)
        if (strcmp(attributes[2 * i], name) == 0)
            return attributes[2 * i + 1];
    return nullptr;
}

ptrdiff_t RDF_ParseXml(RDF_ParseContext* ctx, const char* text, ptrdiff_t length)
{
    return RDF_ScanTokens(ctx, text, length, true, HandleToken);
}
