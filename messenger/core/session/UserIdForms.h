// The forms of a user id: the domain after the at sign, the local part in
// front of it, and lists of ids. The domains are passed in, so this stays
// pure computation; ServiceConfig.h supplies the configured ones.
#pragma once

#include <cstddef>

// 1 for exactly eight characters, all digits (so no '@').
int Config_IsNumericId(const char* text);

// The id up to its '@' (all of it without one) in one of two buffers used
// in turn: the text stays valid until the next call but one. Cut at 259
// characters; "" for null.
const char* Config_GetIdLocalPart(const char* id);

// Copies the list up to its first blank, comma or semicolon into `size`
// bytes, cut when longer. 0 for null arguments or no room.
int Config_NextListToken(char* destination, size_t size, const char* list);

// No '@': "@" and the domain are appended; an '@' with no '.' after it:
// "." and the domain; any other id is left alone, and so is every id when
// the domain is empty. 0 with the id unchanged when the result would not
// fit `size` bytes.
int UserId_AppendDomain(char* id, size_t size, const char* domain);

// Cuts the home domain off an id in place (see Config_StripHomeDomain).
// ownFirst and ownSecond are the two domains of the own edition.
void UserId_StripDomain(char* id, const char* homeDomain, const char* ownFirst, const char* ownSecond);

// New heap text (free()): every token of the list with the domain appended
// (UserId_AppendDomain), each followed by one blank; blanks, commas and
// semicolons between tokens are dropped, tokens longer than 999 characters
// cut. Null when memory runs out or the list is null.
char* UserId_QualifyList(const char* list, const char* domain);

// Case-blind equality of two domains; 0 when either is null.
int UserId_SameDomain(const char* a, const char* b);
