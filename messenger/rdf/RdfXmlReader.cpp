// The RDF/XML reader: a forgiving tag scanner that alternates between node
// elements (resources) and property elements (arcs).
#include "RdfParse.h"

#include <string.h>

namespace {

enum { STATE_NODES = 21, STATE_PROPERTIES = 22 };
const size_t kMaxPairs = 64;
// Reading ends when the stack gets this deep.
const size_t kMaxDepth = 15;

// A tag split into its name and decoded attribute values.
struct Tag {
    std::string Name;
    bool Empty = false;
    std::vector<std::string> Texts;
    // Name and value pointers into Texts, ended by a null name, as
    // getAttributeValue takes them.
    std::vector<const char*> Pairs;

    const char* Get(const char* name) const { return getAttributeValue(Pairs.data(), name); }
    size_t Count() const { return Texts.size() / 2; }
    const char* NameAt(size_t i) const { return Texts[2 * i].c_str(); }
    const char* ValueAt(size_t i) const { return Texts[2 * i + 1].c_str(); }
};

// Values are decoded only for a reading that uses them; a check compares
// them as written.
void SplitTag(const std::string& token, bool decode, Tag* tag)
{
    size_t end = token.size() - 1; // the final '>'
    tag->Empty = end >= 1 && token[end - 1] == '/';
    if (tag->Empty)
        --end;
    size_t p = 1;
    while (p < token.size() && RDF_IsBlank(token[p]))
        ++p;
    size_t nameStart = p;
    while (p < token.size() && !RDF_IsBlank(token[p]))
        ++p;
    tag->Name = token.substr(nameStart, (p < token.size() ? p : token.size() - 1) - nameStart);

    while (p < end && tag->Count() < kMaxPairs) {
        while (p < end && RDF_IsBlank(token[p]))
            ++p;
        size_t start = p;
        while (p < end && !RDF_IsBlank(token[p]) && token[p] != '=')
            ++p;
        if (p == start)
            break;
        std::string name = token.substr(start, p - start);
        while (p < end && RDF_IsBlank(token[p]))
            ++p;
        if (p >= end || token[p] != '=')
            continue;
        size_t open = token.find('"', p + 1);
        if (open == std::string::npos || open >= end)
            break;
        size_t close = token.find('"', open + 1);
        if (close == std::string::npos || close > end)
            close = end;
        tag->Texts.push_back(name);
        std::string value = token.substr(open + 1, close - open - 1);
        tag->Texts.push_back(decode ? RDF_DecodeText(value.c_str()) : value);
        p = close + 1;
    }
    for (const std::string& text : tag->Texts)
        tag->Pairs.push_back(text.c_str());
    tag->Pairs.push_back(nullptr);
}

const char* NamingAttribute(const Tag& tag)
{
    for (const char* name : {"rdf:href", "RDF:href", "href", "id"})
        if (const char* value = tag.Get(name))
            return value;
    return nullptr;
}

bool IsReserved(const char* name)
{
    for (const char* reserved : {"href", "rdf:href", "RDF:href", "tv", "id"})
        if (strcmp(name, reserved) == 0)
            return true;
    return false;
}

void AssertLiterals(RDF_ParseContext* ctx, RDF_Resource r, const Tag& tag)
{
    const char* truth = tag.Get("tv");
    for (size_t i = 0; i < tag.Count(); ++i) {
        if (IsReserved(tag.NameAt(i)))
            continue;
        RDF_ReaderAssert(ctx, r, RDF_MapName(ctx, tag.NameAt(i)),
                         const_cast<char*>(tag.ValueAt(i)), RDF_STRING_TYPE, truth);
    }
}

// A peer body holds one result list of flat child elements that name
// nothing outside the base URL and carry no truth values.
bool RestrictedAllows(const RDF_ParseContext* ctx, const Tag& tag)
{
    if (ctx->State == STATE_NODES) {
        return !ctx->WrapperOpen && ctx->StackTop == 1 && tag.Name == "Topic" && !tag.Empty
            && tag.Count() == 1 && strcmp(tag.NameAt(0), "id") == 0
            && strcmp(tag.ValueAt(0), "ResultList") == 0;
    }
    if (ctx->StackTop != 2 || tag.Name != "child" || !tag.Empty || tag.Get("tv")
        || tag.Get("id") || tag.Get("rdf:href") || tag.Get("RDF:href"))
        return false;
    return !(tag.Count() && strcmp(tag.NameAt(0), "instanceOf") == 0);
}

void NodeElement(RDF_ParseContext* ctx, const Tag& tag)
{
    const char* id = NamingAttribute(tag);
    RDF_Resource r = RDF_MapName(ctx, id ? RDF_AbsoluteId(ctx, id).c_str() : nullptr);
    const char* truth = tag.Get("tv");
    AssertLiterals(ctx, r, tag);
    if (tag.Name != "RDF:Description") {
        if (tag.Name == "Container" || tag.Name == "Topic" || tag.Name == "RelatedLinks")
            RDF_SetContainer(r, 1);
        else
            RDF_ReaderAssert(ctx, r, RDF_GetCoreProperty(RDF_CORE_INSTANCEOF),
                             RDF_MapName(ctx, tag.Name.c_str()), RDF_RESOURCE_TYPE, truth);
    }
    if (ctx->StackTop > 1)
        RDF_ReaderAssert(ctx, ctx->Stack[ctx->StackTop - 1], ctx->Stack[ctx->StackTop], r,
                         RDF_RESOURCE_TYPE, truth);
    if (!tag.Empty) {
        RDF_PushResource(ctx, r);
        ctx->State = STATE_PROPERTIES;
    }
}

void PropertyElement(RDF_ParseContext* ctx, const Tag& tag)
{
    RDF_Resource subject = RDF_StackTopResource(ctx);
    const char* truth = tag.Get("tv");
    const char* id = NamingAttribute(tag);
    std::string madeUp;
    if (tag.Name == "child" && !id && tag.Count()) {
        if (startsWith("Separator", tag.ValueAt(0)) && strcmp(tag.NameAt(0), "instanceOf") == 0) {
            if (!(ctx->Mode & RDF_READ_CHECK_ONLY))
                RDF_ReaderAssert(ctx, subject, RDF_GetCoreProperty(RDF_CORE_CHILD),
                                 RDF_MakeSeparator(), RDF_RESOURCE_TYPE, nullptr);
        } else if (!(ctx->Mode & RDF_READ_CHECK_ONLY)) {
            madeUp = RDF_GetResourceId(RDF_GetResource(nullptr, nullptr, 1));
            id = madeUp.c_str();
        }
    }
    if (id) {
        RDF_Resource property = RDF_MapName(ctx, tag.Name.c_str());
        RDF_Resource value = RDF_MapName(ctx, RDF_AbsoluteId(ctx, id).c_str());
        AssertLiterals(ctx, value, tag);
        RDF_ReaderAssert(ctx, subject, property, value, RDF_RESOURCE_TYPE, truth);
    }
    if (!tag.Empty) {
        RDF_PushResource(ctx, RDF_MapName(ctx, tag.Name.c_str()));
        ctx->State = STATE_NODES;
    }
}

void Namespace(RDF_ParseContext* ctx, const Tag& tag)
{
    const char* prefix = tag.Get("prefix");
    const char* ns = tag.Get("ns");
    if (tag.Name != "?xml:namespace" || !prefix || !ns)
        return;
    std::string url = ns;
    if (url.empty() || url.back() != '/')
        url += '/';
    ctx->Namespaces.emplace_back(prefix, url);
}

void TextRun(RDF_ParseContext* ctx, const std::string& token)
{
    if (ctx->Mode & RDF_READ_RESTRICTED) {
        RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
        return;
    }
    if (ctx->State != STATE_NODES || ctx->StackTop <= 1)
        return;
    std::string value = RDF_DecodeText(token.c_str());
    RDF_ReaderAssert(ctx, ctx->Stack[ctx->StackTop - 1], ctx->Stack[ctx->StackTop],
                     &value[0], RDF_STRING_TYPE, nullptr);
}

// A peer body may close the result list, then the root, and nothing else.
void RestrictedEndTag(RDF_ParseContext* ctx, const std::string& token)
{
    if (ctx->State != 0 && ctx->StackTop == 2 && !ctx->WrapperClosed)
        ctx->WrapperClosed = true;
    else if (ctx->State != 0 && startsWith("</RDF:RDF>", token.c_str()))
        ctx->RootClosed = true;
    else
        RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
}

void EndTag(RDF_ParseContext* ctx, const std::string& token)
{
    if (ctx->Mode & RDF_READ_RESTRICTED) {
        RestrictedEndTag(ctx, token);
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

void HandleTag(RDF_ParseContext* ctx, const std::string& token)
{
    bool restricted = (ctx->Mode & RDF_READ_RESTRICTED) != 0;
    if (startsWith("<!--", token.c_str()))
        return;
    if (startsWith("</", token.c_str())) {
        EndTag(ctx, token);
        return;
    }
    if (restricted && ctx->WrapperClosed) {
        RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
        return;
    }
    Tag tag;
    SplitTag(token, !(ctx->Mode & RDF_READ_CHECK_ONLY), &tag);
    if (token.size() > 1 && token[1] == '?') {
        if (restricted)
            RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
        else
            Namespace(ctx, tag);
        return;
    }
    if (ctx->State == 0) {
        if (startsWith("<RDF", token.c_str()) || startsWith("<XML", token.c_str())) {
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
    if (startsWith("<RelatedLinks", token.c_str())) {
        RDF_PushResource(ctx, ctx->TopResource);
        ctx->State = STATE_PROPERTIES;
        return;
    }
    if (ctx->State == STATE_NODES) {
        NodeElement(ctx, tag);
        ctx->WrapperOpen = ctx->WrapperOpen || restricted;
    } else if (ctx->State == STATE_PROPERTIES && tag.Name != "RDF:Description") {
        PropertyElement(ctx, tag);
    }
}

void HandleToken(RDF_ParseContext* ctx, const std::string& token)
{
    if (ctx->Mode & RDF_READ_RESTRICTED) {
        // A peer body is read to its end: whatever follows the root is refused.
        if (ctx->RootClosed)
            RDF_ParseFail(ctx, RDF_PARSE_REFUSED);
        else if (token[0] != '<')
            TextRun(ctx, token);
        else
            HandleTag(ctx, token);
        return;
    }
    if (token[0] != '<') {
        TextRun(ctx, token);
        return;
    }
    HandleTag(ctx, token);
    if (startsWith("</RDF:RDF>", token.c_str()) || ctx->StackTop >= kMaxDepth)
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
