#include "ServiceUrl.h"

#include "LangResIds.h"
#include "ResString.h"
#include "ServiceBases.h"
#include "ServiceConfig.h"
#include "ServiceDomains.h"
#include "ServiceLink.h"
#include "UserIdForms.h"

#include <cstring>

namespace {

void QualifyUserId(char* id, size_t size)
{
    if (Config_IsNumericId(id)) {
        UserId_AppendDomain(id, size, SERVICE_NUMERIC_ID_DOMAIN);
        return;
    }
    Config_AppendHomeDomain(id, size);
}

// An empty edition name is the own edition, and so is the own edition's
// name.
int IsOwnEdition(void)
{
    char name[40];
    if (!Skin_GetEditionName(name, sizeof(name)))
        return 1;
    return _stricmp(name, Util_GetResString(IDS_OWN_EDITION_NAME, 0)) == 0 ? 1 : 0;
}

}  // namespace

void SvcUrl_Install(void)
{
    SERVICELINK link = {QualifyUserId, SvcUrl_IsBaseHost, IsOwnEdition, SvcUrl_IsServiceUrl};
    ServiceLink_Install(&link);
}
