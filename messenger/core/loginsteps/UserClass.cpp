#include "LoginSteps.h"

#include "Session.h"

#include <strings.h>

int Login_GetUserClass(void)
{
    const char* auth = g_Session.GetLoginProperty("auth");
    if (!auth)
        return 0;
    if (!strcasecmp(auth, "Consultant"))
        return 2;
    return strcasecmp(auth, "Customer") ? 0 : 1;
}
