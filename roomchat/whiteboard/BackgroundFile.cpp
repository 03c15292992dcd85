#include "BackgroundFile.h"

#include <cctype>

namespace {

bool StartsNoCase(const std::string& text, const char* prefix)
{
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

}  // namespace

bool WBB_FileName(const std::string& url, std::string* name)
{
    if (url.size() > 300)
        return false;
    size_t host = 0;
    if (StartsNoCase(url, "http://"))
        host = 7;
    else if (StartsNoCase(url, "https://"))
        host = 8;
    else
        return false;
    const size_t slash = url.find_last_of('/');
    if (slash == std::string::npos || slash < host)
        return false;
    std::string raw = url.substr(slash + 1);
    if (raw.size() < 5)
        return false;
    if (raw.size() > 64)
        raw = raw.substr(raw.size() - 64);
    for (char& c : raw) {
        const unsigned char byte = static_cast<unsigned char>(c);
        const char lower = static_cast<char>(std::tolower(byte));
        const bool safe = byte < 0x80 && (std::isalnum(byte) || c == '.' || c == '-' || c == '_');
        c = safe ? lower : '_';
    }
    if (raw[0] == '.')
        raw[0] = '_';
    *name = raw;
    return true;
}

int WBB_ImageKind(const std::string& name)
{
    if (name.find(".gif") != std::string::npos)
        return 2;
    if (name.find(".jpg") != std::string::npos)
        return 1;
    return 0;
}
