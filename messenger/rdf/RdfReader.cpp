// What the two readers share: the context, its element stack, the mapping
// of names to resources and the rules every assertion of a document obeys.
#include "RdfParse.h"

#include <stdio.h>
#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The published Dublin Core title element and the site-map child element.
const char kTitleUrl[] = "http://purl.org/dc/elements/1.1/title";
const char kSiteMapChildUrl[] = "http://home.netscape.com/NC-rdf/child";

size_t g_SeparatorCount;

// Truth values of a document: absent or anything but "false" is true.
enum class Truth { True, False, Delete };

Truth ReadTruth(const char* text)
{
    if (!text)
        return Truth::True;
    if (strcmp(text, "false") == 0)
        return Truth::False;
    if (strcmp(text, "delete") == 0)
        return Truth::Delete;
    return Truth::True;
}

bool CheckingOnly(const RDF_ParseContext* ctx)
{
    return (ctx->Mode & RDF_READ_CHECK_ONLY) != 0;
}

} // namespace

RDF_ParseContext* RDF_NewParseContext(RDF_DataSource* store, const char* baseUrl,
                                      RDF_Resource top, unsigned mode)
{
    if (!baseUrl)
        return nullptr;
    RDF_ParseContext* ctx = new (std::nothrow) RDF_ParseContext;
    if (!ctx)
        return nullptr;
    ctx->BaseUrl = baseUrl;
    ctx->BaseUrl.resize(ctx->BaseUrl.find('#') == std::string::npos ? ctx->BaseUrl.size()
                                                                     : ctx->BaseUrl.find('#'));
    ctx->Store = store;
    ctx->Mode = mode;
    ctx->TopResource = top;
    ctx->Current = top;
    ctx->Stack[1] = top;
    if (!CheckingOnly(ctx))
        ctx->BaseResource = RDF_GetResource(nullptr, ctx->BaseUrl.c_str(), 1);
    if (top && top->Type)
        ctx->FileType = top->Type;
    else
        ctx->FileType = ctx->BaseUrl.find(".mcf") != std::string::npos ? 0x81 : 0x82;
    return ctx;
}

void RDF_FreeParseContext(RDF_ParseContext* ctx)
{
    delete ctx;
}

void RDF_PushResource(RDF_ParseContext* ctx, RDF_Resource r)
{
    if (ctx->StackTop + 1 >= RDF_STACK_SLOTS) {
        ++ctx->Overflow;
        return;
    }
    ctx->Stack[++ctx->StackTop] = r;
}

void RDF_PopResource(RDF_ParseContext* ctx)
{
    if (ctx->Overflow)
        --ctx->Overflow;
    else if (ctx->StackTop > 1)
        --ctx->StackTop;
}

const char* RDF_AbsoluteId(RDF_ParseContext* ctx, const char* id)
{
    if (!(ctx->Mode & RDF_READ_RESTRICTED) && strchr(id, ':'))
        return id;
    ctx->IdText.assign(ctx->BaseUrl).append(1, '#').append(id);
    return ctx->IdText.c_str();
}

RDF_Resource RDF_MapName(RDF_ParseContext* ctx, const char* name)
{
    if (CheckingOnly(ctx))
        return nullptr;
    if (!name)
        return RDF_GetResource(nullptr, nullptr, 1);
    if (strchr(name, ':')) {
        for (auto ns = ctx->Namespaces.rbegin(); ns != ctx->Namespaces.rend(); ++ns) {
            if (!startsWith(ns->first.c_str(), name) || !name[ns->first.size()])
                continue;
            std::string expanded = ns->second + (name + ns->first.size() + 1);
            if (expanded == kTitleUrl)
                return RDF_GetCoreProperty(RDF_CORE_NAME);
            if (expanded == kSiteMapChildUrl)
                return RDF_GetCoreProperty(RDF_CORE_CHILD);
            return RDF_GetResource(nullptr, expanded.c_str(), 1);
        }
    }
    return RDF_GetResource(nullptr, name, 1);
}

RDF_Resource RDF_MapRepeatedName(RDF_ParseContext* ctx, const char* name)
{
    if (CheckingOnly(ctx) || !name)
        return RDF_MapName(ctx, name);
    size_t hash = 2166136261u;
    size_t length = 0;
    for (; name[length]; ++length)
        hash = (hash ^ static_cast<unsigned char>(name[length])) * 16777619u;
    auto& slot = ctx->NameCache[hash % RDF_NAME_CACHE_SLOTS];
    if (slot.Resource && slot.Name.size() == length && memcmp(slot.Name.data(), name, length) == 0)
        return slot.Resource;
    RDF_Resource r = RDF_MapName(ctx, name);
    slot.Name.assign(name, length);
    slot.Resource = r;
    return r;
}

void RDF_ReaderAssert(RDF_ParseContext* ctx, RDF_Resource subject, RDF_Resource property,
                      void* value, int valueType, const char* truth)
{
    if (CheckingOnly(ctx) || !subject || !property || !value)
        return;
    RDF_Resource parent = RDF_GetCoreProperty(RDF_CORE_PARENT);
    if (property == RDF_GetCoreProperty(RDF_CORE_CHILD)) {
        if (valueType != RDF_RESOURCE_TYPE)
            return;
        RDF_Resource child = static_cast<RDF_Resource>(value);
        value = subject;
        subject = child;
        property = parent;
    }
    Truth tv = ReadTruth(truth);
    if (tv == Truth::Delete) {
        RDF_FreeAssertion(RDF_StoreUnassert(ctx->Store, subject, property, value, valueType));
        return;
    }
    RDF_StoreAssert(ctx->Store, subject, property, value, valueType, tv == Truth::True);
    if (property == parent) {
        RDF_SetContainer(static_cast<RDF_Resource>(value), 1);
        ctx->Linked = true;
    }
}

RDF_Resource RDF_MakeSeparator(void)
{
    char id[48];
    snprintf(id, sizeof(id), "separator%zu", g_SeparatorCount++);
    return RDF_GetResource(nullptr, id, 1);
}

const char* RDF_FindEither(const char* from, const char* end, char a, char b)
{
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi8(a);
    const __m128i wantB = _mm_set1_epi8(b);
    for (; end - from >= 16; from += 16) {
        __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, wantA), _mm_cmpeq_epi8(chunk, wantB)));
        if (found)
            return from + __builtin_ctz(static_cast<unsigned>(found));
    }
#endif
    while (from < end && *from != a && *from != b)
        ++from;
    return from;
}

bool RDF_TokenStarts(const char* token, size_t length, const char* prefix)
{
    for (size_t i = 0; prefix[i]; ++i) {
        if (i == length)
            return false;
        unsigned char a = static_cast<unsigned char>(token[i]);
        unsigned char b = static_cast<unsigned char>(prefix[i]);
        if (a != b && ((a | 0x20) != (b | 0x20) || (a | 0x20) < 'a' || (a | 0x20) > 'z'))
            return false;
    }
    return true;
}

namespace {

// Hands the token that the kept part and [start, end) make to handle.
void HandToken(RDF_ParseContext* ctx, const char* start, const char* end, RDF_TokenProc handle)
{
    if (ctx->Token.empty()) {
        handle(ctx, start, static_cast<size_t>(end - start));
        return;
    }
    ctx->Token.append(start, end);
    handle(ctx, ctx->Token.data(), ctx->Token.size());
    ctx->Token.clear();
}

} // namespace

// A token ends at '>' (which it keeps) or before '<' (which begins the
// next token); a token cut by the end of the chunk is kept for the next.
ptrdiff_t RDF_ScanTokens(RDF_ParseContext* ctx, const char* text, ptrdiff_t length,
                         bool skipLeadingBlanks, RDF_TokenProc handle)
{
    if (!ctx || length < 0)
        return RDF_PARSE_NO_CONTEXT;
    for (auto& slot : ctx->NameCache)
        slot.Resource = nullptr;
    const char* end = text + length;
    const char* p = text;
    while (p < end && !ctx->Stopped) {
        if (skipLeadingBlanks && ctx->Token.empty()) {
            while (p < end && RDF_IsBlank(*p))
                ++p;
            if (p == end)
                break;
        }
        const char* start = p;
        if (*p == '<' && ctx->Token.empty())
            ++p;
        p = RDF_FindEither(p, end, '<', '>');
        size_t size = ctx->Token.size() + static_cast<size_t>(p - start) + (p < end && *p == '>');
        if (size > RDF_MAX_TOKEN) {
            RDF_ParseFail(ctx, RDF_PARSE_TOO_LONG);
            break;
        }
        if (p == end) {
            ctx->Token.append(start, end);
        } else if (*p == '>') {
            ++p;
            HandToken(ctx, start, p, handle);
        } else if (size) {
            HandToken(ctx, start, p, handle);
        }
    }
    return ctx->Error ? ctx->Error : length;
}

// Every token but the last of a text ends at a '>' or before a '<': a
// token can only be long where the text goes as long without '>'.
bool RDF_MayHoldLongToken(const char* text, size_t length)
{
    const char* end = text + length;
    const char* from = text;
    while (static_cast<size_t>(end - from) >= RDF_MAX_TOKEN) {
        const char* close = RDF_FindEither(from, from + RDF_MAX_TOKEN, '>', '>');
        if (close == from + RDF_MAX_TOKEN)
            return true;
        from = close + 1;
    }
    return false;
}

void RDF_ParseFail(RDF_ParseContext* ctx, int error)
{
    if (!ctx->Error)
        ctx->Error = error;
    ctx->Stopped = true;
}
