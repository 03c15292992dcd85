#include "ProfileServer.h"

#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ServiceDomains.h"

#include <stdio.h>

namespace {

const char kSection[] = "Profile";
const char kDefaultServer[] = "http://profile." SERVICE_NUMERIC_ID_DOMAIN ":8080";
const char kDefaultGuestId[] = "19990001";
const char kDefaultGuestPassword[] = "7979";

char* Read(const char* key, const char* defaultValue, char* buffer, size_t size)
{
    if (!buffer || !size)
        return buffer;
    Util_ReadProfileString(Util_GetResourceInfPath(), kSection, key, defaultValue, buffer, size);
    return buffer;
}

}  // namespace

char* Profile_GetLookupUrl(char* buffer, size_t size)
{
    char server[260];
    Read("Server", kDefaultServer, server, sizeof server);
    if (buffer && size)
        snprintf(buffer, size, "%s/Profile", server);
    return buffer;
}

char* Profile_GetGuestId(char* buffer, size_t size)
{
    return Read("GuestId", kDefaultGuestId, buffer, size);
}

char* Profile_GetGuestPassword(char* buffer, size_t size)
{
    return Read("GuestPassword", kDefaultGuestPassword, buffer, size);
}
