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

bool WriteAttribute(FILE* file, CStringPool* pool, const char* name, const char* value)
{
    const char* escaped = pool->Escape(value);
    return escaped && fprintf(file, " %s=\"%s\"", name, escaped) >= 0;
}

bool WriteAttributes(RDF_Resource r, FILE* file, unsigned flags, const char* type, CStringPool* pool)
{
    if (!flags) {
        for (RDF_AssertionRec* as = r->SubjectList; as; as = as->Next) {
            if (as->ValueType == RDF_STRING_TYPE && as->TruthValue && as->Store == RDF_GetRemoteStore()
                && !WriteAttribute(file, pool, as->Property->Id, static_cast<const char*>(as->Value)))
                return false;
        }
        return true;
    }
    for (const Attribute& attribute : kAttributes) {
        if (!(flags & attribute.Flag)
            || (attribute.Flag == RDF_WRITE_CONTAINER_NAME && !RDF_IsContainer(r)))
            continue;
        const char* value = attribute.Flag == RDF_WRITE_TYPE && type ? type
                                                                      : RDF_GetProperty(r, attribute.Name);
        if (!value || (attribute.SkipEmpty && !*value))
            continue;
        if (!WriteAttribute(file, pool, attribute.Name, value))
            return false;
    }
    return true;
}

// A container that is already being written (a loop in the document) is
// left out.
bool WriteItem(RDF_Resource r, FILE* file, unsigned flags, const char* type, size_t depth, CWalkPath* path)
{
    CStringPool pool;
    std::string indent(depth * 4, ' ');
    const char* pad = indent.c_str();
    if (!RDF_IsContainer(r)) {
        const char* newId = (flags & RDF_WRITE_NEWID) ? RDF_GetProperty(r, "NewID") : nullptr;
        const char* id = newId && *newId ? pool.Escape(newId) : pool.Escape(ShortId(r));
        if (!id)
            return false;
        int written = newId && *newId ? fprintf(file, "%s<child href=\"pmtp:///%s\"", pad, id)
                                      : fprintf(file, "%s<child href=\"%s\"", pad, id);
        return written >= 0 && WriteAttributes(r, file, flags, type, &pool) && fputs(" />\n", file) >= 0;
    }
    if (!path->Enter(r))
        return true;
    const char* id = pool.Escape(ShortId(r));
    bool ok = id && (depth == 0 || fprintf(file, "%s<child>\n", pad) >= 0)
        && fprintf(file, "%s<Topic id=\"%s\"", pad, id) >= 0 && WriteAttributes(r, file, flags, type, &pool)
        && fputs(">\n", file) >= 0;
    RDF_Cursor c = ok ? RDF_GetChildren(r) : nullptr;
    while (RDF_Resource child = RDF_Next(c)) {
        if (!WriteItem(child, file, flags, type, depth + 1, path)) {
            ok = false;
            break;
        }
    }
    RDF_DisposeCursor(c);
    path->Leave();
    return ok && fprintf(file, "%s</Topic>\n", pad) >= 0
        && (depth == 0 || fprintf(file, "%s</child>\n", pad) >= 0);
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
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '\r':
        case '\n':
            out += ' ';
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += *p;
        }
    }
    return RDF_CopyString(out.c_str());
}

int RDF_WriteListHeader(FILE* file)
{
    return file && fputs("<RDF:RDF>\n<Topic id=\"ResultList\" >\n", file) >= 0 ? 1 : 0;
}

int RDF_WriteListItem(RDF_Resource r, FILE* file, unsigned flags, const char* type)
{
    CWalkPath path;
    return r && file && WriteItem(r, file, flags, type, 1, &path) ? 1 : 0;
}

int RDF_WriteListFooter(FILE* file)
{
    return file && fputs("\n</Topic>\n</RDF:RDF>\n", file) >= 0 ? 1 : 0;
}

} // extern "C"
