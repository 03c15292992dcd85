// The bookmark writer of the exported interface. C++ linkage on purpose:
// it is exported under its decorated name.
#pragma once

#include "rdf.h"

#include <prio.h>

// Writes the container tree under root as a Netscape bookmark file.
void HT_WriteOutAsBookmarks(RDF_DB db, PRFileDesc* file, RDF_Resource root);
