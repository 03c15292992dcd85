#include "MessageElement.h"

#include <cstring>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || strchr("_-.:", c) != nullptr;
}

std::string DecodeEntities(const std::string& text)
{
    static const struct {
        const char* entity;
        char c;
    } kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&amp;", '&'}};
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& e : kEntities) {
            const size_t n = strlen(e.entity);
            if (text.compare(i, n, e.entity) == 0) {
                out += e.c;
                i += n;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

bool IsAllowedHref(const std::string& href)
{
    static const char kRelay[] = "SetInfo:///";
    if (href.compare(0, strlen(kRelay), kRelay) == 0) {
        const std::string number = href.substr(strlen(kRelay));
        return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
    }
    return !href.empty() && href.find_first_of(":#") == std::string::npos;
}

// Names the client's reader treats as more than a plain property.
bool IsSteeringName(const std::string& name)
{
    return name == "tv" || name == "id" || name.find(':') != std::string::npos;
}

bool HasAttribute(const CResultItem& record, const std::string& name)
{
    for (const auto& a : record.Attributes)
        if (a.first == name)
            return true;
    return false;
}

}  // namespace

int Record_Parse(const std::string& body, CResultItem* record)
{
    *record = CResultItem();
    size_t i = 0;
    auto skipBlanks = [&]() {
        while (i < body.size() && IsBlank(body[i]))
            ++i;
    };
    skipBlanks();
    if (body.compare(i, 6, "<child") != 0 || i + 6 >= body.size() || !IsBlank(body[i + 6]))
        return 0;
    i += 6;
    bool hasHref = false;
    for (;;) {
        skipBlanks();
        if (body.compare(i, 2, "/>") == 0) {
            i += 2;
            break;
        }
        const size_t nameStart = i;
        while (i < body.size() && IsNameChar(body[i]))
            ++i;
        if (i == nameStart || i + 1 >= body.size() || body[i] != '=' || body[i + 1] != '"')
            return 0;
        const std::string name = body.substr(nameStart, i - nameStart);
        i += 2;
        const size_t close = body.find('"', i);
        if (close == std::string::npos)
            return 0;
        const std::string value = DecodeEntities(body.substr(i, close - i));
        i = close + 1;
        if (name == "href") {
            if (hasHref || !IsAllowedHref(value))
                return 0;
            record->Href = value;
            hasHref = true;
        } else if (!IsSteeringName(name) && !HasAttribute(*record, name)) {
            record->Add(name, value);
        }
    }
    skipBlanks();
    return hasHref && i == body.size() ? 1 : 0;
}

std::string Record_GetAttribute(const CResultItem& record, const std::string& name)
{
    for (const auto& a : record.Attributes)
        if (a.first == name)
            return a.second;
    return std::string();
}
