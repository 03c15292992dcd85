#include "UrlId.h"

#include "HeapText.h"
#include "ServiceLink.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Room a qualified id may add: "@" and a domain.
const size_t kQualifyRoom = 256;

char* Finish(const std::string& text)
{
    char* result = Util_StripSpacesDup(text.c_str());
    return result ? result : static_cast<char*>(calloc(1, 1));
}

// Position just behind "scheme://" when the first ':' is followed by "//".
const char* AfterSlashes(const char* url)
{
    const char* colon = strchr(url, ':');
    return colon && strncmp(colon + 1, "//", 2) == 0 ? colon + 3 : nullptr;
}

}  // namespace

char* Util_GetUrlSite(const char* url)
{
    if (!url)
        return Finish("");
    std::string site = url;
    const char* host = AfterSlashes(url);
    if (!strchr(url, ':')) {
        site = site.substr(0, site.find('/'));
    } else if (host) {
        const char* slash = strchr(host, '/');
        if (slash)
            site.resize(static_cast<size_t>(slash - url));
    }
    site = site.substr(0, site.find('?'));
    site = site.substr(0, site.find('#'));
    return Finish(site);
}

char* Util_GetUserIdFromUrl(const char* url)
{
    if (!url)
        return Finish("");
    std::string id;
    const char* hash = strchr(url, '#');
    const char* host = AfterSlashes(url);
    if (hash) {
        id = hash + 1;
    } else if (host) {
        const char* slash = strchr(host, '/');
        if (slash)
            id = slash + 1;
    } else if (!strchr(url, ':') && !strchr(url, '/')) {
        id = url;
    }
    if (!id.empty() && id.find('@') == std::string::npos) {
        std::string buffer = id;
        buffer.resize(id.size() + kQualifyRoom, '\0');
        Config_QualifyUserId(&buffer[0], buffer.size());
        id = buffer.c_str();
    }
    return Finish(id);
}

int Util_NormalizeBuddyUrl(char* destination, size_t size, const char* url)
{
    if (!destination || !size)
        return 0;
    destination[0] = '\0';
    char* id = Util_GetUserIdFromUrl(url);
    char* site = Util_GetUrlSite(url);
    int result = 0;
    if (id && site && *id) {
        const int length = strcmp(site, id) == 0 ? snprintf(destination, size, "pmtp:///%s", id)
                                                 : snprintf(destination, size, "%s/%s", site, id);
        result = length > 0 && static_cast<size_t>(length) < size ? 1 : 0;
        if (!result)
            destination[0] = '\0';
    }
    free(id);
    free(site);
    return result;
}

const char* Util_LastPathPart(const char* text)
{
    if (!text)
        return text;
    const char* slash = strrchr(text, '/');
    return slash && slash[1] ? slash + 1 : text;
}

char* Util_DupIdPath(const char* text)
{
    if (!text)
        return nullptr;
    const size_t length = strlen(text);
    char* copy = static_cast<char*>(calloc(length * 5 + 1, 1));
    if (copy)
        memcpy(copy, text, length);
    return copy;
}

char* Util_GetUserIdCopy(const char* url)
{
    if (!url)
        return nullptr;
    char* id = Util_GetUserIdFromUrl(url);
    char* copy = Util_DupIdPath(id);
    free(id);
    return copy;
}
