#include "MsgLink.h"

#include "MsgTypes.h"
#include "rdflib.h"

namespace {

MSGLINK g_Link;

}  // namespace

void MsgLink_Install(const MSGLINK* link)
{
    if (!link)
        return;
    if (link->AddReceivedRow)
        g_Link.AddReceivedRow = link->AddReceivedRow;
    if (link->AddSentRow)
        g_Link.AddSentRow = link->AddSentRow;
    if (link->OnStoreLoaded)
        g_Link.OnStoreLoaded = link->OnStoreLoaded;
    if (link->OpenForRecord)
        g_Link.OpenForRecord = link->OpenForRecord;
    if (link->OnSendOutcome)
        g_Link.OnSendOutcome = link->OnSendOutcome;
}

int MsgLink_AddReceivedRow(HWND manager, RDF_Resource record, int index)
{
    if (g_Link.AddReceivedRow)
        return g_Link.AddReceivedRow(manager, record, index);
    return Msg_IsListedType(RDF_GetProperty(record, "MsgType"));
}

int MsgLink_AddSentRow(HWND manager, RDF_Resource record, int index)
{
    if (g_Link.AddSentRow)
        return g_Link.AddSentRow(manager, record, index);
    return Msg_IsListedType(RDF_GetProperty(record, "MsgType"));
}

void MsgLink_OnStoreLoaded(HWND manager)
{
    if (g_Link.OnStoreLoaded)
        g_Link.OnStoreLoaded(manager);
}

HWND MsgLink_OpenForRecord(RDF_Resource record, int create, int minimized)
{
    return g_Link.OpenForRecord ? g_Link.OpenForRecord(record, create, minimized) : nullptr;
}

void MsgLink_OnSendOutcome(HWND owner, const char* recipientId, const char* recordId, int delivered)
{
    if (g_Link.OnSendOutcome)
        g_Link.OnSendOutcome(owner, recipientId, recordId, delivered);
}
