// Standard base64 (RFC 4648 alphabet, "=" padding). Pure computation.
#pragma once

#include <cstddef>
#include <string>

// Bytes an encoding of `length` bytes needs, terminator included.
size_t Base64_EncodedSize(size_t length);

// Writes the encoding and a terminator; returns the characters written plus
// one. The output must hold Base64_EncodedSize(length) bytes.
size_t Base64_Encode(const void* bytes, size_t length, char* output);
// The encoding as a string.
std::string Base64_ToString(const void* bytes, size_t length);
inline std::string Base64_ToString(const std::string& bytes)
{
    return Base64_ToString(bytes.data(), bytes.size());
}
// The text without its terminator.
size_t Base64_EncodeString(const char* text, char* output);

// Decodes up to the first padded group. Returns the bytes written (a
// terminator follows them), or -1 on a character outside the alphabet, a
// misplaced "=" or a text that ends inside a group; the reason goes to the
// log sink. The output needs strlen(text) / 4 * 3 + 1 bytes.
int Base64_Decode(const char* text, char* output);
