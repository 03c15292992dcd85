#include "RequestHead.h"
#include "HttpText.h"

#include <cstring>
#include <strings.h>

namespace {

const int kOk = 0;

bool IsTokenChar(char c)
{
    if (c <= 32 || c >= 127)
        return false;
    return !strchr("()<>@,;:\\\"/[]?={}", c);
}

bool IsToken(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!IsTokenChar(c))
            return false;
    return true;
}

// A path that climbs above the root stays at the root, so no URI can name
// a file outside the folder a module maps it to.
std::string RemoveDotSegments(const std::string& path)
{
    std::vector<std::string> parts;
    std::string last;
    size_t pos = 1;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos)
            next = path.size();
        last = path.substr(pos, next - pos);
        if (last == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!last.empty() && last != ".") {
            parts.push_back(last);
        }
        pos = next + 1;
    }
    std::string out;
    for (const std::string& p : parts)
        out += "/" + p;
    if (out.empty() || last.empty() || last == "." || last == "..")
        out += "/";
    return out;
}

} // namespace

int Head_Scan(const char* data, size_t size, size_t* headLen)
{
    size_t pos = 0;
    bool first = true;
    while (pos < size) {
        const void* nl = memchr(data + pos, '\n', size - pos);
        if (!nl)
            break;
        size_t end = static_cast<const char*>(nl) - data;
        if (first && end > kMaxRequestLine)
            return 414;
        size_t lineLen = end - pos;
        if (lineLen > 0 && data[end - 1] == '\r')
            --lineLen;
        pos = end + 1;
        if (pos > kMaxRequestHead)
            return 431;
        if (lineLen == 0 && !first) {
            *headLen = pos;
            return 1;
        }
        first = false;
    }
    if (first && size > kMaxRequestLine)
        return 414;
    return size >= kMaxRequestHead ? 431 : 0;
}

int Head_Parse(const char* data, size_t size, CRequestHead* head)
{
    // Everything after a NUL would be cut off unseen where the texts are
    // handed on, so "/Dummy\0junk" must not pass for "/Dummy".
    if (memchr(data, '\0', size))
        return 400;
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < size) {
        const void* nl = memchr(data + pos, '\n', size - pos);
        size_t end = nl ? static_cast<const char*>(nl) - data : size;
        size_t len = end - pos;
        if (len > 0 && data[end - 1] == '\r')
            --len;
        std::string line(data + pos, len);
        pos = end + 1;
        if (line.empty())
            break;
        lines.push_back(line);
    }
    if (lines.empty())
        return 400;

    head->RequestLine = lines[0];
    const std::string& rl = lines[0];
    size_t sp1 = rl.find(' ');
    size_t sp2 = sp1 == std::string::npos ? sp1 : rl.find(' ', sp1 + 1);
    if (sp2 == std::string::npos || rl.find(' ', sp2 + 1) != std::string::npos)
        return 400;
    head->Method = rl.substr(0, sp1);
    head->Target = rl.substr(sp1 + 1, sp2 - sp1 - 1);
    std::string proto = rl.substr(sp2 + 1);
    if (!IsToken(head->Method) || head->Target.empty())
        return 400;
    if (proto.size() != 8 || proto.compare(0, 5, "HTTP/") != 0 || proto[6] != '.'
        || proto[5] < '0' || proto[5] > '9' || proto[7] < '0' || proto[7] > '9')
        return 400;
    if (proto[5] != '1')
        return 505;
    head->Minor = proto[7] - '0';

    head->Fields.clear();
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line[0] == ' ' || line[0] == '\t') {
            // A folded line continues the previous value.
            if (head->Fields.empty())
                return 400;
            std::string& v = head->Fields.back().Value;
            std::string more = Text_Trim(line);
            if (!more.empty())
                v += v.empty() ? more : " " + more;
            continue;
        }
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            return 400;
        std::string name = line.substr(0, colon);
        if (!IsToken(name))
            return 400;
        head->Fields.push_back({name, Text_Trim(line.substr(colon + 1))});
    }
    return kOk;
}

int Head_DecodeTarget(const std::string& target, std::string* path, std::string* args)
{
    std::string t = target;
    if (t.size() > 7 && (strncasecmp(t.c_str(), "http://", 7) == 0
                         || strncasecmp(t.c_str(), "https://", 8) == 0)) {
        size_t slash = t.find('/', t.find("//") + 2);
        t = slash == std::string::npos ? "/" : t.substr(slash);
    }
    size_t q = t.find('?');
    *args = q == std::string::npos ? std::string() : t.substr(q + 1);
    std::string raw = t.substr(0, q);
    std::string decoded;
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '%') {
            if (i + 2 >= raw.size())
                return 400;
            int hi = Text_HexDigit(raw[i + 1]), lo = Text_HexDigit(raw[i + 2]);
            if (hi < 0 || lo < 0 || (hi == 0 && lo == 0))
                return 400;
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        decoded += c;
    }
    *path = !decoded.empty() && decoded[0] == '/' ? RemoveDotSegments(decoded) : decoded;
    return kOk;
}

int Head_ContentLength(const CRequestHead& head, long long* length)
{
    int found = 0;
    long long value = 0;
    for (const CHeadField& f : head.Fields) {
        if (strcasecmp(f.Name.c_str(), "Content-Length") != 0)
            continue;
        long long v = 0;
        if (!Text_ParseDecimal(f.Value, &v) || (found && v != value))
            return -1;
        value = v;
        found = 1;
    }
    *length = value;
    return found;
}
