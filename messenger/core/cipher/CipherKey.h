// The built-in key of the value cipher: a key text built at run time by
// editing a base text with an edit text (the pass phrase, or the server's
// "DummyKey" once the configuration check has sent one). Pure computation.
#pragma once

#include "Blowfish.h"

#include <cstddef>

// Takes the base text and pass phrase (as read from resource.inf); null
// stands for the built-in default. A base text must have 6 to 56 characters
// and a pass phrase at least one; otherwise nothing changes and 0 is
// returned.
int Crypt_SetKeySettings(const char* baseText, const char* passPhrase);

// The server's edit text; null or empty goes back to the pass phrase.
void Crypt_SetKeyEditText(const char* editText);

// Edits a working copy of the base text:
//   a lowercase letter "a"-"w" and the next character: that character
//   replaces the one at position (letter - "a");
//   an uppercase letter "A"-"W" and the next character: both skipped;
//   a digit d: the character at position d is removed;
//   anything else is skipped.
// Edits at or past the end of the working text are ignored. A result shorter
// than 6 or longer than 56 characters gives the base text. Returns the key
// length, or 0 when the chosen text is no valid key or the output (which
// needs kBlowfishMaxKeyLength + 1 bytes) is too small.
size_t Crypt_BuildKeyText(const char* baseText, const char* editText, char* output, size_t outputSize);

// Builds the built-in key from the base text and the edit text (null: the
// current one) and schedules it. 1, or 0 when no key could be built.
int Crypt_SetDefaultKey(const char* editText, BlowfishContext* context);
