// Telling a buddy that the own list gained or lost them, and the watchers of
// a search that they match. The notices belong to the presence module, which
// installs its senders here; until then nobody is told.
#pragma once

#include "rdf.h"

// Sends the added (or removed) notice to the buddy: straight to its web
// server when `reachable`, else through the relay.
typedef int (*TREELISTNOTICEPROC)(RDF_Resource buddy, int added, int reachable);
void Tree_SetListNoticeSender(TREELISTNOTICEPROC sender);

// Tells a buddy with a contact record of the change, directly when it can
// be reached online, else through the relay. 1 when a notice went out.
int Tree_AnnounceListChange(RDF_Resource buddy, int added);

// Tells every child of a search reply's watcher list that the user matches
// what they watch for, never through the relay. 1 when the list was handed on.
typedef int (*TREEWATCHERNOTICEPROC)(RDF_Resource watchers);
void Tree_SetWatcherNoticeSender(TREEWATCHERNOTICEPROC sender);
int Tree_NotifyWatchers(RDF_Resource watchers);
