#include "CommandLine.h"

std::string Util_QuoteArgument(const char* text)
{
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '\\') {
            ++backslashes;
            continue;
        }
        if (*p == '"')
            backslashes = backslashes * 2 + 1;
        quoted.append(backslashes, '\\');
        backslashes = 0;
        quoted += *p;
    }
    // Backslashes before the closing quote would escape it.
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}
