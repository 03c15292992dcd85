#include "UrlParts.h"

#include <cstring>

namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    size_t n = strlen(prefix);
    if (text.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

bool ParsePort(const std::string& text, uint32_t* port)
{
    if (text.empty() || text.size() > 5)
        return false;
    uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (uint32_t)(c - '0');
    }
    if (value == 0 || value > 65535)
        return false;
    *port = value;
    return true;
}

// Host and port, then path, query and fragment, of "host[:port][/path]...".
bool ParseNetworkPart(const std::string& rest, bool lastAt, CUrlParts* parts)
{
    size_t at;
    if (lastAt) {
        at = rest.rfind('@');
    } else {
        size_t pathStart = rest.find_first_of("/?#");
        at = rest.substr(0, pathStart).rfind('@');
    }
    if (at != std::string::npos) {
        std::string userInfo = rest.substr(0, at);
        size_t colon = userInfo.find(':');
        parts->User = userInfo.substr(0, colon);
        if (colon != std::string::npos)
            parts->Password = userInfo.substr(colon + 1);
    }
    size_t hostStart = at == std::string::npos ? 0 : at + 1;
    size_t hostEnd = rest.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos)
        hostEnd = rest.size();
    std::string hostPort = rest.substr(hostStart, hostEnd - hostStart);
    size_t colon = hostPort.rfind(':');
    if (colon != std::string::npos) {
        if (!ParsePort(hostPort.substr(colon + 1), &parts->Port))
            return false;
        hostPort.resize(colon);
    }
    if (hostPort.empty())
        return false;
    parts->Host = hostPort;

    std::string tail = rest.substr(hostEnd);
    size_t hash = tail.find('#');
    if (hash != std::string::npos) {
        parts->Ref = tail.substr(hash + 1);
        tail.resize(hash);
    }
    size_t query = tail.find('?');
    if (query != std::string::npos) {
        parts->Search = tail.substr(query + 1);
        tail.resize(query);
    }
    parts->File = tail.empty() ? "/" : tail;
    return true;
}

} // namespace

bool NETURL_Parse(const char* url, CUrlParts* parts)
{
    if (!url)
        return false;
    std::string text(url);
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7F)
            return false;
    *parts = CUrlParts();
    if (StartsWithNoCase(text, "http://")) {
        parts->Protocol = "http";
        parts->Port = 80;
        return ParseNetworkPart(text.substr(7), false, parts);
    }
    if (StartsWithNoCase(text, "pop3://")) {
        parts->Protocol = "pop3";
        parts->Port = 110;
        // Mail user names carry an '@' of their own: the host follows the last.
        return ParseNetworkPart(text.substr(7), true, parts) && !parts->User.empty();
    }
    if (StartsWithNoCase(text, "file://")) {
        parts->Protocol = "file";
        size_t skip = StartsWithNoCase(text, "file:///") ? 8 : 7;
        parts->File = text.substr(skip);
        return !parts->File.empty();
    }
    return false;
}

std::string NETURL_RequestTarget(const CUrlParts& parts)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string raw = parts.File;
    if (!parts.Search.empty())
        raw += "?" + parts.Search;
    std::string target;
    for (unsigned char c : raw) {
        if (c >= 0x80) {
            target += '%';
            target += hex[c >> 4];
            target += hex[c & 15];
        } else {
            target += (char)c;
        }
    }
    return target;
}

std::string NETURL_LogName(const CUrlParts& parts)
{
    if (parts.Protocol == "file")
        return "file://";
    return parts.Protocol + "://" + parts.Host + ":" + std::to_string(parts.Port);
}
