// Authentication, login, logout and the user's own profile.
#include "Services.h"

namespace {

std::string QueryItem(const CServiceRequest& request, const char* name)
{
    auto it = request.Query.find(name);
    return it == request.Query.end() ? std::string() : it->second;
}

// Compares every byte, so that timing tells nothing of where they differ.
bool SamePassword(const std::string& stored, const std::string& given)
{
    if (stored.empty() || stored.size() != given.size())
        return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ stored[i]);
    return difference == 0;
}

CResultItem UserResult(const CStandinState& state, const char* service, const CUser& user)
{
    CResultItem result;
    result.Href = state.BaseUrl + service + "#" + user.Id;
    return result;
}

}  // namespace

void Svc_AuthUser(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const std::string id = QueryItem(request, "id");
    std::string password = QueryItem(request, "pw");
    if (password.empty())
        password = QueryItem(request, "password");
    CUser* user = state->Users.Find(id);
    std::string key;
    if (user != nullptr && SamePassword(user->Password, password))
        key = state->Keys.IssueSession(*user, state->Host, state->Clock());
    else
        key = state->Keys.SealRefusal();
    if (key.empty()) {
        reply->Status = 503;
        return;
    }
    CResultItem result;
    // One href per typed id, so that a later reply replaces this one.
    result.Href = state->BaseUrl + "/AuthUser#" + state->Users.Qualify(id);
    result.Add("key", key);
    reply->SetList({result});
}

void Svc_Login(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    CUser* user = state->Users.Find(request.User);
    user->Status = "Online";
    user->Url = Svc_PeerUrl(request);
    CResultItem result = UserResult(*state, "/Login", *user);
    // Everyone meets on this one machine; a user the seed puts behind a
    // private network is told so, and peers outside then use the relay.
    result.Add("LoginTime", std::to_string(state->Clock()))
        .Add("IsPrivateIP", std::to_string(user->PrivateNetwork));
    result.Add("NickName", user->NickName).Add("RealName", user->NickName);
    reply->SetList({result});
}

void Svc_Logout(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    CUser* user = state->Users.Find(request.User);
    user->Status = "Offline";
    user->Url.clear();
    state->Keys.End(user->Id);
    reply->SetList({});
}

void Svc_MyProfile(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const CUser* user = state->Users.Find(request.User);
    CResultItem result = UserResult(*state, "/MyProfile", *user);
    result.Add("NickName", user->NickName).Add("RealName", user->NickName);
    reply->SetList({result});
}
