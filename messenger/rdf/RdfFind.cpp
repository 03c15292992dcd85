// RDF_Find: every resource whose property (or id) matches a value.
#include "rdfstore.h"

#include <string.h>

#include <vector>

namespace {

enum class Op { Substring, Equals, NotEquals, StartsWith, EndsWith, None };

Op OperatorOf(RDF_Resource match)
{
    if (!match || match == RDF_GetCoreProperty(RDF_CORE_SUBSTRING))
        return Op::Substring;
    if (match == RDF_GetCoreProperty(RDF_CORE_STRINGEQUALS))
        return Op::Equals;
    if (match == RDF_GetCoreProperty(RDF_CORE_STRINGNOTEQUALS))
        return Op::NotEquals;
    if (match == RDF_GetCoreProperty(RDF_CORE_STRINGSTARTSWITH))
        return Op::StartsWith;
    if (match == RDF_GetCoreProperty(RDF_CORE_STRINGENDSWITH))
        return Op::EndsWith;
    return Op::None;
}

bool TextMatches(Op op, const char* target, const char* value)
{
    switch (op) {
    case Op::Substring:
        return RDF_Substring(target, value) != 0;
    case Op::Equals:
        return RDF_CaseCompare(target, value) == 0;
    case Op::NotEquals:
        return RDF_CaseCompare(target, value) != 0;
    case Op::StartsWith:
        return startsWith(value, target) != 0;
    case Op::EndsWith:
        return RDF_EndsWith(value, target) != 0;
    case Op::None:
        break;
    }
    return false;
}

bool Selected(RDF_DB db, RDF_Resource r, RDF_Resource property, Op op, void* value, int type)
{
    if (!property && type == RDF_STRING_TYPE)
        return TextMatches(op, r->Id, static_cast<const char*>(value));
    RDF_Cursor c = RDF_GetTargets(db, r, property, type, 1);
    bool found = false;
    while (void* target = RDF_NextValue(c)) {
        found = type == RDF_STRING_TYPE
            ? TextMatches(op, static_cast<const char*>(target), static_cast<const char*>(value))
            : target == value;
        if (found)
            break;
    }
    RDF_DisposeCursor(c);
    return found;
}

void Collect(RDF_Resource r, void* all)
{
    static_cast<std::vector<RDF_Resource>*>(all)->push_back(r);
}

} // namespace

extern "C" RDF_Cursor RDF_Find(RDF_Resource property, RDF_Resource match, void* value, int type)
{
    RDF_DB db = RDF_NewestDB();
    if (!db || (type == RDF_STRING_TYPE && !value))
        return nullptr;
    // Taken first: walking targets may fetch and so add resources.
    std::vector<RDF_Resource> all;
    RDF_ForEachResource(Collect, &all);
    Op op = OperatorOf(match);
    std::vector<RDF_Resource> found;
    for (RDF_Resource r : all)
        if (Selected(db, r, property, op, value, type))
            found.push_back(r);

    RDF_Cursor c = static_cast<RDF_Cursor>(RDF_Alloc(sizeof(RDF_ValueCursor)));
    if (!c)
        return nullptr;
    c->FindResults = static_cast<RDF_Resource*>(RDF_Alloc(found.size() * sizeof(RDF_Resource)));
    if (!c->FindResults) {
        RDF_Free(c);
        return nullptr;
    }
    if (!found.empty())
        memcpy(c->FindResults, found.data(), found.size() * sizeof(RDF_Resource));
    c->FindResultsSize = found.size() * sizeof(RDF_Resource);
    c->Db = db;
    c->Property = property;
    c->ValueType = static_cast<uint16_t>(type);
    c->TruthValue = 1;
    c->SourceIndex = 0;
    c->Kind = RDF_CURSOR_FIND;
    return c;
}
