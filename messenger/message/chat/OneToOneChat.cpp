#include <winsock2.h>

#include "OneToOneChat.h"

#include "ChatHandshake.h"
#include "ChatLink.h"
#include "LangResIds.h"
#include "MainMessages.h"
#include "MainState.h"
#include "MessageIds.h"
#include "MsgLink.h"
#include "MsgMgrIds.h"
#include "MsgRecord.h"
#include "MsgSend.h"
#include "ResString.h"
#include "RoomProtoIds.h"
#include "SendLoop.h"
#include "Session.h"
#include "rdflib.h"

#include <string>

namespace {

const char kHostRequest[] = "Create1To1ChatRoom";
const int kInviteUrlSize = 1000;
// Both sides of a one-to-one chat name its room alike.
const char kOneToOneService[] = "OO";
const char kOneToOneRoomType[] = "onetoone";
const int kOneToOneMembers = 2;

int AskPeerToHost(HWND owner, const char* peerId, int online, const char* peerUrl)
{
    // The peer's invitation may come through the relay.
    MsgLink_PollServersFast(5000, 1000);
    return Msg_SendMessage(owner, peerId, online, peerUrl, 0, kHostRequest, kHostRequest, "", 1, nullptr);
}

int HostAndInvite(HWND owner, const char* peerId, int online, const char* peerUrl, int peerNetworkId)
{
    // The texts are copied: the resource reader reuses its slots.
    const std::string title = Util_GetResString(IDS_ROOM_ONETOONE_TITLE, 0);
    _CHAT_CS record = {};
    record.P2P = 1;
    record.IPType = g_Session.GetPrivateIpFlag();
    record.ServId = kOneToOneService;
    record.RoomType = kOneToOneRoomType;
    record.Title = title.c_str();
    record.UserId = g_Session.GetFullId();
    record.Nick = g_Session.GetNickName();
    record.MaxMembers = kOneToOneMembers;
    record.Owner = Main_GetWindow();
    record.OwnerMessage = WM_PPCHAT;
    HWND room = nullptr;
    ChatLink_CreateRoom(&record, Main_GetWindow(), &room);
    char url[kInviteUrlSize];
    if (!room || !ChatLink_GetInviteURL(room, url, sizeof url))
        return 0;
    const std::string type = Util_GetResString(IDS_MSGTYPE_CHATROOM1TO1, 0);
    const std::string content = Util_GetResString(IDS_MSG_ONETOONE_INVITE, 0);
    return Msg_SendMessage(owner, peerId, online, peerUrl, peerNetworkId, type.c_str(), content.c_str(), url, 1,
                           nullptr);
}

}  // namespace

OneToOneStep Msg_ChooseOneToOneStep(int own, int peer)
{
    if (own == -1 || peer == -1)
        return ONETOONE_NOTHING;
    if (own == 0 || own == peer)
        return ONETOONE_HOST;
    return own > 0 && peer == 0 ? ONETOONE_ASK_PEER : ONETOONE_NOTHING;
}

int Msg_OpenOneToOneChat(HWND owner, const char* peerId, int online, const char* peerUrl, int peerNetworkId)
{
    if (!peerId || !*peerId)
        return 0;
    switch (Msg_ChooseOneToOneStep(g_Session.GetPrivateIpFlag(), peerNetworkId)) {
    case ONETOONE_ASK_PEER:
        return AskPeerToHost(owner, peerId, online, peerUrl);
    case ONETOONE_HOST:
        return HostAndInvite(owner, peerId, online, peerUrl, peerNetworkId);
    default:
        return 0;
    }
}

int Msg_StartOneToOneChat(HWND owner, const char* peerId, int online, const char* peerUrl, int peerNetworkId)
{
    const int sent = Msg_OpenOneToOneChat(owner, peerId, online, peerUrl, peerNetworkId);
    if (sent)
        Msg_NoteChatHandshake(peerId, GetTickCount());
    return sent;
}

int Msg_StartChatFromReply(HWND boxOwner, const char* peerId, RDF_Resource reply)
{
    RDF_Resource peer = peerId ? Msg_StatusReplyEntry(reply, peerId) : nullptr;
    const std::string peerUrl = peer ? Msg_StatusReplyUrl(peer) : std::string();
    if (!peer || peerUrl.empty()) {
        MessageBoxA(boxOwner, Util_GetResString(peer ? IDS_MGR_NOT_ONLINE : IDS_MGR_NO_REPLY, 1),
                    Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK | MB_ICONINFORMATION);
        return 1;
    }
    // The send's completion goes to the main window: on the manager its
    // command would read as a server batch.
    Msg_StartOneToOneChat(Main_GetWindow(), peerId, 1, peerUrl.c_str(),
                          Msg_AtoiOrZero(RDF_GetProperty(peer, "IsPrivateIP")));
    return 1;
}

int Msg_JoinOneToOneInvitation(const char* roomUrl)
{
    char title[501], host[256];
    unsigned short port = 0;
    if (!roomUrl || !ChatLink_GetPPCPValueByKey(roomUrl, "title", title, sizeof title)
        || !ChatLink_GetPPCPAddress(roomUrl, host, sizeof host, &port) || !port)
        return 0;
    _CHAT_JS record = {};
    record.P2P = 1;
    record.IPType = g_Session.GetPrivateIpFlag();
    record.ServId = kOneToOneService;
    record.Host = host;
    record.Port = port;
    record.Title = title;
    record.MaxMembers = kOneToOneMembers;
    record.RoomType = kOneToOneRoomType;
    record.UserId = g_Session.GetFullId();
    record.Nick = g_Session.GetNickName();
    record.Owner = Main_GetWindow();
    record.OwnerMessage = WM_PPCHAT;
    HWND room = nullptr;
    return ChatLink_JoinRoom(&record, Main_GetWindow(), &room) == CHAT_OK ? 1 : 0;
}
