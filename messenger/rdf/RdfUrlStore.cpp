// Stores over http:// URLs: each holds only its own assertions and reads
// the file of a container when first asked for its children.
#include "RdfParse.h"

namespace {

void FetchOnMiss(RDF_DataSource* ds, RDF_Resource r, RDF_Resource property, int)
{
    if (!r || r->Type != 0 || !startsWith(ds->Url, r->Id)
        || property != RDF_GetCoreProperty(RDF_CORE_PARENT) || !RDF_IsContainer(r))
        return;
    RDF_ParseContext* ctx = RDF_NewParseContext(ds, r->Id, r, RDF_READ_NORMAL);
    RDF_LoadFileInto(ctx);
    RDF_FreeParseContext(ctx);
}

} // namespace

RDF_DataSource* RDF_NewUrlStore(const char* url)
{
    RDF_DataSource* ds = RDF_NewStore(url);
    if (ds)
        ds->FetchOnMiss = FetchOnMiss;
    return ds;
}
