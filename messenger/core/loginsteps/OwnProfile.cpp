#include "LoginStepsInternal.h"

#include "MainMessages.h"
#include "MainState.h"
#include "ProgramIni.h"
#include "Session.h"
#include "rdflib.h"

#include <windows.h>

#include <cstring>

namespace {

const size_t kSectionSize = 260;

bool IsSet(const char* text)
{
    return text && *text;
}

// A name the profile gives replaces the login's when the login has none or
// another one; a name the login keeps empty stays empty. 1 when replaced.
int ReplaceName(RDF_Resource login, const char* name, const char* value)
{
    const char* current = RDF_GetProperty(login, name);
    if (current && (!*current || !strcmp(current, value)))
        return 0;
    RDF_SetProperty(login, name, value);
    return 1;
}

}  // namespace

void Login_MergeOwnProfile(RDF_Resource reply)
{
    RDF_Resource login = g_Session.GetLoginResult();
    if (!reply || !login)
        return;
    char section[kSectionSize];
    if (Util_GetUserSection(g_Session.GetAuthId(), section, sizeof section))
        Util_WriteIniString(section, "SetMsgrUser", "1");
    RDF_Resource result = RDF_GetFirstResult(reply);
    const char* realName = result ? RDF_GetProperty(result, "RealName") : nullptr;
    const char* nickName = result ? RDF_GetProperty(result, "NickName") : nullptr;
    int changed = 0;
    if (IsSet(realName))
        changed |= ReplaceName(login, "RealName", realName);
    if (IsSet(nickName)) {
        if (ReplaceName(login, "NickName", nickName)) {
            g_Session.SetNickName(nickName);
            changed = 1;
        }
    } else if (IsSet(realName)) {
        RDF_SetProperty(login, "NickName", realName);
        g_Session.SetNickName(realName);
    }
    SetDlgItemTextA(Main_GetWindow(), kShowIdControl, g_Session.GetNickName());
    if (changed)
        PostMessageA(Main_GetWindow(), WM_PRESENCECOMMAND, kPresenceUploadOwn, 0);
}
