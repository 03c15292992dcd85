#include "AuthQueue.h"
#include "MainMessages.h"
#include "MainState.h"
#include "StartUp.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kCheckAuthPrefix[] = "/CHECKAUTH ";

// The request's properties, in the order the record takes them.
enum { PROP_AUTHTYPE, PROP_HELPER, PROP_RETURNHWND, PROP_RETURNMSG, PROP_RETURNPARAM, PROP_TIMEOUT, PROP_COUNT };
const char* const kPropertyNames[PROP_COUNT] = {"AuthType", "LoginHelper", "ReturnHwnd",
                                                "ReturnMsg", "ReturnParam", "TimeOut"};

} // namespace

void Main_CheckAuthCommand(const char* commandLine)
{
    if (!commandLine || strncmp(commandLine, kCheckAuthPrefix, sizeof(kCheckAuthPrefix) - 1) != 0)
        return;
    const char* text = commandLine + sizeof(kCheckAuthPrefix) - 1;
    if (!*text)
        return;
    // The text comes from another program: it is read as flat result items
    // under its own base only, so it cannot reach any other data of the store.
    const std::string document = std::string("<RDF:RDF>\n<Topic id=\"ResultList\">\n") + text + "\n</Topic>\n</RDF:RDF>";
    RDF_Resource reply =
        RDF_MakePeerResource("QP://CheckAuth", document.c_str(), static_cast<ptrdiff_t>(document.size()));
    RDF_Resource request = reply ? RDF_GetFirstResult(reply) : nullptr;
    if (!request)
        return;
    int values[PROP_COUNT];
    for (int i = 0; i < PROP_COUNT; ++i) {
        const char* value = RDF_GetProperty(request, kPropertyNames[i]);
        if (!value || !*value)
            return;
        values[i] = atoi(value);
    }
    HWND mainWindow = Main_GetWindow();
    AuthRequestRecord record = {};
    record.Messenger = HandleToLong(mainWindow);
    record.AuthType = values[PROP_AUTHTYPE];
    record.LoginHelper = values[PROP_HELPER];
    record.ReturnHwnd = values[PROP_RETURNHWND];
    record.ReturnMsg = values[PROP_RETURNMSG];
    record.ReturnParam = values[PROP_RETURNPARAM];
    record.TimeOut = values[PROP_TIMEOUT];
    if (!AuthQueue_Add(&record))
        return;
    AuthQueue_SendToHelper(&record, COPYDATA_AUTH_QUEUED, mainWindow);
    Main_SetShowCommand(SW_HIDE);
}
