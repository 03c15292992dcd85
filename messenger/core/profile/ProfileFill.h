// Fills the profile dialog's fields from the reply row of the user.
#ifndef PROFILE_FILL_H
#define PROFILE_FILL_H

#include <windows.h>

#include "rdf.h"

// Longest value copied into a field.
const size_t kProfileValueSize = 256;

// `numericDomain`: the row comes from the numeric-id domain's profile
// server, which sends codes where other services send texts.
void Profile_FillFields(HWND dialog, RDF_Resource row, int numericDomain);
// 1 when the reply row's resource names the requested id: its user id up
// to and with the '@' begins the requested id (case-blind).
int Profile_RowMatches(RDF_Resource row, const char* requestedId);

#endif
