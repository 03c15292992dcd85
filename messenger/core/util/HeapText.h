// Texts and byte blocks on the heap, held in a pointer variable of the
// caller and released with free(). Pure computation.
#pragma once

#include <cstddef>

// Replaces the holder's text by a copy. Returns its length; 0 with the
// holder unchanged for a null argument, 0 with an empty holder when memory
// runs out.
size_t Util_SetString(char** holder, const char* text);
// Appends to the holder's text (an empty holder gets a copy). Returns the
// new length; 0 with the old text kept for a null argument or no memory.
size_t Util_AppendString(char** holder, const char* text);

// A copy of `length` bytes in a block one byte longer (no terminator
// written). Without data or with length 0 the holder becomes empty. Returns
// the length, 0 with an empty holder when memory runs out.
size_t Util_SetBytes(char** holder, const void* data, size_t length);
// Appends bytes to a holder of `current` bytes. An empty holder gives 0;
// no data or no memory keeps the block and gives `current`.
size_t Util_AppendBytes(char** holder, size_t current, const void* data, size_t length);

// Copies without tab, line feed, carriage return and blank, into `size`
// bytes (cut when longer). Returns the destination.
char* Util_StripSpaces(char* destination, size_t size, const char* text);
// The same into a new heap block; null for a null text or no memory.
char* Util_StripSpacesDup(const char* text);

// Copies the text into `size` bytes, cut when longer; 0 without copying
// when a pointer is null or size is 0.
int Util_CopyText(char* destination, size_t size, const char* text);
// For callers that need no result to check: a null text copies as "", and
// the copy is cut to `size` bytes like Util_CopyText's. Always 1.
int Util_CopyTextNoCheck(char* destination, size_t size, const char* text);

// The number in decimal, in one buffer valid until the next call.
const char* Util_IntToText(int value);
