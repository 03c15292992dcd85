// The custom presence text ("UserDefined"): pairs "key:value" joined by
// "&", with its checksum "RedirCS" beside it. Pure computation over the
// RDF store.
#pragma once

#include "rdf.h"

#include <cstdint>
#include <string>

// The whole text never grows beyond this.
const size_t kUserDefinedMax = 300;

// The checksum a status list carries beside the text; 0 for "".
uint32_t Presence_HashUserDefined(const char* text);
// Sets, replaces or (empty value) removes one pair and renews "RedirCS".
// 0 when an argument is null or the text would grow too long.
int Presence_SetUserDefined(RDF_Resource resource, const char* key, const char* value);
// The key's value ("" when missing) into *out; null for a null resource.
const char* Presence_GetUserDefined(RDF_Resource resource, const char* key, std::string* out);
