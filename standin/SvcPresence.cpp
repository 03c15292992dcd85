// Presence: status lists (Status, StatusEx) and the own-status upload.
#include "Services.h"

#include "TextCodec.h"

#include <winsock2.h>

#include <cstdlib>

namespace {

const char* const kStatusNames[] = {"Online", "Busy", "Absent", "Sad", "Waiting", "Offline"};

// The user's known spelling of a status name, or null.
const char* KnownStatus(const std::string& name)
{
    for (const char* known : kStatusNames)
        if (Text_EqualNoCase(name, known))
            return known;
    return nullptr;
}

// How long a peer has to take a connection before it counts as gone.
const long kPeerProbeMicroseconds = 300000;

// Whether the user's own web server still takes connections: a client that
// was killed never logged out, so its address would stay forever.
bool PeerAlive(const std::string& url)
{
    const std::string prefix = "http://";
    if (url.compare(0, prefix.size(), prefix) != 0)
        return false;
    const size_t colon = url.rfind(':');
    if (colon == std::string::npos || colon < prefix.size())
        return false;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(strtol(url.c_str() + colon + 1, nullptr, 10)));
    address.sin_addr.s_addr = inet_addr(url.substr(prefix.size(), colon - prefix.size()).c_str());
    if (address.sin_addr.s_addr == INADDR_NONE || address.sin_port == 0)
        return false;
    SOCKET probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (probe == INVALID_SOCKET)
        return true;
    u_long nonBlocking = 1;
    ioctlsocket(probe, FIONBIO, &nonBlocking);
    bool alive = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (!alive && WSAGetLastError() == WSAEWOULDBLOCK) {
        fd_set writable;
        fd_set failed;
        FD_ZERO(&writable);
        FD_ZERO(&failed);
        FD_SET(probe, &writable);
        FD_SET(probe, &failed);
        timeval wait = {0, kPeerProbeMicroseconds};
        alive = select(0, nullptr, &writable, &failed, &wait) > 0 && FD_ISSET(probe, &writable);
    }
    closesocket(probe);
    return alive;
}

void StatusList(CStandinState* state, const CServiceRequest& request, bool withUserDefined, CServiceReply* reply)
{
    std::string ids = request.Header("idlist");
    if (ids.empty())
        ids = request.Header("qpnlist");
    std::vector<CResultItem> entries;
    for (const std::string& id : Text_SplitIds(ids)) {
        CUser* user = state->Users.Find(id);
        if (user == nullptr)
            continue;
        if (state->ProbePeers && !user->Url.empty() && !PeerAlive(user->Url)) {
            user->Url.clear();
            user->Status = "Offline";
        }
        CResultItem entry;
        entry.Href = "pmtp:///" + user->Id;
        entry.Add("Status", user->Url.empty() ? "Offline" : user->Status).Add("url", user->Url);
        entry.Add("IsPrivateIP", std::to_string(user->PrivateNetwork)).Add("NickName", user->NickName);
        entry.Add("RedirCS", user->RedirCS.empty() ? "0" : user->RedirCS);
        if (withUserDefined && !user->UserDefined.empty())
            entry.Add("UserDefined", user->UserDefined);
        entries.push_back(entry);
    }
    reply->SetList(entries);
}

std::string LineValue(const std::map<std::string, std::string>& lines, const char* name)
{
    auto it = lines.find(name);
    return it == lines.end() ? std::string() : it->second;
}

}  // namespace

std::string Svc_PeerUrl(const CServiceRequest& request)
{
    // The address is where the request came from, never what the client
    // claims, so that nobody can point others' messages elsewhere.
    const std::string port = request.Header("localport");
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
        return std::string();
    const long number = strtol(port.c_str(), nullptr, 10);
    if (number < 1 || number > 65535 || request.RemoteIp.empty())
        return std::string();
    return "http://" + request.RemoteIp + ":" + std::to_string(number);
}

void Svc_StatusList(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    StatusList(state, request, false, reply);
}

// The full custom presence of users whose checksum changed.
void Svc_StatusListEx(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    StatusList(state, request, true, reply);
}

// Body "Status:..\r\nPrivacy:..\r\nNickName:..\r\nRealName:.." and, with a
// custom presence, "UserDefined:.." and "RedirCS:..". The privacy option is
// left to the client, whose own filter decides what reaches it.
void Svc_SetStatus(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const std::map<std::string, std::string> lines = Text_ParseColonLines(request.Body);
    const char* status = KnownStatus(LineValue(lines, "status"));
    if (status == nullptr) {
        reply->Status = 400;
        return;
    }
    CUser* user = state->Users.Find(request.User);
    user->Status = status;
    if (user->Status == "Offline")
        user->Url.clear();
    else if (user->Url.empty())
        user->Url = Svc_PeerUrl(request);
    if (!LineValue(lines, "nickname").empty())
        user->NickName = LineValue(lines, "nickname");
    user->UserDefined = LineValue(lines, "userdefined");
    user->RedirCS = LineValue(lines, "redircs");
    CResultItem result;
    result.Href = state->BaseUrl + "/Status#" + user->Id;
    result.Add("LoginTime", std::to_string(state->Clock()));
    reply->SetList({result});
}
