// How attribute and text values of RDF documents are decoded: enciphered
// ("&eu1;", "&eu2;"), base64 ("&eb;") or plain with character entities.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// The key text of "&eu2;" values: the logged-in user's number. Until the
// session sets it (and after null or ""), such values stay undeciphered.
void RDF_SetUserKey(const char* userNumber);

// Deciphers a value in one of the forms "&eu1;", "<&eu1;>", "&eu2;",
// "<&eu2;>", "&eb;", "<&eb;>" (prefixes case-blind) into destination, which
// holds length + 1 bytes (length = strlen(text)). 1 on success; 0 with an
// empty destination otherwise.
int RDF_DecipherValue(char* destination, const char* text, size_t length);

// New text (RDF_Free): the deciphered value, else the text with its
// character entities replaced; null for null.
char* RDF_DecodeValue(const char* text);

#ifdef __cplusplus
}
#endif
