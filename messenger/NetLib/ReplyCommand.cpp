#include "ReplyCommand.h"

#include "NetLink.h"
#include "NetUrlText.h"
#include "UrlHost.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>

namespace {

const long kWmCommand = 273;

// Main-window commands that read nothing from lParam: show the message
// manager, poll now, show the main window, home page, save the buddy list,
// banner and ticker refresh.
const long kAllowedCommands[] = {40055, 40124, 40131, 40149, 40157, 40170, 40333};

bool IsEmpty(const char* text)
{
    return !text || !*text;
}

bool IsZero(const char* text)
{
    return IsEmpty(text) || atol(text) == 0;
}

bool IsWebPage(const char* url)
{
    char scheme[16];
    return Url_GetScheme(url, scheme, sizeof scheme) && (strcmp(scheme, "http") == 0 || strcmp(scheme, "https") == 0);
}

bool IsAllowedMessage(RDF_Resource r)
{
    const char* message = RDF_GetProperty(r, "iMsg");
    if (!IsZero(message) && atol(message) != kWmCommand)
        return false;
    if (!IsZero(RDF_GetProperty(r, "lParam")))
        return false;
    const char* wParam = RDF_GetProperty(r, "wParam");
    const long command = IsEmpty(wParam) ? 0 : atol(wParam);
    for (long allowed : kAllowedCommands)
        if (command == allowed)
            return true;
    return false;
}

const char* PageOf(RDF_Resource r)
{
    const char* page = RDF_GetProperty(r, "HomeURL");
    return IsEmpty(page) ? RDF_GetProperty(r, "url") : page;
}

}  // namespace

int NetReq_IsReplyCommandAllowed(const char* replyUrl, RDF_ResourceStruct* resource)
{
    return NetReq_IsServiceUrl(replyUrl) ? NetReq_IsRdfCommandSafe(resource) : 0;
}

int NetReq_IsRdfCommandSafe(RDF_ResourceStruct* resource)
{
    if (!resource)
        return 0;
    const char* command = RDF_GetProperty(resource, "Command");
    if (IsEmpty(command))
        return 0;
    if (strcmp(command, "PostMessage") == 0 || strcmp(command, "SendMessage") == 0)
        return IsAllowedMessage(resource);
    if (strcmp(command, "GoHomePage") == 0)
        return IsWebPage(PageOf(resource));
    if (_stricmp(command, "AskToServer") == 0)
        return NetReq_IsServiceUrl(RDF_GetProperty(resource, "url"));
    if (strcmp(command, "MessageBox") == 0) {
        const char* action = RDF_GetProperty(resource, "MBCommand");
        if (!IsEmpty(action) && (strcmp(action, "PostMessage") == 0 || strcmp(action, "SendMessage") == 0))
            return IsAllowedMessage(resource);
        const char* link = RDF_GetProperty(resource, "MBURL");
        return IsEmpty(link) || IsWebPage(link);
    }
    return 0;
}

void NetReq_RunReplyCommand(const char* replyUrl, RDF_ResourceStruct* resource)
{
    if (NetReq_IsReplyCommandAllowed(replyUrl, resource))
        NetLink_RunRdfCommand(resource);
}
