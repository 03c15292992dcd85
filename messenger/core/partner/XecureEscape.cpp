#include "XecureLogin.h"

#include "UrlCoding.h"

#include <cstring>

int Login_EscapeXecureBlock(const char* block, char* output, size_t size)
{
    // A cut block could never be opened: it is refused rather than sent half.
    return Util_PercentEscape(output, size, block, kXecureBlockChars,
                              [](char c) { return strchr(" %&+=?", c) != nullptr; });
}
