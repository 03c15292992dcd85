// Name/value tables for headers and module settings. Names are compared
// case-blind, as HTTP header names are.
#include "CoreInternal.h"

#include <cstring>

namespace {

std::pair<const char*, const char*>* Find(table* t, const char* key)
{
    for (auto& e : t->Entries)
        if (_stricmp(e.first, key) == 0)
            return &e;
    return nullptr;
}

} // namespace

table* ap_make_table(pool* p, int nelts)
{
    table* t = new table;
    t->Pool = p;
    if (nelts > 0)
        t->Entries.reserve(static_cast<size_t>(nelts));
    Pool_AddCleanup(p, [](void* data) { delete static_cast<table*>(data); }, t);
    return t;
}

const char* ap_table_get(const table* t, const char* key)
{
    if (!t || !key)
        return nullptr;
    for (const auto& e : t->Entries)
        if (_stricmp(e.first, key) == 0)
            return e.second;
    return nullptr;
}

void ap_table_set(table* t, const char* key, const char* value)
{
    const char* v = ap_pstrdup(t->Pool, value ? value : "");
    if (auto* e = Find(t, key)) {
        e->second = v;
        return;
    }
    t->Entries.push_back({ap_pstrdup(t->Pool, key), v});
}

void Table_Merge(table* t, const char* key, const char* value)
{
    if (auto* e = Find(t, key)) {
        e->second = ap_pstrcat(t->Pool, e->second, ", ", value, nullptr);
        return;
    }
    t->Entries.push_back({ap_pstrdup(t->Pool, key), ap_pstrdup(t->Pool, value)});
}

table* ap_overlay_tables(pool* p, const table* overlay, const table* base)
{
    table* t = ap_make_table(p, 0);
    if (base)
        for (const auto& e : base->Entries)
            ap_table_set(t, e.first, e.second);
    if (overlay)
        for (const auto& e : overlay->Entries)
            ap_table_set(t, e.first, e.second);
    return t;
}
