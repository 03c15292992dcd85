#include "NetUrlText.h"

#include "ServiceLink.h"
#include "UrlHost.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

const size_t kMaxHost = 1024;

std::string JoinBase(const char* base, const char* rest)
{
    std::string url(base);
    url += '/';
    url += rest;
    return url;
}

}  // namespace

int NetReq_StartsWith(const char* text, const char* prefix)
{
    if (!text || !prefix)
        return 0;
    const size_t n = strlen(prefix);
    return strlen(text) >= n && _strnicmp(text, prefix, n) == 0;
}

std::string NetReq_RewriteUrl(const char* url, const char* serverBase)
{
    const char* base = serverBase ? serverBase : "";
    if (!url)
        return std::string();
    if (NetReq_StartsWith(url, "http:///"))
        return JoinBase(base, url + 8);
    if (NetReq_StartsWith(url, "http://"))
        return url;
    if (strchr(url, ':')) {
        if (NetReq_StartsWith(url, "pmtp://"))
            return std::string("http://") + (url + 7);
        return url;
    }
    if (*url == '/')
        return std::string(base) + url;
    return JoinBase(base, url);
}

int NetReq_IsServiceUrl(const char* url)
{
    char scheme[16];
    char host[kMaxHost];
    if (!Url_GetScheme(url, scheme, sizeof scheme) || (strcmp(scheme, "http") != 0 && strcmp(scheme, "https") != 0))
        return 0;
    return Url_GetHost(url, host, sizeof host) && SvcUrl_IsServiceHost(host);
}

char* NetLib_GetUrlPart(const char* url, unsigned parts)
{
    std::string out;
    if (url) {
        const char* p = url;
        // A scheme is letters, digits, '+', '-' or '.' before the first ':'.
        const char* colon = strchr(url, ':');
        bool hasScheme = colon && colon != url;
        for (const char* c = url; hasScheme && c < colon; ++c)
            if (!isalnum((unsigned char)*c) && *c != '+' && *c != '-' && *c != '.')
                hasScheme = false;
        bool hasAuthority = false;
        if (hasScheme) {
            p = colon + 1;
            const char* slashes = p;
            while (*p == '/' && p - slashes < 3)
                ++p;
            hasAuthority = p - slashes >= 2;
            if (parts & kUrlScheme) {
                out.append(url, (size_t)(colon + 1 - url));
                if (parts & (kUrlHost | kUrlUser | kUrlPassword))
                    out.append(slashes, (size_t)(p - slashes));
            }
        }
        if (hasAuthority) {
            const char* end = p + strcspn(p, "/?>#");
            const char* at = nullptr;
            for (const char* c = p; c < end; ++c)
                if (*c == '@')
                    at = c;
            const char* host = p;
            if (at) {
                const char* sep = (const char*)memchr(p, ':', (size_t)(at - p));
                const char* userEnd = sep ? sep : at;
                if (parts & kUrlUser)
                    out.append(p, (size_t)(userEnd - p));
                if ((parts & kUrlPassword) && sep)
                    out.append(sep + 1, (size_t)(at - sep - 1));
                host = at + 1;
            }
            if (parts & kUrlHost)
                out.append(host, std::min((size_t)(end - host), kMaxHost));
            p = end;
        }
        const char* pathEnd = p + strcspn(p, "?#");
        if (parts & kUrlPath)
            out.append(p, (size_t)(pathEnd - p));
        const char* hash = strchr(pathEnd, '#');
        if ((parts & kUrlQuery) && *pathEnd == '?')
            out.append(pathEnd, hash ? (size_t)(hash - pathEnd) : strlen(pathEnd));
        if ((parts & kUrlFragment) && hash)
            out.append(hash);
    }
    char* text = (char*)malloc(out.size() + 1);
    if (text)
        memcpy(text, out.c_str(), out.size() + 1);
    return text;
}
