// Copying texts of skin documents into the fixed fields of layout items.
// Pure computation.
#pragma once

#include <stddef.h>

// Copies as much of text (null reads as empty) as fits in size bytes with
// its terminator, never splitting a double-byte character. Returns dest.
char* Skin_CopyText(char* dest, size_t size, const char* text);
// The same for readers that hand back a length: the length copied, 0 when
// there is no room at all.
size_t Skin_CopyTextOut(char* dest, size_t size, const char* text);
