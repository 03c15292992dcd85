#include "MsgCoreLink.h"

namespace {

int NoResolve(HWND, const char*, MsgPeerInfo*)
{
    // Nothing will answer: the caller must not wait.
    return 0;
}
int NoContact(const char*, MsgPeerInfo*) { return 0; }
int NoSend(HWND, const char*, int, const char*, int, const char*, const char*, const char*, int, const char*)
{
    return 0;
}
RDF_Resource NoContainer(void) { return nullptr; }
void NoSave(void) {}
int NoDownload(const char*, const char*) { return 0; }
int NoAction(const char*) { return 0; }
void NoFlash(void) {}

const MSGCORELINK g_Default = {NoResolve, NoContact, NoSend, NoContainer, NoContainer, NoSave,
                      NoDownload, NoAction, NoAction, NoFlash};

MSGCORELINK g_Link = g_Default;

}  // namespace

void MsgCore_Install(const MSGCORELINK* link)
{
    MSGCORELINK installed = g_Default;
    if (link) {
        if (link->ResolveRecipient)
            installed.ResolveRecipient = link->ResolveRecipient;
        if (link->FindContact)
            installed.FindContact = link->FindContact;
        if (link->SendMessage)
            installed.SendMessage = link->SendMessage;
        if (link->ReceivedContainer)
            installed.ReceivedContainer = link->ReceivedContainer;
        if (link->SentContainer)
            installed.SentContainer = link->SentContainer;
        if (link->SaveSentStore)
            installed.SaveSentStore = link->SaveSentStore;
        if (link->OpenDownload)
            installed.OpenDownload = link->OpenDownload;
        if (link->JoinRoom)
            installed.JoinRoom = link->JoinRoom;
        if (link->StartOneToOneChat)
            installed.StartOneToOneChat = link->StartOneToOneChat;
        if (link->ClearNewMessageFlash)
            installed.ClearNewMessageFlash = link->ClearNewMessageFlash;
        if (link->IsNewMessageFlashing)
            installed.IsNewMessageFlashing = link->IsNewMessageFlashing;
        if (link->ShowRoomInfo)
            installed.ShowRoomInfo = link->ShowRoomInfo;
    }
    g_Link = installed;
}

const MSGCORELINK& MsgCore_Get(void)
{
    return g_Link;
}
