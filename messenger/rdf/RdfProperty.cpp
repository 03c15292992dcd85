// Properties by name, and walking a resource's children and arcs.
#include "rdflib.h"
#include "rdfstore.h"

#include "UrlId.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

namespace {

// The new value of a relative URL read from resource r, or "" to keep it.
std::string Absolute(RDF_Resource r, const char* value)
{
    const char* colon = strchr(value, ':');
    const char* query = strchr(value, '?');
    if ((colon && (!query || colon < query)) || !startsWith("http://", r->Id))
        return "";
    if (strncmp(value, "//", 2) == 0)
        return std::string("http:") + value;
    if (value[0] == '/') {
        char* site = Util_GetUrlSite(r->Id);
        std::string result = site && *site ? std::string(site) + value : "";
        free(site);
        return result;
    }
    std::string base = r->Id;
    size_t hostStart = base.find("://", base.find(':'));
    if (hostStart == std::string::npos)
        return "";
    size_t slash = base.rfind('/');
    if (slash != std::string::npos && slash > hostStart + 2)
        base.resize(slash);
    base.resize(std::min(base.find('?'), base.size()));
    base.resize(std::min(base.find('#'), base.size()));
    return base + '/' + value;
}

} // namespace

extern "C" {

RDF_Cursor RDF_GetChildren(RDF_Resource r)
{
    return r ? RDF_GetSources(RDFLib_GetDB(), r, RDF_GetCoreProperty(RDF_CORE_PARENT),
                              RDF_RESOURCE_TYPE, 1)
             : nullptr;
}

size_t RDF_CountChildren(RDF_Resource r)
{
    size_t count = 0;
    RDF_Cursor c = RDF_GetChildren(r);
    while (RDF_Next(c))
        ++count;
    RDF_DisposeCursor(c);
    return count;
}

RDF_Cursor RDF_GetArcLabels(RDF_Resource r)
{
    return r ? RDF_ArcLabelsOut(RDFLib_GetDB(), r) : nullptr;
}

RDF_Resource RDF_Next(RDF_Cursor c)
{
    return static_cast<RDF_Resource>(RDF_NextValue(c));
}

const char* RDF_GetResourceUrl(RDF_Resource r)
{
    return r ? r->Id : nullptr;
}

const char* RDF_GetProperty(RDF_Resource r, const char* name)
{
    if (!r || !name || !*name)
        return nullptr;
    RDF_Resource property = RDF_GetResource(RDFLib_GetDB(), name, 1);
    return static_cast<const char*>(
        RDF_PeekSlotValue(RDFLib_GetDB(), r, property, RDF_STRING_TYPE, 0, 1));
}

const char* RDF_GetPropertyText(RDF_Resource r, const char* name)
{
    const char* value = RDF_GetProperty(r, name);
    return value ? value : "";
}

const char* RDF_GetPropertyUrl(RDF_Resource r, const char* name)
{
    const char* value = RDF_GetProperty(r, name);
    if (!value || !*value)
        return value;
    std::string absolute = Absolute(r, value);
    if (absolute.empty())
        return value;
    RDF_SetProperty(r, name, absolute.c_str());
    return RDF_GetProperty(r, name);
}

int RDF_HasRdfUrl(RDF_Resource r)
{
    const char* url = RDF_GetPropertyUrl(r, "rdfurl");
    return url && *url ? 1 : 0;
}

int RDF_SetProperty(RDF_Resource r, const char* name, const char* text)
{
    if (!r || !name)
        return 0;
    if (!text)
        text = "";
    for (RDF_AssertionRec* as = RDF_AssertionAt(r->SubjectList); as; as = RDF_AssertionAt(as->Next)) {
        if (as->ValueType != RDF_STRING_TYPE || !RDF_ValueOf(as) || strcmp(RDF_PropertyOf(as)->Id, name) != 0)
            continue;
        return RDF_StoreReplaceText(as, text);
    }
    RDF_Resource property = RDF_GetResource(RDFLib_GetDB(), name, 1);
    return RDF_StoreAssert(RDF_GetRemoteStore(), r, property, const_cast<char*>(text),
                           RDF_STRING_TYPE, 1) ? 1 : 0;
}

int RDF_SetPropertyInt(RDF_Resource r, const char* name, int number)
{
    char text[16];
    snprintf(text, sizeof(text), "%d", number);
    return RDF_SetProperty(r, name, text);
}

} // extern "C"
