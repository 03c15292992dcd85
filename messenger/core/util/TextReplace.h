// Text rewriting: word replacement, safe filling, line ends. Pure computation.
#pragma once

#include <cstddef>
#include <string>

// Replaces every occurrence of `word` in the text (a buffer of `size`
// bytes) by `replacement`, searching on behind each inserted text, so a
// replacement that holds the word is not expanded again. A result longer
// than the buffer is cut. An empty word changes nothing. Returns the number
// of replacements.
int Util_ReplaceWord(char* text, size_t size, const char* word, const char* replacement);

// The format with its first two "%s" filled in order and "%%" as '%';
// nothing else of it is read as a format, so a text from the resources or
// a peer can never reach a printf. Cut to `limit` characters.
std::string Util_FillTwoTexts(const char* format, const char* first, const char* second, size_t limit);

// Every line ends in CR LF: a lone CR or LF, or a CR LF, becomes CR LF, as
// edit controls and exported text files want them.
std::string Util_ToCrLf(const std::string& text);
