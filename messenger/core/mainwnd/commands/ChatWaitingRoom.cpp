#include <winsock2.h>

#include "ChatWaitingRoom.h"

#include "ChatChannels.h"
#include "ChatLink.h"
#include "MainMessages.h"
#include "MainState.h"
#include "RdfRequest.h"
#include "Session.h"
#include "UrlCoding.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What a channel-list request hands its owner, valid during the call.
struct ChatListReply {
    void* CallerData;
    const char* ListText;
    RDF_Resource Reply;
};

class CChatListRequest : public CRdfRequest {
  public:
    CChatListRequest(const char* url, WPARAM code, const char* listText, void* callerData)
        : CRdfRequest(url, 0), m_ListText(listText ? listText : ""), m_CallerData(callerData)
    {
        SetOwner(Main_GetWindow(), WM_PPCHAT, code);
        SetRunReplyCommands(1);
        // A list that does not come leaves the waiting room as it was.
        SetMode(kNetModeSilent);
    }

    int OnResource(LPARAM reply) override
    {
        if (!reply)
            return CRdfRequest::OnResource(0);
        ChatListReply tail = {m_CallerData, m_ListText.c_str(), reinterpret_cast<RDF_Resource>(reply)};
        return CRdfRequest::OnResource(reinterpret_cast<LPARAM>(&tail));
    }

  private:
    std::string m_ListText;
    void* m_CallerData;
};

const char* Word(LPARAM record, int index)
{
    return reinterpret_cast<const char*>(reinterpret_cast<const LONG_PTR*>(record)[index]);
}

bool Filled(const char* text)
{
    return text && *text;
}

// A form-encoded value as text.
std::string Decoded(const char* text)
{
    std::string decoded(strlen(text) + 1, '\0');
    decoded.resize(Util_UrlDecode(&decoded[0], decoded.size(), text));
    return decoded;
}

}  // namespace

LRESULT ChatLink_AskChannelList(WPARAM code, LPARAM record)
{
    const char* url = record ? Word(record, 2) : nullptr;
    if (!Filled(url))
        return 1;
    // A room asks for the list of its own server; the waiting room for the
    // service's whole list.
    const bool forRoom = code == CHATNOTIFY_ROOMCHANNEL;
    void* room = forRoom ? reinterpret_cast<void*>(reinterpret_cast<const LONG_PTR*>(record)[0]) : nullptr;
    (new CChatListRequest(url, forRoom ? kChatRoomChannelReply : kChatChannelListReply, Word(record, 3), room))
        ->Send();
    return 1;
}

LRESULT ChatLink_OnChannelList(WPARAM code, LPARAM reply)
{
    const ChatListReply* tail = reinterpret_cast<const ChatListReply*>(reply);
    if (!tail || !tail->Reply)
        return 1;
    const CChatChannelInfo channels(RDF_GetResultList(tail->Reply), tail->ListText);
    if (!channels.Get()->Count)
        return 1;
    if (code == kChatRoomChannelReply)
        ChatLink_SetChannelAddr(channels.Get(), static_cast<HWND>(tail->CallerData));
    else
        ChatLink_SetChannelInfo(channels.Get());
    return 1;
}

LRESULT ChatLink_OnWaitingRoomItem(WPARAM code, LPARAM reply)
{
    RDF_Resource server = reply ? RDF_GetFirstResult(reinterpret_cast<RDF_Resource>(reply)) : nullptr;
    if (!server)
        return 1;
    const bool community = code == kChatCommunityRoomItem;
    static const std::vector<const char*> kCommunityKeys = {"srvip",    "srvport",  "servid",   "catid",
                                                            "kavoname", "kavonick", "usergrade"};
    static const std::vector<const char*> kChannelKeys = {"srvip", "srvport", "servid", "catid", "name", "url"};
    for (const char* key : community ? kCommunityKeys : kChannelKeys)
        if (!Filled(RDF_GetProperty(server, key)))
            return 1;
    const auto value = [server](const char* key) { return RDF_GetProperty(server, key); };
    const int port = atoi(value("srvport"));
    if (community) {
        const std::string name = Decoded(value("kavoname"));
        const std::string nick = Decoded(value("kavonick"));
        ChatLink_OpenWaitingRoom(value("srvip"), port, value("servid"), value("catid"), name.c_str(), nick.c_str(),
                                 "novalue", atoi(value("usergrade")), 0);
    } else {
        ChatLink_OpenWaitingRoom(value("srvip"), port, value("servid"), value("catid"), value("name"),
                                 g_Session.GetNickName(), value("url"), 5, 0);
    }
    return 1;
}
