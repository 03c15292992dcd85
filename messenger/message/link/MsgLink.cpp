#include "MsgLink.h"

#include "LangResIds.h"
#include "MessageIds.h"
#include "MsgTypes.h"
#include "ResString.h"
#include "rdflib.h"

#include <cstdio>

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
    if (link->OpenForSentRecord)
        g_Link.OpenForSentRecord = link->OpenForSentRecord;
    if (link->OnSendOutcome)
        g_Link.OnSendOutcome = link->OnSendOutcome;
    if (link->ApplyPresenceNotice)
        g_Link.ApplyPresenceNotice = link->ApplyPresenceNotice;
    if (link->AnswerStatusRequest)
        g_Link.AnswerStatusRequest = link->AnswerStatusRequest;
    if (link->RefreshSenderPresence)
        g_Link.RefreshSenderPresence = link->RefreshSenderPresence;
    if (link->JoinOneToOneRoom)
        g_Link.JoinOneToOneRoom = link->JoinOneToOneRoom;
    if (link->PollServersFast)
        g_Link.PollServersFast = link->PollServersFast;
    if (link->FindReachablePeer)
        g_Link.FindReachablePeer = link->FindReachablePeer;
    if (link->StartNewMessageFlash)
        g_Link.StartNewMessageFlash = link->StartNewMessageFlash;
    if (link->CreateManager)
        g_Link.CreateManager = link->CreateManager;
    if (link->ShowManager)
        g_Link.ShowManager = link->ShowManager;
    if (link->ShowUnreadReader)
        g_Link.ShowUnreadReader = link->ShowUnreadReader;
}

HWND MsgLink_CreateManager(HWND owner)
{
    return g_Link.CreateManager ? g_Link.CreateManager(owner) : nullptr;
}

void MsgLink_ShowManager(HWND owner)
{
    if (g_Link.ShowManager)
        g_Link.ShowManager(owner);
}

void MsgLink_ShowUnreadReader(HWND owner)
{
    if (g_Link.ShowUnreadReader)
        g_Link.ShowUnreadReader(owner);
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

HWND MsgLink_OpenForSentRecord(RDF_Resource record)
{
    return g_Link.OpenForSentRecord ? g_Link.OpenForSentRecord(record) : nullptr;
}

void MsgLink_OnSendOutcome(HWND owner, const char* recipientId, const char* recordId, int delivered)
{
    if (g_Link.OnSendOutcome) {
        g_Link.OnSendOutcome(owner, recipientId, recordId, delivered);
        return;
    }
    if (delivered)
        return;
    char text[kResStringSize + 256];
    snprintf(text, sizeof text, Util_GetResString(IDS_MSG_SEND_FAILED, 1), recipientId ? recipientId : "");
    MessageBoxA(IsWindow(owner) ? owner : nullptr, text, Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK | MB_ICONINFORMATION);
}

void MsgLink_ApplyPresenceNotice(RDF_Resource record)
{
    if (g_Link.ApplyPresenceNotice)
        g_Link.ApplyPresenceNotice(record);
}

void MsgLink_RefreshSenderPresence(const char* senderId)
{
    if (g_Link.RefreshSenderPresence)
        g_Link.RefreshSenderPresence(senderId);
}

void MsgLink_AnswerStatusRequest(RDF_Resource record)
{
    if (g_Link.AnswerStatusRequest)
        g_Link.AnswerStatusRequest(record);
}

void MsgLink_JoinOneToOneRoom(RDF_Resource record, const char* roomUrl)
{
    if (g_Link.JoinOneToOneRoom)
        g_Link.JoinOneToOneRoom(record, roomUrl);
}

void MsgLink_PollServersFast(DWORD duration, DWORD interval)
{
    if (g_Link.PollServersFast)
        g_Link.PollServersFast(duration, interval);
}

int MsgLink_FindReachablePeer(const char* id, std::string* url, int* networkId)
{
    return g_Link.FindReachablePeer ? g_Link.FindReachablePeer(id, url, networkId) : 0;
}

void MsgLink_StartNewMessageFlash(int iconId)
{
    if (g_Link.StartNewMessageFlash)
        g_Link.StartNewMessageFlash(iconId);
}
