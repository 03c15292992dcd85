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

namespace {

// A value of a room URL carries its byte length, so that it may hold any
// character.
std::string RoomItem(const char* name, const std::string& value)
{
    return std::string(name) + ":" + std::to_string(value.size()) + "=" + value;
}

// The room URL an invitation or a room link enters, as the messenger's
// chat layer reads it.
std::string RoomUrl(const CStandinState& state, const CChatPlace& room)
{
    const std::string items = RoomItem("servid", room.ServId) + "&" + RoomItem("catid", room.CatId) + "&"
        + RoomItem("channel", room.Channel) + "&" + RoomItem("title", room.Title) + "&"
        + RoomItem("maxmembers", std::to_string(room.MaxMembers)) + "&" + RoomItem("viewmaxmembers", "0") + "&"
        + RoomItem("roomtype", room.RoomType) + "&"
        + RoomItem("infoqueryurl", state.BaseUrl + "/ChatChannels?servid=" + room.ServId) + "&"
        + RoomItem("roomid", room.RoomId);
    return "ppcp://127.0.0.1:" + std::to_string(state.ChatPort) + "/roominfo:" + std::to_string(items.size()) + "?"
        + items;
}

}  // namespace

// The description of the chat server's room "roomid": one result whose
// "url" enters it; an unknown room has none.
void Svc_ChatRoom(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    auto it = request.Query.find("roomid");
    if (it == request.Query.end() || it->second.empty()) {
        reply->Status = 400;
        return;
    }
    std::vector<CResultItem> items;
    for (const CChatPlace& place : state->ChatPlaces ? state->ChatPlaces() : std::vector<CChatPlace>()) {
        if (place.RoomId != it->second)
            continue;
        CResultItem item;
        item.Href = state->BaseUrl + "/ChatRoom#" + place.RoomId;
        item.Add("title", place.Title).Add("url", RoomUrl(*state, place));
        items.push_back(item);
        break;
    }
    reply->SetList(items);
}
