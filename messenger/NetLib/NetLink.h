// What the request layer asks of the session, the service endpoint map,
// presence and the reply-command runner beyond SessionLink and ServiceLink.
// Those modules are built apart and install their answers here; until then
// every text is empty, every flag 0 and every action does nothing.
#pragma once

#include <cstddef>

struct RDF_ResourceStruct;

struct NETREQLINK {
    const char* (*GetServerBase)(void);     // message server base, no final '/'
    const char* (*GetUserNumber)(void);
    const char* (*GetStoredPassword)(void); // sent only by the authentication request
    const char* (*GetHomeDomain)(void);
    int (*HasOldNumber)(void);
    int (*GetLocalPort)(void);
    int (*GetPrivateIpFlag)(void);
    const char* (*GetLocalUrl)(void);
    void (*SetLocalAddress)(const char* address);
    const char* (*GetLoginAuth)(void);      // "auth" of the login reply
    // The session cookie items ("a=1;b=2") into `size` bytes; 0 when none.
    int (*BuildSessionCookie)(char* output, size_t size);
    int (*IsTalvoEdition)(void);
    // URLs into `size` bytes; 0 with an empty output when there is none.
    int (*GetServiceUrl)(int serviceId, char* output, size_t size);
    int (*GetOfflineMessageUrl)(const char* targetId, char* output, size_t size);
    void (*MarkOffline)(const char* targetId);
    void (*RunRdfCommand)(RDF_ResourceStruct* resource);
};

// Copies the table; null members (or a null table) read as empty.
void NetLink_Install(const NETREQLINK* link);

// Never null.
const char* NetLink_GetServerBase(void);
const char* NetLink_GetUserNumber(void);
const char* NetLink_GetStoredPassword(void);
const char* NetLink_GetHomeDomain(void);
const char* NetLink_GetLocalUrl(void);
const char* NetLink_GetLoginAuth(void);
int NetLink_HasOldNumber(void);
int NetLink_GetLocalPort(void);
// -1 while requests go through a proxy.
int NetLink_GetPrivateIpFlag(void);
void NetLink_SetLocalAddress(const char* address);
int NetLink_BuildSessionCookie(char* output, size_t size);
int NetLink_IsTalvoEdition(void);
int NetLink_GetServiceUrl(int serviceId, char* output, size_t size);
int NetLink_GetOfflineMessageUrl(const char* targetId, char* output, size_t size);
void NetLink_MarkOffline(const char* targetId);
void NetLink_RunRdfCommand(RDF_ResourceStruct* resource);
