// The principal store of the exported interface. Its database and the four
// vocabulary entries it works with (principal class, principal kind, use
// target, use privilege) are never made in this program, so every call that
// would read or change it answers with its failure value.
#include "rdfjsec.h"
#include "rdfstore.h"

#include <string.h>

#include <string>

namespace {

const char kPrincipalPrefix[] = "jsecprin:";
const short kFailed = 1;

} // namespace

extern "C" {

short RDFJSec_InitPrivilegeDB(void)
{
    return 0;
}

short RDFJSec_SavePrivilegeDB(void)
{
    return 0;
}

short RDFJSec_ClosePrivilegeDB(void)
{
    return 0;
}

char* RDFJSec_GetPrincipalURLString(const char* name)
{
    return name ? RDF_CopyString((std::string(kPrincipalPrefix) + name).c_str()) : nullptr;
}

char* RDFJSec_PrincipalID(RDF_Resource principal)
{
    const char* colon = principal ? strchr(principal->Id, ':') : nullptr;
    return principal ? RDF_CopyString(colon ? colon + 1 : "") : nullptr;
}

const char* RDFJSec_PrincipalUseID(RDF_Resource use)
{
    return use ? use->Id : nullptr;
}

RDF_Resource RDFJSec_NewPrincipal(const char*)
{
    return nullptr;
}

short RDFJSec_AddPrincipal(RDF_Resource)
{
    return kFailed;
}

short RDFJSec_DeletePrincipal(RDF_Resource)
{
    return kFailed;
}

RDF_Cursor RDFJSec_ListAllPrincipals(void)
{
    return nullptr;
}

RDF_Resource RDFJSec_NextPrincipal(RDF_Cursor c)
{
    return static_cast<RDF_Resource>(RDF_NextValue(c));
}

short RDFJSec_ReleaseCursor(RDF_Cursor c)
{
    RDF_DisposeCursor(c);
    return 0;
}

short RDFJSec_SetPrincipalAttribute(RDF_Resource, const char*, void*)
{
    return kFailed;
}

void* RDFJSec_AttributeOfPrincipal(RDF_Resource, const char*)
{
    return nullptr;
}

RDF_Cursor RDFJSec_ListAllPrincipalUses(RDF_Resource)
{
    return nullptr;
}

RDF_Resource RDFJSec_NextPrincipalUse(RDF_Cursor c)
{
    return static_cast<RDF_Resource>(RDF_NextValue(c));
}

RDF_Resource RDFJSec_NewPrincipalUse(RDF_Resource, RDF_Resource, const char*)
{
    return nullptr;
}

short RDFJSec_AddPrincipalUse(RDF_Resource, RDF_Resource)
{
    return kFailed;
}

short RDFJSec_DeletePrincipalUse(RDF_Resource, RDF_Resource)
{
    return kFailed;
}

short RDFJSec_AddPrincipalUsePrivilege(RDF_Resource, const char*)
{
    return kFailed;
}

short RDFJSec_DeletePrincipalUsePrivilege(RDF_Resource, const char*)
{
    return kFailed;
}

const char* RDFJSec_PrivilegeOfPrincipalUse(RDF_Resource)
{
    return nullptr;
}

short RDFJSec_AddTargetToPrincipalUse(RDF_Resource, RDF_Resource)
{
    return kFailed;
}

short RDFJSec_DeleteTargetToPrincipalUse(RDF_Resource, RDF_Resource)
{
    return kFailed;
}

RDF_Resource RDFJSec_TargetOfPrincipalUse(RDF_Resource)
{
    return nullptr;
}

RDF_Resource RDFJSec_NewTarget(const char*, RDF_Resource)
{
    return nullptr;
}

const char* RDFJSec_GetTargetName(RDF_Resource)
{
    return nullptr;
}

short RDFJSec_SetTargetAttribute(RDF_Resource, const char*, void*)
{
    return kFailed;
}

void* RDFJSec_AttributeOfTarget(RDF_Resource, const char*)
{
    return nullptr;
}

} // extern "C"
