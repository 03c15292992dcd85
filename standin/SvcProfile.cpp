// Profiles of other users, as the profile dialog asks for them.
#include "Services.h"

#include <string>

namespace {

int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

// Standard base64 with padding; false for any other character.
bool DecodeBase64(const std::string& text, std::string* bytes)
{
    bytes->clear();
    unsigned int bits = 0;
    int held = 0;
    for (char c : text) {
        if (c == '=')
            break;
        const int value = Base64Value(c);
        if (value < 0)
            return false;
        bits = (bits << 6) | static_cast<unsigned int>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes->push_back(static_cast<char>((bits >> held) & 0xFF));
        }
    }
    return true;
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
