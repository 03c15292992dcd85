// Where clients find the chat server: the waiting-room entries of the chat
// channels, and the channel lists the waiting room asks for.
#include "Services.h"

namespace {

CResultItem ChannelItem(const CStandinState& state, const CSeedChannel& channel)
{
    CResultItem item;
    item.Href = "Chat:" + channel.ServId + "_" + channel.CatId;
    item.Add("servid", channel.ServId)
        .Add("catid", channel.CatId)
        .Add("srvip", "127.0.0.1")
        .Add("srvport", std::to_string(state.ChatPort))
        .Add("name", channel.Name);
    return item;
}

bool Wanted(const CServiceRequest& request, const char* name, const std::string& value)
{
    auto it = request.Query.find(name);
    return it == request.Query.end() || it->second.empty() || it->second == value;
}

}  // namespace

void Svc_ChatWaitRooms(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    std::vector<CResultItem> items;
    if (state->ChatPort != 0) {
        for (const CSeedChannel& channel : state->ChatChannels) {
            if (!Wanted(request, "servid", channel.ServId) || !Wanted(request, "catid", channel.CatId))
                continue;
            CResultItem item = ChannelItem(*state, channel);
            item.Add("type", "PWaitRoom").Add("url", state->BaseUrl + "/ChatChannels?servid=" + channel.ServId);
            items.push_back(item);
        }
    }
    reply->SetList(items);
}

void Svc_ChatChannels(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    auto svc = request.Query.find("svc");
    if (svc != request.Query.end() && svc->second == "roominfo") {
        Svc_ChatRoomInfo(state, request, reply);
        return;
    }
    std::vector<CResultItem> items;
    if (state->ChatPort != 0) {
        for (const CSeedChannel& channel : state->ChatChannels) {
            if (Wanted(request, "servid", channel.ServId))
                items.push_back(ChannelItem(*state, channel));
        }
    }
    reply->SetList(items);
}
