// The service configuration config.ini, kept in the program folder and
// refreshed from the server at login, and the home domain it names.
#pragma once

#include <cstddef>

// Characters a configured value may have, terminator included.
const size_t kConfigValueSize = 260;

// The full path of config.ini, valid until the next call.
const char* Config_GetPath(void);

// Any key of config.ini into `size` bytes (at most 259 characters); a
// null default means the empty text. Returns the buffer.
char* Config_GetString(char* buffer, size_t size, const char* section, const char* key, const char* defaultValue);
// A key of section URL.
char* Config_GetUrlKey(char* buffer, size_t size, const char* key, const char* defaultValue);
int Config_GetInt(const char* section, const char* key, int defaultValue);
// A key of the section named after a domain (or the domain of an id),
// made safe as an ini section first; "" when there is no domain.
char* Config_GetDomainString(char* buffer, size_t size, const char* idOrDomain, const char* key);

// [Partner] DomainName, read when first needed and kept while not empty.
const char* Config_GetHomeDomain(void);
// Case-blind equality with the home domain.
int Config_IsHomeDomain(const char* domain);
// The id in a buffer of `size` bytes with the home domain appended
// (UserId_AppendDomain); 0 with the id unchanged when it would not fit.
int Config_AppendHomeDomain(char* id, size_t size);
// Cuts the home domain (or, in the own edition, the portal's other domain)
// off the id in place; returns 1.
int Config_StripHomeDomain(char* id);
// Every token of the list qualified and followed by one blank. 0 with the
// list unchanged when memory runs out or the result would not fit `size`.
int Config_QualifyIdList(char* list, size_t size);
// 1 when [URL] EMailWrite is not empty; asked once and kept.
int Config_HasMailWriteUrl(void);

// Forgets the kept home domain and mail answer, after config.ini changed.
void Config_Forget(void);
