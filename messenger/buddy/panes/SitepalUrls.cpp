#include "SitepalUrls.h"

#include "UrlCoding.h"

std::string Sitepal_CleanPageUrl(const char* url)
{
    std::string clean;
    for (const char* p = url ? url : ""; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x20 && *p != 0x7F)
            clean.push_back(*p);
    const size_t scheme = clean.find("://");
    if (scheme == std::string::npos)
        return clean;
    const size_t hostStart = scheme + 3;
    const size_t hostEnd = clean.find_first_of("/?#", hostStart);
    const size_t at = clean.rfind('@', hostEnd == std::string::npos ? std::string::npos : hostEnd - 1);
    if (at != std::string::npos && at >= hostStart && (hostEnd == std::string::npos || at < hostEnd))
        clean.erase(hostStart, at + 1 - hostStart);
    return clean;
}

std::string Sitepal_BuildSitePageUrl(const char* serviceUrl, const char* loginId, const char* pageUrl,
                                     const char* nickName, const char* fullId)
{
    std::string url = serviceUrl ? serviceUrl : "";
    url += "?UserID=" + Util_UrlEncodeString(loginId);
    url += "&URL=" + Util_UrlEncodeString(Sitepal_CleanPageUrl(pageUrl).c_str());
    url += "&NickName=" + Util_UrlEncodeString(nickName);
    url += "&FullID=" + Util_UrlEncodeString(fullId);
    return url;
}
