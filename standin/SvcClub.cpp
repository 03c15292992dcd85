// Club membership: joining and leaving a club at "<club url>/Member", the
// club url being this stand-in's "/Club?id=<club>". The two bodies differ
// by one blank, as the program sends them.
#include "Services.h"

#include <cctype>

namespace {

const char kMemberSuffix[] = "/Member";

bool IsPlainName(const std::string& name)
{
    if (name.empty() || name.size() > 64)
        return false;
    for (char c : name)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            return false;
    return true;
}

// The club of "id=<club>/Member", "" when the query names none.
std::string ClubOf(const CServiceRequest& request)
{
    auto id = request.Query.find("id");
    if (id == request.Query.end())
        return std::string();
    const std::string& value = id->second;
    const size_t suffix = sizeof kMemberSuffix - 1;
    if (value.size() <= suffix || value.compare(value.size() - suffix, suffix, kMemberSuffix) != 0)
        return std::string();
    const std::string club = value.substr(0, value.size() - suffix);
    return IsPlainName(club) ? club : std::string();
}

CResultItem JoinedClub(const CStandinState& state, const std::string& club)
{
    const std::string url = state.BaseUrl + "/Club?id=" + club;
    CResultItem item;
    item.Href = url;
    item.Add("name", club).Add("type", "Club").Add("Joined", "Y").Add("url", url);
    item.IsContainer = true;
    CResultItem members;
    members.Href = url + "#members";
    const auto found = state.ClubMembers.find(club);
    const size_t count = found == state.ClubMembers.end() ? 0 : found->second.size();
    members.Add("name", std::to_string(count)).Add("type", "MemberInfo");
    item.Children.push_back(members);
    return item;
}

}  // namespace

void Svc_ClubMember(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const std::string club = ClubOf(request);
    if (club.empty()) {
        reply->Status = 404;
        return;
    }
    const std::string operation = request.Header("operation");
    if (operation == "ADD" && request.Body == "Command:ClubJoin") {
        state->ClubMembers[club].insert(request.User);
        reply->SetList({JoinedClub(*state, club)});
        return;
    }
    if (operation == "DELETE" && request.Body == "Command: ClubJoin") {
        state->ClubMembers[club].erase(request.User);
        reply->SetList({});
        return;
    }
    reply->Status = 400;
}
