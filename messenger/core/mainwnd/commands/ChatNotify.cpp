#include <winsock2.h>

#include "ChatNotify.h"

#include "AvatarNotify.h"
#include "BuddyTree.h"
#include "ChatItemLink.h"
#include "ChatInviteDialog.h"
#include "ChatLink.h"
#include "ChatStartDialog.h"
#include "ChatWaitingRoom.h"
#include "Contact.h"
#include "FindUsers.h"
#include "FortuneCompat.h"
#include "FortuneReading.h"
#include "MainMessages.h"
#include "MainState.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "RoomChatIds.h"
#include "RoomInfo.h"
#include "SendDialog.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "SkinRes.h"
#include "SpamReport.h"
#include "TreeOpeners.h"
#include "WebMail.h"
#include "rdflib.h"

#include <memory>
#include <string>

namespace {

// The program's own commands.
const WPARAM kShowRoomInfo = 40164;
const WPARAM kEnterRoomAt = 40165;
const WPARAM kRoomDescription = 40166;
const WPARAM kRoomInfoReply = 40167;
const WPARAM kRoomInfoShow = 40352;

// A room member as the library describes one: room window, 0, room title,
// the host's address kind, the member's id and nick.
struct CMember {
    HWND Room;
    const char* Id;
    const char* Nick;
};

bool ReadMember(LPARAM lParam, CMember* member)
{
    const LONG_PTR* words = reinterpret_cast<const LONG_PTR*>(lParam);
    if (!words)
        return false;
    member->Room = reinterpret_cast<HWND>(words[0]);
    member->Id = reinterpret_cast<const char*>(words[4]);
    member->Nick = reinterpret_cast<const char*>(words[5]);
    return member->Id && *member->Id;
}

// The nick the buddy list knows the member by; null for a stranger.
const char* ContactNick(const char* id)
{
    CContact* contact = Contact_FindById(id);
    return contact ? contact->GetNickName(1) : nullptr;
}

void MemberCommand(WPARAM code, const CMember& member)
{
    switch (code) {
    case CHATNOTIFY_COMPAT:
        Fortune_CompatWithId(member.Room, member.Id);
        break;
    case CHATNOTIFY_SENDMESSAGE:
        Tree_OpenMessageDialog(member.Id, ContactNick(member.Id), member.Room, nullptr);
        break;
    case CHATNOTIFY_ONETOONE:
        Tree_OpenChatRequestDialog(member.Id, ContactNick(member.Id), member.Room);
        break;
    case CHATNOTIFY_PROFILE:
        Tree_OpenProfile(member.Id, member.Room);
        break;
    case CHATNOTIFY_ADDBUDDY:
        Tree_AddBuddyToChosenGroup(member.Room, member.Id, member.Nick);
        break;
    case CHATNOTIFY_SENDFILE:
        Tree_OpenFileSendDialog(member.Id, ContactNick(member.Id), member.Room);
        break;
    case CHATNOTIFY_MAIL:
        SvcUrl_OpenMailWrite(member.Id);
        break;
    default:
        break;
    }
}

// A room's report: kind, count, the members' ids and nicks, the room's
// last lines.
void ReportRoomSpam(LPARAM lParam)
{
    const LONG_PTR* words = reinterpret_cast<const LONG_PTR*>(lParam);
    if (!words)
        return;
    const char* const* ids = reinterpret_cast<const char* const*>(words[2]);
    const char* const* nicks = reinterpret_cast<const char* const*>(words[3]);
    const char* text = reinterpret_cast<const char*>(words[4]);
    SpamReportInfo info;
    info.Kind = static_cast<int>(words[0]);
    for (LONG_PTR i = 0; ids && i < words[1]; ++i)
        if (ids[i])
            info.Users.push_back({ids[i], nicks && nicks[i] ? nicks[i] : ""});
    info.Content = text ? text : "";
    Msg_ShowSpamReport(GetResourceHandle(), Main_GetWindow(), info);
}

// A room's invite button: {room window, invitation URL, title}. A chat
// server's room names its id in the URL.
void InviteToRoom(LPARAM lParam)
{
    const LONG_PTR* words = reinterpret_cast<const LONG_PTR*>(lParam);
    const char* url = words ? reinterpret_cast<const char*>(words[1]) : nullptr;
    if (!url)
        return;
    char roomId[50] = "";
    const bool named = ChatLink_GetPPCPValueByKey(url, "roomid", roomId, sizeof roomId) != 0;
    ChatLink_ShowInviteDialog(GetResourceHandle(), reinterpret_cast<HWND>(words[0]), nullptr, url, 0,
                              named ? roomId : nullptr);
}

// The service counts the one-to-one and secret rooms entered and left.
void LogPrivateRoom(bool entering, bool secret)
{
    char url[kServiceUrlSize] = "";
    if (!*Config_GetUrlKey(url, sizeof url, "PPChatLog", ""))
        return;
    const std::string full = std::string(url) + (entering ? "?type=in&chatkind=" : "?type=out&chatkind=")
        + (secret ? "secret" : "onetoone");
    auto* request = new CRdfOneWayRequest(full.c_str(), 0);
    request->SetMode(kNetModeSilent);
    request->Send();
}

void AskRoomDescription(const char* address)
{
    auto* request = new CRdfRequest(address, 0);
    request->SetOwner(Main_GetWindow(), WM_PPCHAT, kRoomDescription);
    request->Send();
}

void EnterDescribedRoom(RDF_Resource reply)
{
    RDF_Resource room = reply ? RDF_GetFirstResult(reply) : nullptr;
    const char* url = room ? RDF_GetPropertyUrl(room, "url") : nullptr;
    if (url && *url)
        ChatLink_JoinRoomFromInvite(url);
}

// Two room members' chart: {owner, id, nick, birth text} of each; the
// second is of the other gender for 1527. A birth text without all ten
// digits leaves a date the chart rejects.
void ShowMembersChart(WPARAM code, LPARAM lParam)
{
    const LONG_PTR* words = reinterpret_cast<const LONG_PTR*>(lParam);
    if (!words)
        return;
    std::unique_ptr<Fortune_PersonStruct[]> persons(new Fortune_PersonStruct[2]);
    for (int p = 0; p < 2; ++p) {
        const char* const* texts = reinterpret_cast<const char* const*>(words + 1 + 3 * p);
        const int gender = p == 1 && code == CHATNOTIFY_CHARTOTHER ? 1 : 0;
        Fortune_InitPerson(&persons[p], texts[0], texts[1], nullptr, gender, nullptr);
        Fortune_SplitBirthText(texts[2], &persons[p].Year, &persons[p].Month, &persons[p].Day, &persons[p].Hour);
    }
    Fortune_ShowCoupleView(reinterpret_cast<HWND>(words[0]), GetResourceHandle(), &persons[0], &persons[1], 1);
}

// The room a room-information reply names; when the dialog finds it gone,
// the room's items leave the trees.
void ShowRepliedRoom(RDF_Resource reply)
{
    RDF_Resource room = reply ? RDF_GetFirstResult(reply) : nullptr;
    const char* url = room ? RDF_GetPropertyUrl(room, "url") : nullptr;
    const char* id = room ? RDF_GetResourceId(room) : nullptr;
    if (!url || !*url)
        return;
    const std::string roomUrl = url;
    std::string roomId = id ? id : "";
    if (ChatLink_ShowRoomInfo(GetResourceHandle(), Main_GetWindow(), roomUrl.c_str()) != 0 || roomId.empty())
        return;
    roomId = roomId.substr(0, roomId.find('#'));
    const size_t slash = roomId.rfind('/');
    if (slash != std::string::npos)
        roomId[slash] = '#';
    ChatLink_RemoveRoomItems(roomId.c_str());
}

}  // namespace

LRESULT ChatLink_OnChatNotify(WPARAM code, LPARAM lParam)
{
    CMember member;
    switch (code) {
    case CHATNOTIFY_SENDMESSAGE:
    case CHATNOTIFY_ONETOONE:
    case CHATNOTIFY_PROFILE:
    case CHATNOTIFY_ADDBUDDY:
    case CHATNOTIFY_SENDFILE:
    case CHATNOTIFY_MAIL:
    case CHATNOTIFY_COMPAT:
        if (ReadMember(lParam, &member))
            MemberCommand(code, member);
        return 1;
    case CHATNOTIFY_ERROR:
        MessageBoxA(Main_GetWindow(), Util_GetResString(static_cast<UINT>(lParam), 1),
                    Util_GetResString(IDS_CHAT_CAPTION, 1), MB_OK);
        return 1;
    case CHATNOTIFY_MEMO:
        Msg_OpenMemoAnswer(Main_GetWindow(), reinterpret_cast<const _CHAT_MESSAGE*>(lParam));
        return 1;
    case CHATNOTIFY_SEARCH: {
        CFindUsersRequest request;
        request.SingleSelect = 0;
        request.Mode = FINDUSERS_ALL_CHAT;
        Search_ShowFindUsersDialog(GetResourceHandle(), Main_GetWindow(), &request);
        return 1;
    }
    case CHATNOTIFY_INVITE:
        InviteToRoom(lParam);
        return 1;
    case CHATNOTIFY_CREATEDIALOG:
        if (!lParam)
            return 0;
        return ChatLink_ShowChatStartDialog(GetResourceHandle(), Main_GetWindow(),
                                            reinterpret_cast<const _CHAT_CS*>(lParam), nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    case CHATNOTIFY_AVATAR:
    case CHATNOTIFY_AVATARPLACE:
    case CHATNOTIFY_AVATARSEL:
    case CHATNOTIFY_AVATARFREE:
    case CHATNOTIFY_AVATARLIST:
        return Avatar_OnChatNotify(code, lParam);
    case CHATNOTIFY_CHARTSAME:
    case CHATNOTIFY_CHARTOTHER:
        ShowMembersChart(code, lParam);
        return 1;
    case CHATNOTIFY_SPAM:
        ReportRoomSpam(lParam);
        return 1;
    case CHATNOTIFY_PRIVATEOPENED:
    case CHATNOTIFY_PRIVATECLOSED:
        LogPrivateRoom(code == CHATNOTIFY_PRIVATEOPENED, lParam != 0);
        return 1;
    case kShowRoomInfo:
        if (lParam && *reinterpret_cast<const char*>(lParam))
            ChatLink_ShowRoomInfo(GetResourceHandle(), Main_GetWindow(), reinterpret_cast<const char*>(lParam));
        return 1;
    case CHATNOTIFY_CHANNELLIST:
    case CHATNOTIFY_ROOMCHANNEL:
        return ChatLink_AskChannelList(code, lParam);
    case kChatChannelListReply:
    case kChatRoomChannelReply:
        return ChatLink_OnChannelList(code, lParam);
    case kChatCommunityRoomItem:
    case kChatChannelRoomItem:
        return ChatLink_OnWaitingRoomItem(code, lParam);
    case kEnterRoomAt:
        if (lParam && *reinterpret_cast<const char*>(lParam))
            AskRoomDescription(reinterpret_cast<const char*>(lParam));
        return 1;
    case kRoomDescription:
        EnterDescribedRoom(reinterpret_cast<RDF_Resource>(lParam));
        return 1;
    case kRoomInfoReply:
        // The modal dialog opens once the current message is done.
        if (lParam)
            PostMessageA(Main_GetWindow(), WM_PPCHAT, kRoomInfoShow, lParam);
        return 1;
    case kRoomInfoShow:
        ShowRepliedRoom(reinterpret_cast<RDF_Resource>(lParam));
        return 1;
    default:
        return 1;
    }
}
