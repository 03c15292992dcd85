// The exported principal store: principals, their uses, privileges and
// targets. This program never opens the principal database, so every
// operation on it gives its failure value; only the id texts are made.
#pragma once

#include "rdf.h"

#ifdef __cplusplus
extern "C" {
#endif

// 0, nothing else.
short RDFJSec_InitPrivilegeDB(void);
short RDFJSec_SavePrivilegeDB(void);
short RDFJSec_ClosePrivilegeDB(void);

// New texts (RDF_Free): "jsecprin:" and the name; a principal's id after
// its first ':'; null for null.
char* RDFJSec_GetPrincipalURLString(const char* name);
char* RDFJSec_PrincipalID(RDF_Resource principal);
const char* RDFJSec_PrincipalUseID(RDF_Resource use);

// Results of type short: 0 done, 1 for a null argument or no principal
// database. Resources and cursors: null in those cases.
RDF_Resource RDFJSec_NewPrincipal(const char* name);
short RDFJSec_AddPrincipal(RDF_Resource principal);
short RDFJSec_DeletePrincipal(RDF_Resource principal);
RDF_Cursor RDFJSec_ListAllPrincipals(void);
RDF_Resource RDFJSec_NextPrincipal(RDF_Cursor c);
short RDFJSec_ReleaseCursor(RDF_Cursor c);
short RDFJSec_SetPrincipalAttribute(RDF_Resource principal, const char* name, void* value);
void* RDFJSec_AttributeOfPrincipal(RDF_Resource principal, const char* name);
RDF_Cursor RDFJSec_ListAllPrincipalUses(RDF_Resource principal);
RDF_Resource RDFJSec_NextPrincipalUse(RDF_Cursor c);
RDF_Resource RDFJSec_NewPrincipalUse(RDF_Resource principal, RDF_Resource target, const char* privilege);
short RDFJSec_AddPrincipalUse(RDF_Resource principal, RDF_Resource use);
short RDFJSec_DeletePrincipalUse(RDF_Resource principal, RDF_Resource use);
short RDFJSec_AddPrincipalUsePrivilege(RDF_Resource use, const char* privilege);
short RDFJSec_DeletePrincipalUsePrivilege(RDF_Resource use, const char* privilege);
const char* RDFJSec_PrivilegeOfPrincipalUse(RDF_Resource use);
short RDFJSec_AddTargetToPrincipalUse(RDF_Resource use, RDF_Resource target);
short RDFJSec_DeleteTargetToPrincipalUse(RDF_Resource use, RDF_Resource target);
RDF_Resource RDFJSec_TargetOfPrincipalUse(RDF_Resource use);
RDF_Resource RDFJSec_NewTarget(const char* targetName, RDF_Resource principal);
const char* RDFJSec_GetTargetName(RDF_Resource target);
short RDFJSec_SetTargetAttribute(RDF_Resource target, const char* name, void* value);
void* RDFJSec_AttributeOfTarget(RDF_Resource target, const char* name);

#ifdef __cplusplus
}
#endif
