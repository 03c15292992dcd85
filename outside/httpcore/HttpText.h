// Small text helpers of the protocol parsers. Pure text work.
#pragma once

#include <string>
#include <vector>

// Without the spaces and tabs around it.
std::string Text_Trim(const std::string& s);
// The value of a hex digit, or -1.
int Text_HexDigit(char c);
// A decimal number of digits only (at most 18, so it cannot overflow).
bool Text_ParseDecimal(const std::string& s, long long* value);
// The trimmed, non-empty items of a comma-separated header list.
std::vector<std::string> Text_SplitList(const std::string& list);
