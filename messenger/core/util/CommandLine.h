// Quoting of command-line arguments for CreateProcess. Pure computation.
#pragma once

#include <string>

// The text as one argument in double quotes, read back unchanged by the
// standard argument parser: backslashes before a quote are doubled and the
// quote escaped, so a URL or path cannot add arguments of its own.
std::string Util_QuoteArgument(const char* text);
