// The "ResultList" document: the form of every saved list, message file
// and locally made message.
#include "rdflib.h"
#include "RdfWalk.h"
#include "rdfstore.h"

#include "PointerArray.h"

#include <string.h>

#include <string>

namespace {

struct Attribute {
    unsigned Flag;
    const char* Name;
    bool SkipEmpty;
};

// In the order they are written.
const Attribute kAttributes[] = {
    {RDF_WRITE_NAME, "name", false},
    {RDF_WRITE_CONTAINER_NAME, "name", false},
    {RDF_WRITE_NICKNAME, "NickName", false},
    {RDF_WRITE_OPTION, "Option", false},
    {RDF_WRITE_OPTION, "AllowRange", false},
    {RDF_WRITE_TYPE, "type", false},
    {RDF_WRITE_DESC, "desc", false},
    {RDF_WRITE_CMDID, "CmdID", false},
    {RDF_WRITE_USERDEFINED, "UserDefined", true},
    {RDF_WRITE_USERDEFNAME, "UserDefName", true},
};

const char* ShortId(RDF_Resource r)
{
    const char* hash = strchr(r->Id, '#');
    return hash ? hash + 1 : r->Id;
}

// Line breaks become blanks, so that an item stays on its line.
void AppendEscaped(std::string* out, const char* text)
{
    const char* run = text;
    const char* p = text;
    for (; *p; ++p) {
        const char* replacement;
        switch (*p) {
        case '\r':
        case '\n':
            replacement = " ";
            break;
        case '&':
            replacement = "&amp;";
            break;
        case '"':
            replacement = "&quot;";
            break;
        case '<':
            replacement = "&lt;";
            break;
        case '>':
            replacement = "&gt;";
            break;
        default:
            continue;
        }
        out->append(run, static_cast<size_t>(p - run)).append(replacement);
        run = p + 1;
    }
    out->append(run, static_cast<size_t>(p - run));
}

void AppendAttribute(std::string* out, const char* name, const char* value)
{
    out->append(" ").append(name).append("=\"");
    AppendEscaped(out, value);
    out->append("\"");
}

void AppendAttributes(RDF_Resource r, std::string* out, unsigned flags, const char* type)
{
    if (!flags) {
        for (RDF_AssertionRec* as = RDF_AssertionAt(r->SubjectList); as; as = RDF_AssertionAt(as->Next)) {
            if (as->ValueType == RDF_STRING_TYPE && as->TruthValue && RDF_InStore(as, RDF_GetRemoteStore()))
                AppendAttribute(out, RDF_PropertyOf(as)->Id, static_cast<const char*>(RDF_ValueOf(as)));
        }
        return;
    }
    for (const Attribute& attribute : kAttributes) {
        if (!(flags & attribute.Flag)
            || (attribute.Flag == RDF_WRITE_CONTAINER_NAME && !RDF_IsContainer(r)))
            continue;
        const char* value = attribute.Flag == RDF_WRITE_TYPE && type ? type
                                                                      : RDF_GetProperty(r, attribute.Name);
        if (!value || (attribute.SkipEmpty && !*value))
            continue;
        AppendAttribute(out, attribute.Name, value);
    }
}

// An item is put together in memory and written with one call: under Wine
// every stdio call takes the file's lock and fprintf parses its format, a
// few microseconds for each of a record's dozen attributes. A container
// that is already being written (a loop in the document) is left out.
void AppendItem(RDF_Resource r, std::string* out, unsigned flags, const char* type, size_t depth, CWalkPath* path)
{
    const std::string indent(depth * 4, ' ');
    if (!RDF_IsContainer(r)) {
        const char* newId = (flags & RDF_WRITE_NEWID) ? RDF_GetProperty(r, "NewID") : nullptr;
        out->append(indent).append("<child href=\"");
        if (newId && *newId)
            AppendEscaped(&out->append("pmtp:///"), newId);
        else
            AppendEscaped(out, ShortId(r));
        out->append("\"");
        AppendAttributes(r, out, flags, type);
        out->append(" />\n");
        return;
    }
    if (!path->Enter(r))
        return;
    if (depth > 0)
        out->append(indent).append("<child>\n");
    AppendEscaped(&out->append(indent).append("<Topic id=\""), ShortId(r));
    out->append("\"");
    AppendAttributes(r, out, flags, type);
    out->append(">\n");
    RDF_Cursor c = RDF_GetChildren(r);
    while (RDF_Resource child = RDF_Next(c))
        AppendItem(child, out, flags, type, depth + 1, path);
    RDF_DisposeCursor(c);
    path->Leave();
    out->append(indent).append("</Topic>\n");
    if (depth > 0)
        out->append(indent).append("</child>\n");
}

} // namespace

CStringPool::CStringPool()
    : m_List(Util_ListNew())
{
}

CStringPool::~CStringPool()
{
    if (!m_List)
        return;
    for (PointerListNode* node = m_List->Next; node && node != m_List; node = node->Next)
        RDF_Free(node->Data);
    Util_ListFree(m_List);
}

const char* CStringPool::Escape(const char* text)
{
    char* copy = RDF_EscapeXml(text ? text : "");
    if (!copy || !m_List || !Util_ListAddHead(m_List, copy)) {
        RDF_Free(copy);
        return nullptr;
    }
    return copy;
}

extern "C" {

char* RDF_EscapeXml(const char* text)
{
    if (!text)
        return nullptr;
    std::string out;
    out.reserve(strlen(text));
    AppendEscaped(&out, text);
    return RDF_CopyString(out.c_str());
}

int RDF_WriteListHeader(FILE* file)
{
    return file && fputs("<RDF:RDF>\n<Topic id=\"ResultList\" >\n", file) >= 0 ? 1 : 0;
}

int RDF_WriteListItem(RDF_Resource r, FILE* file, unsigned flags, const char* type)
{
    if (!r || !file)
        return 0;
    CWalkPath path;
    std::string text;
    AppendItem(r, &text, flags, type, 1, &path);
    return fwrite(text.data(), 1, text.size(), file) == text.size() ? 1 : 0;
}

int RDF_WriteListFooter(FILE* file)
{
    return file && fputs("\n</Topic>\n</RDF:RDF>\n", file) >= 0 ? 1 : 0;
}

} // extern "C"
