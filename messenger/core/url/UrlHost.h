// The host and scheme of a URL, read the way a browser reads them, for the
// tests that decide where a credential may go. Pure computation.
#pragma once

#include <cstddef>

// The host of the URL in lower case: after "scheme://" (or from the start
// when there is none), up to the first '/', '\', '?' or '#', behind the last
// '@' of that part, without the port. Returns 1 for a non-empty host that
// fits `size` bytes, else 0 with an empty output.
int Url_GetHost(const char* url, char* host, size_t size);

// The scheme before the first ':' in lower case ("http", "mailto", ...);
// 0 with an empty output when the text has none or it does not fit.
int Url_GetScheme(const char* url, char* scheme, size_t size);

// 1 when the host equals the domain or ends with '.' and the domain,
// case-blind; 0 for an empty domain.
int Url_HostInDomain(const char* host, const char* domain);
