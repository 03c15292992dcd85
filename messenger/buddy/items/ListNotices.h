// Telling a buddy that the own list gained or lost them. The notices belong
// to the presence module, which installs its sender here; until then nobody
// is told.
#pragma once

#include "rdf.h"

// Sends the added (or removed) notice to the buddy: straight to its web
// server when `reachable`, else through the relay.
typedef int (*TREELISTNOTICEPROC)(RDF_Resource buddy, int added, int reachable);
void Tree_SetListNoticeSender(TREELISTNOTICEPROC sender);

// Tells a buddy with a contact record of the change, directly when it can
// be reached online, else through the relay. 1 when a notice went out.
int Tree_AnnounceListChange(RDF_Resource buddy, int added);
