#include "UserDefined.h"

#include "rdflib.h"

#include <cstdio>
#include <cstring>

namespace {

// Where the key's pair begins, or npos. Only the first "key:" is looked at:
// it counts at the start or right after an '&'.
size_t FindPair(const std::string& text, const char* key)
{
    const std::string needle = std::string(key) + ":";
    const size_t at = text.find(needle);
    if (at == std::string::npos || (at > 0 && text[at - 1] != '&'))
        return std::string::npos;
    return at;
}

std::string TrimAmpersands(const std::string& text)
{
    const size_t first = text.find_first_not_of('&');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of('&') - first + 1);
}

std::string Decimal(uint32_t value)
{
    char text[16];
    snprintf(text, sizeof text, "%u", value);
    return text;
}

}  // namespace

uint32_t Presence_HashUserDefined(const char* text)
{
    if (!text)
        return 0;
    const size_t length = strlen(text);
    uint32_t h = static_cast<uint32_t>(length);
    for (size_t i = length; i-- > 0;) {
        const int c = static_cast<signed char>(text[i]);
        const int r = c % 31;
        // A negative shift count takes its low five bits, as the 32-bit
        // machine code does.
        const unsigned shift = static_cast<unsigned>(r) & 31u;
        h = (h << shift) ^ (h >> 1) ^ static_cast<uint32_t>(static_cast<int32_t>(c));
    }
    return h;
}

int Presence_SetUserDefined(RDF_Resource resource, const char* key, const char* value)
{
    if (!resource || !key || !value)
        return 0;
    const std::string text = RDF_GetPropertyText(resource, "UserDefined");
    const size_t pair = text.empty() ? std::string::npos : FindPair(text, key);
    if (!text.empty()) {
        if (text.size() + strlen(key) + strlen(value) + 2 > kUserDefinedMax)
            return 0;
        if (pair != std::string::npos) {
            const size_t end = text.find('&', pair);
            std::string result = text.substr(0, pair);
            if (*value)
                result += std::string(key) + ":" + value + (end == std::string::npos ? "" : text.substr(end));
            else if (end != std::string::npos)
                result += text.substr(end + 1);
            result = TrimAmpersands(result);
            RDF_SetProperty(resource, "UserDefined", result.c_str());
            uint32_t h = 0;
            if (!result.empty()) {
                h = Presence_HashUserDefined(result.c_str());
                if (h == 0)
                    h = 1;
            }
            // An unchanged text still gives a new checksum text, so that
            // watchers fetch it again.
            std::string checksum = Decimal(h);
            if (h != 0 && checksum == RDF_GetPropertyText(resource, "RedirCS"))
                checksum = Decimal(h + 1);
            RDF_SetProperty(resource, "RedirCS", checksum.c_str());
            return 1;
        }
    }
    if (!*value)
        return 1;
    const std::string added = (text.empty() ? std::string() : text + "&") + key + ":" + value;
    RDF_SetProperty(resource, "UserDefined", added.c_str());
    RDF_SetProperty(resource, "RedirCS", Decimal(Presence_HashUserDefined(added.c_str())).c_str());
    return 1;
}

const char* Presence_GetUserDefined(RDF_Resource resource, const char* key, std::string* out)
{
    out->clear();
    if (!resource)
        return nullptr;
    const std::string text = RDF_GetPropertyText(resource, "UserDefined");
    const size_t pair = key && !text.empty() ? FindPair(text, key) : std::string::npos;
    if (pair != std::string::npos) {
        const size_t start = pair + strlen(key) + 1;
        const size_t end = text.find('&', start);
        *out = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return out->c_str();
}
