// The InstantBuddy and PartnerBuddy wishes: a modal dialog each, where the
// user describes the wanted partner and registers or withdraws the wish;
// the stored choices, and the folder of proposed users each service
// answers with.
#pragma once

#include <windows.h>

#include "rdf.h"

class CRdfRequest;

// The request the dialog built when it ended with Set or Unset, else null;
// the caller sends it (the request layer then owns it).
CRdfRequest* Search_ShowInstantBuddyOptions(HINSTANCE instance, HWND owner);
CRdfRequest* Search_ShowPartnerBuddyOptions(HINSTANCE instance, HWND owner);
// The replies: each replaces its folder at the top of the buddy list.
int Search_OnInstantBuddyReply(RDF_Resource reply);
int Search_OnPartnerBuddyReply(RDF_Resource reply);
