// Escaping of request URLs and form coding of values. Pure computation.
// Each output holds `size` bytes; three times the input length plus one is
// always enough. A result that would not fit is cut at a whole character
// or escape, and stays terminated.
#pragma once

#include <cstddef>

// Letters, digits and @ - _ . * / : ? & = are kept, a blank becomes '+', an
// escape of '%' and two hexadecimal digits is kept; every other byte (a lone
// '%' too) becomes '%' and two upper-case hexadecimal digits.
char* Util_EscapeUrl(char* output, size_t size, const char* url);

// Letters, digits and * - . @ _ are kept, a blank becomes '+', every other
// byte '%' and two upper-case hexadecimal digits.
char* Util_UrlEncode(char* output, size_t size, const char* text);

// '+' becomes a blank, '%' and two hexadecimal digits that byte; anything
// else, a '%' without two digits too, is copied. Returns the bytes written
// without the terminator. The output is never longer than the input.
size_t Util_UrlDecode(char* output, size_t size, const char* text);
