// The service endpoint map: the URL and method of every numbered service,
// from the service bases and keys of config.ini, and the per-domain URLs of
// the message and presence layers.
#pragma once

#include <cstddef>

// Room a service URL needs, terminator included.
const size_t kServiceUrlSize = 1024;

// Methods a service is called with.
enum { SVCURL_GET = 0, SVCURL_POST = 1 };

// Writes the URL of the service id (the empty text first) into `size`
// bytes; the text argument is read only by the ids that take one. Returns
// the buffer, or null when the URL is empty (the service is not
// configured) or no buffer is given. The method holder, when given, gets
// SVCURL_POST or SVCURL_GET. Loads the bases on the first call.
char* SvcUrl_GetUrl(char* buffer, size_t size, int id, const char* text, int* method);

// Loads the Config base and the 17 service bases; again after config.ini
// was refreshed, when the kept home domain is read anew too. Returns 1.
int SvcUrl_LoadBases(void);

// 1 when the URL begins (case-blind) with the Config base or a service base.
int SvcUrl_IsServiceUrl(const char* url);
// 1 when the URL's host lies in the home domain or, in the own edition, in
// one of the portal's two domains.
int SvcUrl_IsOwnDomainUrl(const char* url);

// The chat agent server from a text "host:port", else from [Chat].
int SvcUrl_GetAgentHost(char* buffer, size_t size, const char* hostAndPort);
int SvcUrl_GetAgentPort(const char* hostAndPort);

// Where to relay to, or ask about, a user of the domain of the id (or of
// the domain itself). Return 1.
int SvcUrl_GetSystemMessageUrl(char* buffer, size_t size, const char* idOrDomain);
int SvcUrl_GetOfflineMessageUrl(char* buffer, size_t size, const char* idOrDomain);
int SvcUrl_GetUserStatusUrl(char* buffer, size_t size, const char* idOrDomain);
int SvcUrl_GetUserStatusExUrl(char* buffer, size_t size, const char* idOrDomain);
int SvcUrl_GetWatcherListUrl(char* buffer, size_t size, const char* idOrDomain);

// Installs the map's answers for the utilities (ServiceLink.h): id
// qualification, the service hosts and the edition test.
void SvcUrl_Install(void);
