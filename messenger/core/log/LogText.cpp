#include "LogText.h"

#include <cctype>
#include <cstring>

namespace {

const char* const kSecretNames[] = {"auth", "key", "dummykey", "password", "pw", "arg3", "sessionkey"};
const char* const kSecretHeaders[] = {"authorization", "cookie", "authkey"};
const char kHidden[] = "***";

bool IsNameChar(char c)
{
    return isalnum((unsigned char)c) || c == '_' || c == '-' || c == ':' || c == '.';
}

bool IsSecretName(const char* name, size_t length)
{
    for (const char* secret : kSecretNames)
        if (strlen(secret) == length && _strnicmp(secret, name, length) == 0)
            return true;
    return false;
}

}  // namespace

std::string Log_ScrubUrl(const char* url)
{
    if (!url)
        return std::string();
    std::string text(url);
    // User information: "scheme://user:password@host".
    const size_t schemeEnd = text.find("://");
    if (schemeEnd != std::string::npos) {
        const size_t start = schemeEnd + 3;
        const size_t end = text.find_first_of("/?#", start);
        const size_t at = text.rfind('@', end == std::string::npos ? std::string::npos : end);
        if (at != std::string::npos && at >= start) {
            const size_t colon = text.find(':', start);
            if (colon != std::string::npos && colon < at)
                text.replace(colon + 1, at - colon - 1, kHidden);
        }
    }
    const size_t query = text.find('?');
    if (query == std::string::npos)
        return text;
    std::string out = text.substr(0, query + 1);
    const size_t hash = text.find('#', query);
    const std::string items = text.substr(query + 1, hash == std::string::npos ? std::string::npos : hash - query - 1);
    size_t pos = 0;
    while (pos <= items.size()) {
        size_t end = items.find('&', pos);
        if (end == std::string::npos)
            end = items.size();
        const std::string item = items.substr(pos, end - pos);
        const size_t eq = item.find('=');
        const std::string name = item.substr(0, eq);
        const bool secret = eq != std::string::npos &&
            (_stricmp(name.c_str(), "pw") == 0 || _stricmp(name.c_str(), "password") == 0 ||
             _stricmp(name.c_str(), "arg3") == 0);
        out += secret ? name + "=" + kHidden : item;
        if (end < items.size())
            out += '&';
        pos = end + 1;
    }
    if (hash != std::string::npos)
        out += text.substr(hash);
    return out;
}

std::string Log_ScrubHeaders(const char* block)
{
    std::string out;
    if (!block)
        return out;
    const char* line = block;
    while (*line) {
        const char* end = strstr(line, "\r\n");
        const size_t length = end ? (size_t)(end - line) : strlen(line);
        const char* colon = (const char*)memchr(line, ':', length);
        bool secret = false;
        for (const char* name : kSecretHeaders)
            if (colon && (size_t)(colon - line) == strlen(name) && _strnicmp(line, name, strlen(name)) == 0)
                secret = true;
        out.append(line, secret ? (size_t)(colon + 1 - line) : length);
        if (!end)
            break;
        out += "\r\n";
        line = end + 2;
    }
    return out;
}

std::string Log_ScrubBody(const char* body, size_t size)
{
    std::string out;
    if (!body)
        return out;
    out.reserve(size);
    size_t i = 0;
    while (i < size) {
        if (!IsNameChar(body[i])) {
            out += body[i++];
            continue;
        }
        size_t nameEnd = i;
        while (nameEnd < size && IsNameChar(body[nameEnd]))
            ++nameEnd;
        out.append(body + i, nameEnd - i);
        // The local part of a prefixed attribute name counts ("RDF:key").
        const char* name = body + i;
        size_t nameLength = nameEnd - i;
        const char* localColon = (const char*)memchr(name, ':', nameLength);
        if (localColon) {
            nameLength -= (size_t)(localColon + 1 - name);
            name = localColon + 1;
        }
        i = nameEnd;
        size_t eq = i;
        while (eq < size && body[eq] == ' ')
            ++eq;
        if (eq >= size || body[eq] != '=' || !IsSecretName(name, nameLength))
            continue;
        size_t value = eq + 1;
        while (value < size && body[value] == ' ')
            ++value;
        out.append(body + i, value - i);
        if (value < size && (body[value] == '"' || body[value] == '\'')) {
            const char quote = body[value];
            const char* close = (const char*)memchr(body + value + 1, quote, size - value - 1);
            const size_t valueEnd = close ? (size_t)(close - body) : size;
            out += quote;
            out += kHidden;
            if (close)
                out += quote;
            i = close ? valueEnd + 1 : size;
        } else {
            size_t valueEnd = value;
            while (valueEnd < size && body[valueEnd] != '&' && body[valueEnd] != ';' && body[valueEnd] != '\r' &&
                   body[valueEnd] != '\n' && body[valueEnd] != ' ')
                ++valueEnd;
            out += kHidden;
            i = valueEnd;
        }
    }
    return out;
}
