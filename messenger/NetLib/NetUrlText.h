// Where a request goes: the rewrite of the senders' URL forms into full
// HTTP URLs, the parts of a URL, and whether a URL names one of the
// service's own hosts. Pure computation.
#pragma once

#include <string>

// "http:///x" -> base "/x"; "http://..." unchanged; "pmtp://" -> "http://";
// any other text holding ':' unchanged; "/x" -> base "/x"; "x" -> base "/x".
std::string NetReq_RewriteUrl(const char* url, const char* serverBase);

// 1 when the text begins with the prefix, case-blind.
int NetReq_StartsWith(const char* text, const char* prefix);

// 1 for an http or https URL whose host is one of the service's hosts.
int NetReq_IsServiceUrl(const char* url);

// Part bits of NetLib_GetUrlPart.
enum {
    kUrlQuery = 0x01,
    kUrlFragment = 0x02,
    kUrlPath = 0x04,
    kUrlHost = 0x08,
    kUrlScheme = 0x10,
    kUrlUser = 0x20,
    kUrlPassword = 0x40
};

// New text (free()) of the chosen parts; "" when nothing is found and for a
// null URL; null only when memory runs out.
char* NetLib_GetUrlPart(const char* url, unsigned parts);
