// The notice pages the user asked not to see again: donotshow.ini in the
// logged-in user's folder, section "URL", one key per page address; 1 the
// page was shown once with the choice offered, 2 never again, 0 missing.
#pragma once

#include "rdflib.h"

#include <stddef.h>

// The longest key, without its terminator.
const size_t kDoNotShowKeyLength = 259;

// The key of an address: every byte outside "0"-"9" and "A" (65) to "z"
// (122) becomes "_"; cut at kDoNotShowKeyLength. Returns 1.
int Cmd_MakeDoNotShowKey(char* key, size_t size, const char* address);
// 1 when the address is marked never to be shown again.
int Cmd_IsUrlNeverShown(const char* address);
// Marks the address shown once. Returns 1.
int Cmd_MarkUrlShown(const char* address);
// With `wanted` set, marks the node's address never again (a mark already
// there stays). 0 for a null node, else 1.
int Cmd_SetNeverShow(RDF_Resource node, int wanted);
// 1 when the node's address was marked shown once.
int Cmd_WasShown(RDF_Resource node);
