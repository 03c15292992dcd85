// Pages that are not RDF/XML are read as lists of links: every link becomes
// a resource under the reply root or under a folder made from a heading.
#include "RdfParse.h"

#include <stdio.h>
#include <string.h>

namespace {

enum { STATE_NONE = 0, STATE_TITLE = 1, STATE_HEADING = 5, STATE_LINK = 7 };

// Link ids never repeat within a run.
size_t g_LinkCount;

bool IsLineBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

bool Starts(const std::string& token, const char* prefix)
{
    return startsWith(prefix, token.c_str()) != 0;
}

// The value of an attribute: in double quotes, or up to the next blank,
// double quote or '>'. Case-blind name search; false when absent.
bool FindAttribute(const char* tag, const char* name, std::string* value)
{
    size_t nameLength = strlen(name);
    for (const char* p = tag; *p; ++p) {
        if (!startsWith(name, p))
            continue;
        const char* start = p + nameLength;
        const char* end;
        if (*start == '"') {
            ++start;
            end = strchr(start, '"');
            if (!end)
                end = start + strlen(start);
        } else {
            end = start;
            while (*end && *end != ' ' && *end != '"' && *end != '>')
                ++end;
        }
        value->assign(start, end);
        return true;
    }
    return false;
}

void LinkUnderStackTop(RDF_ParseContext* ctx, RDF_Resource r)
{
    RDF_ReaderAssert(ctx, r, RDF_GetCoreProperty(RDF_CORE_PARENT), RDF_StackTopResource(ctx),
                     RDF_RESOURCE_TYPE, nullptr);
}

void SetString(RDF_ParseContext* ctx, RDF_Resource r, RDF_CoreIndex property, const std::string& text)
{
    RDF_ReaderAssert(ctx, r, RDF_GetCoreProperty(property), const_cast<char*>(text.c_str()),
                     RDF_STRING_TYPE, nullptr);
}

void ReadLink(RDF_ParseContext* ctx, const char* tag)
{
    std::string href;
    std::string alt;
    if (!FindAttribute(tag, "HREF=", &href) || (ctx->Mode & RDF_READ_CHECK_ONLY))
        return;
    bool hasAlt = FindAttribute(tag, "alt=", &alt);
    char number[32];
    snprintf(number, sizeof(number), "#%zu", g_LinkCount++);
    RDF_Resource link = RDF_GetResource(nullptr, (ctx->BaseUrl + number).c_str(), 1);
    SetString(ctx, link, RDF_CORE_URL, href);
    SetString(ctx, link, RDF_CORE_NAME, href);
    if (hasAlt)
        SetString(ctx, link, RDF_CORE_NAME, alt);
    LinkUnderStackTop(ctx, link);
    ctx->Current = link;
}

// Text between quotes of a heading tag, else the whole tag.
std::string FolderText(const std::string& tag)
{
    size_t first = tag.find('"');
    size_t last = tag.rfind('"');
    if (first == std::string::npos || first == last)
        return tag;
    return tag.substr(first + 1, last - first - 1);
}

const char* FindEither(const std::string& token, const char* upper, const char* lower)
{
    const char* found = strstr(token.c_str(), upper);
    return found ? found : strstr(token.c_str(), lower);
}

void HandleTag(RDF_ParseContext* ctx, const std::string& token)
{
    const char* link;
    if (Starts(token, "<A ")) {
        ReadLink(ctx, token.c_str());
        ctx->State = STATE_LINK;
    } else if (Starts(token, "</A>")) {
        ctx->State = STATE_NONE;
    } else if (Starts(token, "<AREA ")) {
        ReadLink(ctx, token.c_str());
        ctx->State = STATE_NONE;
    } else if (Starts(token, "<H3")) {
        ctx->PendingFolder = FolderText(token);
        ctx->HasPendingFolder = true;
        ctx->State = STATE_HEADING;
    } else if (Starts(token, "<TITLE>")) {
        ctx->State = STATE_TITLE;
    } else if (Starts(token, "<DD>")) {
    } else if (Starts(token, "<DL>")) {
        RDF_PushResource(ctx, ctx->Current);
    } else if (Starts(token, "</DL>")) {
        RDF_PopResource(ctx);
    } else if (Starts(token, "<HR>")) {
        if (!(ctx->Mode & RDF_READ_CHECK_ONLY))
            LinkUnderStackTop(ctx, RDF_MakeSeparator());
        ctx->State = STATE_NONE;
    } else if (Starts(token, "<img")) {
        std::string alt;
        if (ctx->State == STATE_LINK && FindAttribute(token.c_str(), "alt=", &alt)
            && !(ctx->Mode & RDF_READ_CHECK_ONLY))
            SetString(ctx, ctx->Current, RDF_CORE_NAME, alt);
    } else if ((link = FindEither(token, "<A ", "<a ")) != nullptr) {
        ReadLink(ctx, link);
        ctx->State = STATE_LINK;
    } else if ((link = FindEither(token, "<AREA ", "<area ")) != nullptr) {
        ReadLink(ctx, link);
        ctx->State = STATE_NONE;
    } else if (ctx->State != STATE_LINK) {
        ctx->State = STATE_NONE;
    }
}

void HandleText(RDF_ParseContext* ctx, const std::string& text)
{
    if (ctx->Mode & RDF_READ_CHECK_ONLY)
        return;
    bool named = ctx->State == STATE_TITLE || ctx->State == STATE_HEADING || ctx->State == STATE_LINK;
    if (named && ctx->HasPendingFolder) {
        RDF_Resource folder =
            RDF_GetResource(nullptr, (ctx->PendingFolder + text + ".rdf").c_str(), 1);
        RDF_SetContainer(folder, 1);
        LinkUnderStackTop(ctx, folder);
        ctx->HasPendingFolder = false;
        ctx->PendingFolder.clear();
        ctx->Current = folder;
        if (ctx->State != STATE_TITLE)
            SetString(ctx, folder, RDF_CORE_NAME, RDF_DecodeEntities(text.c_str()));
    } else if (ctx->State == STATE_HEADING || ctx->State == STATE_LINK) {
        SetString(ctx, ctx->Current, RDF_CORE_NAME, RDF_DecodeEntities(text.c_str()));
    }
}

// Link pages are small: their tokens are simply copied.
void HandleToken(RDF_ParseContext* ctx, const char* text, size_t length)
{
    const std::string token(text, length);
    bool blank = true;
    for (char c : token)
        blank = blank && IsLineBlank(c);
    if (blank)
        return;
    if (token[0] == '<' && token.back() == '>')
        HandleTag(ctx, token);
    else
        HandleText(ctx, token);
}

} // namespace

ptrdiff_t RDF_ParseLinks(RDF_ParseContext* ctx, const char* text, ptrdiff_t length)
{
    return RDF_ScanTokens(ctx, text, length, false, HandleToken);
}
