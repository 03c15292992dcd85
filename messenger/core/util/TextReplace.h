// In-place word replacement in a bounded buffer. Pure computation.
#pragma once

#include <cstddef>

// Replaces every occurrence of `word` in the text (a buffer of `size`
// bytes) by `replacement`, searching on behind each inserted text, so a
// replacement that holds the word is not expanded again. A result longer
// than the buffer is cut. An empty word changes nothing. Returns the number
// of replacements.
int Util_ReplaceWord(char* text, size_t size, const char* word, const char* replacement);
