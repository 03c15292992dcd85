// The service bases the endpoint map builds its URLs from.
#pragma once

// The 17 service groups, in the order config.ini's section Server names
// them.
enum ServiceBase {
    SVCBASE_ACCOUNT, SVCBASE_BUDDY, SVCBASE_MESSAGE, SVCBASE_RESOURCE, SVCBASE_CHANNEL, SVCBASE_CHAT,
    SVCBASE_CLUB, SVCBASE_OFFLINESEARCH, SVCBASE_ONLINESEARCH, SVCBASE_PUSH, SVCBASE_NOTIFICATION,
    SVCBASE_EMAIL, SVCBASE_NEWS, SVCBASE_WEATHER, SVCBASE_LOVE, SVCBASE_STOCK, SVCBASE_PARTNER,
    SVCBASE_COUNT
};

// The base of the group, loaded on first use; never null.
const char* SvcUrl_GetBase(ServiceBase base);
// The base of the configuration check.
const char* SvcUrl_GetConfigBase(void);
// 1 when the host is the host of the Config base or of a service base.
int SvcUrl_IsBaseHost(const char* host);
