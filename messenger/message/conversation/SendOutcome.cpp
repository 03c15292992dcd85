#include "SendOutcome.h"

#include "ConversationWindow.h"
#include "MsgConvIds.h"
#include "MsgCoreLink.h"
#include "MsgHistory.h"
#include "WindowRegistry.h"

#include "ResString.h"
#include "rdflib.h"

#include <string>

void MsgWnd_OnSendOutcome(HWND, const char* recipientId, const char* recordId, int delivered)
{
    if (delivered || !recordId || !*recordId)
        return;
    const MSGCORELINK& core = MsgCore_Get();
    RDF_Resource record = RDF_FindChildById(core.SentContainer(), recordId);
    if (record) {
        RDF_SetProperty(record, "MStatus", kMsgSendFailedStatus);
        core.SaveSentStore();
    }
    HWND window = MsgWnd_FindWindow(recipientId);
    if (window && IsWindow(window))
        SendMessageA(window, WM_COMMAND, kMsgWndNotice,
                     reinterpret_cast<LPARAM>(Util_GetResString(IDS_MSG_NOT_DELIVERED, 0)));
}
