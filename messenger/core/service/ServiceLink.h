// What the utilities ask of the service endpoint map and the edition test,
// which are built later and install their answers here.
#pragma once

#include <cstddef>

struct SERVICELINK {
    // Qualifies an id in a buffer of `size` bytes, in place.
    void (*QualifyUserId)(char* id, size_t size);
    // 1 when the host is one of the service's configured hosts.
    int (*IsServiceHost)(const char* host);
    int (*IsOwnEdition)(void);
    // 1 when the URL begins with a service base (host and port).
    int (*IsServiceBaseUrl)(const char* url);
};

// Copies the table; null members keep the defaults below.
void ServiceLink_Install(const SERVICELINK* link);

// Default: the id stays as it is.
void Config_QualifyUserId(char* id, size_t size);
// Default: no host is trusted, so nothing that needs trust is sent anywhere.
int SvcUrl_IsServiceHost(const char* host);
// Default: the own edition.
int Config_IsOwnEdition(void);
// Default: 0.
int SvcLink_IsServiceBaseUrl(const char* url);
