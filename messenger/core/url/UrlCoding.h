// Escaping of request URLs and form coding of values. Pure computation.
// Each output holds `size` bytes; three times the input length plus one is
// always enough. A result that would not fit is cut at a whole character
// or escape, and stays terminated.
#pragma once

#include <cstddef>
#include <string>

// Letters, digits and @ - _ . * / : ? & = + are kept, a blank becomes '+', an
// escape of '%' and two hexadecimal digits is kept; every other byte (a lone
// '%' too) becomes '%' and two upper-case hexadecimal digits.
char* Util_EscapeUrl(char* output, size_t size, const char* url);

// Letters, digits and * - . @ _ are kept, a blank becomes '+', every other
// byte '%' and two upper-case hexadecimal digits.
char* Util_UrlEncode(char* output, size_t size, const char* text);
// The same, whole, for values of any length; a null text gives "".
std::string Util_UrlEncodeString(const char* text);

// Each of the first `count` bytes of the text (fewer when it ends before)
// for which `escape` is true becomes '%' and two upper-case hexadecimal
// digits, the others are kept. 1 with the whole result; a result that would
// not fit is refused whole: 0 with an empty output.
int Util_PercentEscape(char* output, size_t size, const char* text, size_t count, bool (*escape)(char));

// '+' becomes a blank, '%' and two hexadecimal digits that byte; anything
// else, a '%' without two digits too, is copied. Returns the bytes written
// without the terminator. The output is never longer than the input.
size_t Util_UrlDecode(char* output, size_t size, const char* text);
