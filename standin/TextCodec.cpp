#include "TextCodec.h"

#include <cctype>
#include <cstring>

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::vector<std::string> Split(const std::string& text, const char* separators)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (strchr(separators, c) != nullptr) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

}  // namespace

std::string Text_Lower(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool Text_EqualNoCase(const std::string& a, const std::string& b)
{
    return Text_Lower(a) == Text_Lower(b);
}

std::string Text_Trim(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string Text_FormDecode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Text_FormEncode(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (isalnum(b) && b < 0x80) {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else if (strchr("*-.@_", c) != nullptr) {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

std::map<std::string, std::string> Text_ParseQuery(const std::string& query)
{
    std::map<std::string, std::string> items;
    for (const std::string& item : Split(query, "&")) {
        if (item.empty())
            continue;
        const size_t eq = item.find('=');
        const std::string name = Text_Lower(Text_FormDecode(item.substr(0, eq)));
        const std::string value = eq == std::string::npos ? std::string() : Text_FormDecode(item.substr(eq + 1));
        items.emplace(name, value);
    }
    return items;
}

std::map<std::string, std::string> Text_ParseCookie(const std::string& cookie)
{
    std::map<std::string, std::string> items;
    for (const std::string& item : Split(cookie, ";")) {
        const size_t eq = item.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string name = Text_Trim(item.substr(0, eq));
        if (!name.empty())
            items.emplace(name, Text_Trim(item.substr(eq + 1)));
    }
    return items;
}

std::map<std::string, std::string> Text_ParseColonLines(const std::string& body)
{
    std::map<std::string, std::string> lines;
    for (const std::string& line : Split(body, "\n")) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string value = line.substr(colon + 1);
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        lines.emplace(Text_Lower(Text_Trim(line.substr(0, colon))), value);
    }
    return lines;
}

std::vector<std::string> Text_SplitIds(const std::string& list)
{
    std::vector<std::string> ids;
    for (const std::string& id : Split(list, " \t\r\n,;"))
        if (!id.empty())
            ids.push_back(id);
    return ids;
}
