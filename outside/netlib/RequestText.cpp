#include "RequestText.h"

#include <cstring>

namespace {

bool IsTokenChar(unsigned char c)
{
    if (c <= 0x20 || c >= 0x7F)
        return false;
    return strchr("()<>@,;:\\\"/[]?={}", c) == nullptr;
}

bool CheckLine(const std::string& line)
{
    size_t colon = line.find(':');
    if (colon == 0 || colon == std::string::npos)
        return false;
    for (size_t i = 0; i < colon; ++i)
        if (!IsTokenChar((unsigned char)line[i]))
            return false;
    for (size_t i = colon + 1; i < line.size(); ++i)
        if (line[i] == '\r' || line[i] == '\n' || line[i] == '\0')
            return false;
    return true;
}

bool NameIs(const std::string& line, const char* name)
{
    size_t n = strlen(name);
    if (line.size() <= n || line[n] != ':')
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = line[i];
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
        if (c != name[i])
            return false;
    }
    return true;
}

bool ParseLength(const std::string& text, size_t* value)
{
    size_t start = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (start == std::string::npos || end - start >= 19)
        return false;
    size_t result = 0;
    for (size_t i = start; i <= end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        result = result * 10 + (size_t)(text[i] - '0');
    }
    *value = result;
    return true;
}

} // namespace

bool NETREQ_CheckHeaderBlock(const std::string& block)
{
    size_t pos = 0;
    while (pos <= block.size()) {
        size_t end = block.find("\r\n", pos);
        if (end == std::string::npos)
            end = block.size();
        std::string line = block.substr(pos, end - pos);
        if (!line.empty() && !CheckLine(line))
            return false;
        pos = end + 2;
    }
    return true;
}

bool NETREQ_SplitPostData(const char* data, size_t length, std::string* headers, std::string* body)
{
    if (!data)
        return false;
    std::string lines;
    bool haveLength = false;
    size_t declared = 0;
    size_t pos = 0;
    for (;;) {
        const void* found = nullptr;
        for (size_t i = pos; i + 1 < length; ++i)
            if (data[i] == '\r' && data[i + 1] == '\n') {
                found = data + i;
                break;
            }
        if (!found)
            return false;
        size_t end = (size_t)((const char*)found - data);
        std::string line(data + pos, end - pos);
        pos = end + 2;
        if (line.empty())
            break;
        if (!CheckLine(line))
            return false;
        if (NameIs(line, "content-length")) {
            if (!ParseLength(line.substr(15), &declared))
                return false;
            haveLength = true;
            continue;
        }
        if (!lines.empty())
            lines += "\r\n";
        lines += line;
    }
    size_t bodyLength = length - pos;
    if (haveLength && declared != bodyLength)
        return false;
    headers->swap(lines);
    body->assign(data + pos, bodyLength);
    return true;
}
