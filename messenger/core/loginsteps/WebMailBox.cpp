#include "LoginStepsInternal.h"

#include "Session.h"
#include "rdflib.h"

#include <string>
#include <strings.h>

namespace {

bool HasScheme(const char* text)
{
    return !strncasecmp(text, "http://", 7) || !strncasecmp(text, "https://", 8);
}

}  // namespace

void Login_KeepWebMailBox(RDF_Resource reply)
{
    RDF_Resource result = reply ? RDF_GetFirstResult(reply) : nullptr;
    const char* box = result ? RDF_GetProperty(result, "MailBox") : nullptr;
    RDF_Resource login = g_Session.GetLoginResult();
    if (!box || !*box || !login)
        return;
    // Only a value that begins with the scheme is a whole URL; one that
    // merely holds it somewhere is a host name with a query.
    std::string url = HasScheme(box) ? box : std::string("http://") + box;
    if (url.back() != '/')
        url += '/';
    RDF_SetProperty(login, "WebMailBox", url.c_str());
}
