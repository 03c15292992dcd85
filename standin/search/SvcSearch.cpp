// Finding people among the seeded users: the indexed search by headers,
// the profile search by query, the chat-user search, the online-search
// registration and the condition and match folders it leads to.
#include "Services.h"

#include "TextCodec.h"

#include <cstdlib>
#include <ctime>

namespace {

// A profile property of the seed, "" when the user has none.
std::string Property(const CUser& user, const std::string& name)
{
    for (const auto& property : user.Profile)
        if (Text_EqualNoCase(property.first, name))
            return property.second;
    return std::string();
}

std::string QueryItem(const CServiceRequest& request, const char* name)
{
    auto it = request.Query.find(name);
    return it == request.Query.end() ? std::string() : it->second;
}

bool Contains(const std::string& text, const std::string& part)
{
    return Text_Lower(text).find(Text_Lower(part)) != std::string::npos;
}

int BirthYear(const CUser& user)
{
    const std::string birthday = Property(user, "Birthday");
    return birthday.size() >= 4 ? atoi(birthday.substr(0, 4).c_str()) : 0;
}

int AgeOf(const CUser& user)
{
    const int year = BirthYear(user);
    if (year == 0)
        return 0;
    const time_t now = time(nullptr);
    struct tm local = {};
    localtime_s(&local, &now);
    return local.tm_year + 1900 - year + 1;
}

// "M" or "F" of the seed as the indexed search's gender code.
int GenderCode(const CUser& user)
{
    const std::string gender = Property(user, "Gender");
    return gender == "M" ? 1 : gender == "F" ? 2 : 0;
}

bool NameMatches(const CUser& user, const std::string& id, const std::string& nick, const std::string& name,
                 const std::string& domain)
{
    if (!id.empty() && !Text_EqualNoCase(id, user.Id) && !Text_EqualNoCase(id + "@" + domain, user.Id))
        return false;
    if (!nick.empty() && !Contains(user.NickName, nick))
        return false;
    return name.empty() || Contains(Property(user, "RealName"), name);
}

CResultItem UserItem(const CUser& user)
{
    CResultItem item;
    item.Href = "pmtp:///" + user.Id;
    item.Add("NickName", user.NickName);
    const std::string realName = Property(user, "RealName");
    if (!realName.empty())
        item.Add("RealName", realName);
    return item;
}

void IndexedSearch(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const std::string age = request.Header("opage");
    const std::string gender = request.Header("opgender");
    std::vector<CResultItem> items;
    for (const CUser* user : state->Users.All()) {
        if (!NameMatches(*user, request.Header("opid"), request.Header("opnickname"), request.Header("oprealname"),
                         state->Users.Domain()))
            continue;
        if (!gender.empty() && atoi(gender.c_str()) != GenderCode(*user))
            continue;
        CResultItem item = UserItem(*user);
        if (GenderCode(*user))
            item.Add("Gender", std::to_string(GenderCode(*user)));
        if (AgeOf(*user))
            item.Add("Age", std::to_string(AgeOf(*user)));
        items.push_back(item);
    }
    reply->SetList(items);
}

// "Operation: Set" with the profile lines registers, "Unset" withdraws.
void Register(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    CUser* user = state->Users.Find(request.User);
    if (Text_EqualNoCase(request.Header("operation"), "Set"))
        user->OnlineOptions = Text_ParseColonLines(request.Body);
    else
        user->OnlineOptions.clear();
    reply->SetList({});
}

// Users registered for the online search, the asking user left out, in a
// folder of the given type whose children are of the child type.
void RegisteredFolder(CStandinState* state, const CServiceRequest& request, const char* folderType,
                      const char* childType, CServiceReply* reply)
{
    CResultItem folder;
    folder.Href = state->BaseUrl + "/" + folderType;
    folder.IsContainer = true;
    folder.Add("type", folderType);
    for (const CUser* user : state->Users.All()) {
        if (user->OnlineOptions.empty() || Text_EqualNoCase(user->Id, request.User))
            continue;
        CResultItem child = UserItem(*user);
        child.Add("type", childType);
        folder.Children.push_back(child);
    }
    reply->SetList({folder});
}

// Users in a room or a waiting room of the chat server, by the ids of the
// seed; the server knows a user by the full id or by its local part.
const CChatPlace* PlaceOf(const std::vector<CChatPlace>& places, const CUser& user, const std::string& domain)
{
    for (const CChatPlace& place : places)
        if (Text_EqualNoCase(place.UserId, user.Id) || Text_EqualNoCase(place.UserId + "@" + domain, user.Id))
            return &place;
    return nullptr;
}

// What the find-users dialog needs to enter the place: a waiting room is
// "standby" and named after its channel.
void AddPlace(const CStandinState& state, const CChatPlace& place, CResultItem* item)
{
    const bool waiting = place.RoomId.empty();
    item->Add("roomname", Text_FormEncode(waiting ? place.Channel : place.Title));
    item->Add("catename", Text_FormEncode(place.Channel));
    item->Add("ipaddr", "127.0.0.1").Add("port", std::to_string(state.ChatPort));
    item->Add("servid", place.ServId).Add("catid", place.CatId);
    item->Add("maxmembers", std::to_string(place.MaxMembers));
    item->Add("roomtype", waiting ? "standby" : place.RoomType);
    item->Add("infoqueryurl", state.BaseUrl + "/ChatChannels?servid=" + place.ServId);
    item->Add("roomid", place.RoomId);
}

}  // namespace

void Svc_OnlineSearch(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    if (!request.Header("operation").empty())
        Register(state, request, reply);
    else
        IndexedSearch(state, request, reply);
}

// type=1: by id, NickName and RealName; type=2: by profile. Both narrow by
// FromYear/ToYear, Gender (M or F) and Region (a code letter).
void Svc_OfflineSearch(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const std::string type = QueryItem(request, "type");
    if (type != "1" && type != "2") {
        reply->Status = 400;
        return;
    }
    const int fromYear = atoi(QueryItem(request, "fromyear").c_str());
    const int toYear = atoi(QueryItem(request, "toyear").c_str());
    std::vector<CResultItem> items;
    for (const CUser* user : state->Users.All()) {
        if (type == "1" && !NameMatches(*user, QueryItem(request, "id"), QueryItem(request, "nickname"),
                                        QueryItem(request, "realname"), state->Users.Domain()))
            continue;
        if (fromYear && (BirthYear(*user) < fromYear || BirthYear(*user) > toYear))
            continue;
        const std::string gender = QueryItem(request, "gender");
        if (!gender.empty() && gender != Property(*user, "Gender"))
            continue;
        const std::string region = QueryItem(request, "region");
        if (!region.empty() && region != Property(*user, "Region"))
            continue;
        CResultItem item = UserItem(*user);
        for (const char* name : {"Birthday", "Region", "Gender", "Occupation", "HobbyDesc"}) {
            const std::string value = Property(*user, name);
            if (!value.empty())
                item.Add(name, value);
        }
        items.push_back(item);
    }
    reply->SetList(items);
}

// Users in a room or waiting room of the chat server, and users whose seed
// puts them in a chat room ("roomname"), by seek_id, seek_nick and
// seek_name.
void Svc_ChatSearch(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const std::vector<CChatPlace> places = state->ChatPlaces ? state->ChatPlaces() : std::vector<CChatPlace>();
    std::vector<CResultItem> items;
    for (const CUser* user : state->Users.All()) {
        const CChatPlace* place = PlaceOf(places, *user, state->Users.Domain());
        const std::string room = Property(*user, "roomname");
        if ((!place && room.empty())
            || !NameMatches(*user, QueryItem(request, "seek_id"), QueryItem(request, "seek_nick"),
                            QueryItem(request, "seek_name"), state->Users.Domain()))
            continue;
        CResultItem item;
        item.Href = state->BaseUrl + "/ChatSearch#" + user->Id;
        item.Add("userid", user->Id).Add("nickname", Text_FormEncode(user->NickName));
        const std::string name = Property(*user, "RealName");
        item.Add("name", name.empty() ? "novalue" : Text_FormEncode(name));
        if (place) {
            AddPlace(*state, *place, &item);
        } else {
            item.Add("roomname", Text_FormEncode(room));
            const std::string category = Property(*user, "catename");
            item.Add("catename", category.empty() ? "null" : Text_FormEncode(category));
        }
        items.push_back(item);
    }
    reply->SetList(items);
}

// The users of the chat server's room "roomid", in order of entry, by their
// full ids: an unknown room has none.
void Svc_ChatViewerList(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const std::string roomId = QueryItem(request, "roomid");
    if (roomId.empty()) {
        reply->Status = 400;
        return;
    }
    std::vector<CResultItem> items;
    for (const CChatPlace& place : state->ChatPlaces ? state->ChatPlaces() : std::vector<CChatPlace>()) {
        if (place.RoomId != roomId)
            continue;
        const bool full = place.UserId.find('@') != std::string::npos;
        CResultItem item;
        item.Href = "pmtp:///" + place.UserId + (full ? "" : "@" + state->Users.Domain());
        item.Add("nick", place.Nick);
        items.push_back(item);
    }
    reply->SetList(items);
}

void Svc_ChatRoomInfo(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    if (Standin_SessionUser(state, request).empty()) {
        reply->Status = 401;
        return;
    }
    const std::string roomId = QueryItem(request, "roomid");
    if (roomId.empty()) {
        reply->Status = 400;
        return;
    }
    std::vector<CResultItem> members;
    const CChatPlace* room = nullptr;
    const std::vector<CChatPlace> places = state->ChatPlaces ? state->ChatPlaces() : std::vector<CChatPlace>();
    for (const CChatPlace& place : places) {
        if (place.RoomId != roomId)
            continue;
        room = room ? room : &place;
        const bool full = place.UserId.find('@') != std::string::npos;
        CResultItem member;
        member.Href = "pmtp:///room" + roomId + "#" + place.UserId + (full ? "" : "@" + state->Users.Domain());
        member.Add("NickName", place.Nick);
        members.push_back(member);
    }
    if (!room) {
        reply->SetList({});
        return;
    }
    reply->Body = Standin_WriteResultList(members, {{"Title", room->Title},
                                                    {"MaxMembers", std::to_string(room->MaxMembers)},
                                                    {"CurrentMembers", std::to_string(members.size())},
                                                    {"RoomType", room->RoomType}});
}

void Svc_CondiBuddy(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    RegisteredFolder(state, request, "CondiBuddyFolder", "CondiBuddy", reply);
}

void Svc_MatchBuddy(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    RegisteredFolder(state, request, "MatchBuddyFolder", "MatchBuddyItem", reply);
}
