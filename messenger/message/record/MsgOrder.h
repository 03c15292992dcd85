// The time order of message records, as the history and the lists sort them.
#pragma once

#include "rdf.h"

// a's time less b's: by "HiddenTime" ("seconds:ticks", each a number) when
// both have one, else by "Time"; a missing record is older than any other.
int Msg_CompareTime(RDF_Resource a, RDF_Resource b);
