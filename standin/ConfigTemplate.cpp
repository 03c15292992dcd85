#include "ConfigTemplate.h"

#include <cstdint>
#include <cstdio>

namespace {

void ReplaceAll(std::string* text, const std::string& from, const std::string& to)
{
    for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
        text->replace(at, from.size(), to);
}

}  // namespace

std::string ConfigIni_Expand(const std::string& templateText, const std::string& baseUrl, const std::string& domain)
{
    std::string text = templateText;
    ReplaceAll(&text, "$(BASE)", baseUrl);
    ReplaceAll(&text, "$(DOMAIN)", domain);
    return text;
}

std::string ConfigIni_VersionOf(const std::string& text)
{
    // FNV-1a: enough to tell two texts apart, nothing secret rides on it.
    uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char version[16];
    snprintf(version, sizeof version, "%08x", static_cast<unsigned int>(hash));
    return version;
}
