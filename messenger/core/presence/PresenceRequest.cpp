#include "PresenceInternal.h"

#include "MainMessages.h"
#include "MainState.h"
#include "RdfRequest.h"

CRdfRequest* Presence_NewRequest(const char* url, UINT replyStep)
{
    CRdfRequest* request = new CRdfRequest(url ? url : "", 0);
    // Presence runs in the background: a failure never opens a box.
    request->SetMode(kNetModeSilent);
    request->SetRunReplyCommands(1);
    request->SetOwner(Main_GetWindow(), WM_PRESENCECOMMAND, replyStep);
    return request;
}

void Presence_PostStep(UINT step, LPARAM lParam)
{
    if (HWND window = Main_GetWindow())
        PostMessageA(window, WM_PRESENCECOMMAND, step, lParam);
}
