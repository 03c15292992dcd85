// A reply that tells this client to leave ("purge" beginning with '1'): the
// server's notice is kept for the shut-down and the main window goes.
#ifndef SERVER_PURGE_H
#define SERVER_PURGE_H

#include "rdf.h"

// 1 when the reply was such a notice (the main window is destroyed).
int Main_CheckPurge(RDF_Resource reply);

#endif
