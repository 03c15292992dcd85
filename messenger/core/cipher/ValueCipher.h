// The value format: base64 of (text, MD5 of the text) enciphered with
// Blowfish ECB. Pure computation.
#pragma once

#include <cstddef>

// Bytes Crypt_EncryptValue writes for a text of textLength bytes, terminator
// included.
size_t Crypt_EncryptedSize(size_t textLength);

// The value format of the text under the key text, or under the built-in
// key when the key is null. Returns 1, or 0 with an empty output when the
// key is empty, longer than 56 characters or cannot be built. The output
// needs Crypt_EncryptedSize(strlen(text)) bytes.
int Crypt_EncryptValue(char* output, const char* text, const char* key);

// Deciphers a value; null key = built-in key. Returns 1 with the text in the
// output (the empty text too: its value is the digest alone), or 0 with an
// empty output when the base64 is empty or bad, the key is not valid, or the
// digest does not match; the reason goes to the log sink. The output needs
// strlen(text) + 1 bytes.
int Crypt_DecryptValue(char* output, const char* text, const char* key);
