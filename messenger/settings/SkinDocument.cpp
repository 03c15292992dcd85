// The reader has no hook for refusing single assertions, so the document
// is read into a private store first and only the skin's own assertions are
// copied into the shared one.
#include "SkinDocument.h"

#include "SkinIdFilter.h"

#include "RdfParse.h"
#include "rdflib.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

const char kScratchUrl[] = "skin:document";

bool IsOwn(RDF_Resource r, const std::string& base)
{
    return Skin_IsOwnResourceId(RDF_GetResourceId(r), base.c_str()) != 0;
}

bool IsOwnAssertion(RDF_Resource subject, const RDF_AssertionRec* as, const std::string& base)
{
    if (!IsOwn(subject, base))
        return false;
    return as->ValueType != RDF_RESOURCE_TYPE || IsOwn(static_cast<RDF_Resource>(RDF_ValueOf(as)), base);
}

struct CopyPass {
    RDF_DataSource* Scratch;
    RDF_DataSource* Target;
    const std::string* Base;
    int Copied;
};

void Copy(CopyPass* pass, RDF_Resource subject, const RDF_AssertionRec* as)
{
    if (!RDF_InStore(as, pass->Scratch) || !IsOwnAssertion(subject, as, *pass->Base))
        return;
    RDF_StoreAssert(pass->Target, subject, RDF_PropertyOf(as), RDF_ValueOf(as), as->ValueType, as->TruthValue);
    ++pass->Copied;
}

// Children are listed in the order of their container's value list, so
// resource values are copied value by value in that order.
void CopyResourceValues(RDF_Resource r, void* arg)
{
    for (const RDF_AssertionRec* as = RDF_AssertionAt(r->ValueList); as; as = RDF_AssertionAt(as->NextInValue))
        Copy(static_cast<CopyPass*>(arg), as->Subject, as);
}

void CopyTextValues(RDF_Resource r, void* arg)
{
    for (const RDF_AssertionRec* as = RDF_AssertionAt(r->SubjectList); as; as = RDF_AssertionAt(as->Next))
        if (as->ValueType == RDF_STRING_TYPE)
            Copy(static_cast<CopyPass*>(arg), r, as);
}

typedef std::unordered_map<RDF_Resource, uint8_t> FlagSnapshot;

void TakeFlags(RDF_Resource r, void* arg)
{
    (*static_cast<FlagSnapshot*>(arg))[r] = r->Flags;
}

struct Cleanup {
    const FlagSnapshot* Before;
    const std::string* Base;
    std::vector<RDF_Resource> Created;
};

// Reading named foreign resources: those it made are let go, and those that
// existed get back the container mark the reader may have set.
void UndoForeign(RDF_Resource r, void* arg)
{
    Cleanup* cleanup = static_cast<Cleanup*>(arg);
    if (IsOwn(r, *cleanup->Base))
        return;
    auto old = cleanup->Before->find(r);
    if (old == cleanup->Before->end())
        cleanup->Created.push_back(r);
    else
        r->Flags = old->second;
}

} // namespace

int Skin_LoadDocumentText(const char* text, size_t length, const char* baseUrl)
{
    if (!text || !baseUrl || !*baseUrl || !RDFLib_GetDB())
        return -1;
    RDF_DataSource* target = RDF_GetRemoteStore();
    RDF_DataSource* scratch = RDF_NewStore(kScratchUrl);
    if (!target || !scratch) {
        if (scratch)
            scratch->Destroy(scratch);
        return -1;
    }
    FlagSnapshot before;
    RDF_ForEachResource(TakeFlags, &before);

    const std::string rootId = std::string(baseUrl) + '#' + RDF_ROOT_NAME;
    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), rootId.c_str(), 1);
    RDF_ParseContext* ctx = root ? RDF_NewParseContext(scratch, baseUrl, root, RDF_READ_NORMAL) : nullptr;
    int copied = -1;
    if (ctx) {
        const std::string base = ctx->BaseUrl;
        const ptrdiff_t read = RDF_ParseXml(ctx, text, static_cast<ptrdiff_t>(length));
        RDF_FreeParseContext(ctx);
        if (read >= 0) {
            CopyPass pass = {scratch, target, &base, 0};
            RDF_ForEachResource(CopyResourceValues, &pass);
            RDF_ForEachResource(CopyTextValues, &pass);
            copied = pass.Copied;
        }
        scratch->Destroy(scratch);
        scratch = nullptr;
        Cleanup cleanup = {&before, &base, {}};
        RDF_ForEachResource(UndoForeign, &cleanup);
        for (RDF_Resource r : cleanup.Created)
            RDF_ReleaseResource(RDFLib_GetDB(), r);
    }
    if (scratch)
        scratch->Destroy(scratch);
    return copied;
}

int Skin_LoadDocument(const char* path, const char* baseUrl)
{
    std::string content;
    if (!path || !RDF_ReadFile(path, &content))
        return -1;
    return Skin_LoadDocumentText(content.data(), content.size(), baseUrl);
}
