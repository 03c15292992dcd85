// What the Sitepal pane tells the service about a page. Pure computation.
#pragma once

#include <string>

// The page address without the user name and password a browser may show
// in it ("http://user:pw@host/" gives "http://host/"), and without control
// characters, so it can go into a header line.
std::string Sitepal_CleanPageUrl(const char* url);
// The site page of the service for a page: the service URL, then
// "?UserID=", "&URL=", "&NickName=" and "&FullID=" with every value
// form-encoded.
std::string Sitepal_BuildSitePageUrl(const char* serviceUrl, const char* loginId, const char* pageUrl,
                                     const char* nickName, const char* fullId);
