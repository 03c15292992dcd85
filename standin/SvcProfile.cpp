// Profiles of other users, as the profile dialog asks for them.
#include "Services.h"

#include "Base64Url.h"

#include <string>

namespace {

// Standard base64 with padding, read by the codec of the URL-safe alphabet
// that the session keys use; false for any other character.
bool DecodeBase64(const std::string& text, std::string* bytes)
{
    std::string safe = text.substr(0, text.find('='));
    for (char& c : safe) {
        if (c == '-' || c == '_')
            return false;
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    }
    return Base64Url_Decode(safe.c_str(), bytes) == 1;
}

// The seeded user that "Authorization: Basic ..." names with the right
// password, or null.
const CUser* BasicUser(CStandinState* state, const std::string& header)
{
    const std::string scheme = "Basic ";
    std::string pair;
    if (header.compare(0, scheme.size(), scheme) != 0 || !DecodeBase64(header.substr(scheme.size()), &pair))
        return nullptr;
    const size_t colon = pair.find(':');
    if (colon == std::string::npos)
        return nullptr;
    const CUser* user = state->Users.Find(pair.substr(0, colon));
    return user != nullptr && user->Password == pair.substr(colon + 1) ? user : nullptr;
}

std::string QueryItem(const CServiceRequest& request, const char* name)
{
    auto it = request.Query.find(name);
    return it == request.Query.end() ? std::string() : it->second;
}

}  // namespace

void Svc_UserProfile(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    std::string target = request.Header("targetqpn");
    if (!target.empty()) {
        if (BasicUser(state, request.Header("authorization")) == nullptr) {
            reply->Status = 401;
            return;
        }
    } else {
        target = QueryItem(request, "id");
    }
    // Ids of every domain are kept as the local part at the stand-in's own.
    const CUser* user = target.empty() ? nullptr : state->Users.Find(target.substr(0, target.find('@')));
    if (user == nullptr) {
        reply->SetList({});
        return;
    }
    CResultItem result;
    result.Href = state->BaseUrl + "/Profile#" + user->Id;
    result.Add("NickName", user->NickName);
    for (const auto& property : user->Profile)
        result.Add(property.first, property.second);
    reply->SetList({result});
}
