// Reading the skin document into the shared RDF store. A skin package comes
// from outside, so the document may only describe the skin's own resources
// (Skin_IsOwnResourceId): every other assertion is dropped, a deletion
// reaches only what the document itself said, and foreign resources it
// named are left as they were.
#pragma once

#include <stddef.h>

// Reads the RDF/XML file under baseUrl. The number of assertions taken
// into the store, or -1 when the file cannot be read or is refused.
int Skin_LoadDocument(const char* path, const char* baseUrl);
// The same for a text already in memory.
int Skin_LoadDocumentText(const char* text, size_t length, const char* baseUrl);
