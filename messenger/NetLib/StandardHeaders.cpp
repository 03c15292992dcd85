#include "StandardHeaders.h"

#include "AuthToken.h"
#include "Base64.h"

#include <cstring>
#include <vector>

namespace {

const size_t kAuthKeySize = 1024;

bool Empty(const char* text)
{
    return !text || !*text;
}

const char* Text(const char* text)
{
    return text ? text : "";
}

}  // namespace

std::string NetReq_BasicAuth(const char* user, const char* password)
{
    std::string pair = Text(user);
    if (password) {
        pair += ':';
        pair += password;
    }
    std::vector<char> encoded(Base64_EncodedSize(pair.size()));
    Base64_Encode(pair.data(), pair.size(), encoded.data());
    return std::string("Basic ") + encoded.data();
}

int NetReq_AppendHeader(std::string* block, const char* name, const char* value)
{
    if (Empty(name) || Empty(value) || strpbrk(name, "\r\n:") || strpbrk(value, "\r\n"))
        return 0;
    if (!block->empty())
        *block += "\r\n";
    *block += name;
    *block += ": ";
    *block += value;
    return 1;
}

void NetReq_BuildStandardHeaders(const NETHEADERINPUT& in, std::string* headers, std::string* cookie)
{
    const bool trusted = in.ServiceHost || in.Peer;
    NetReq_AppendHeader(headers, "id", in.FullId);
    const bool byLoginId = !Empty(in.LoginIdDomain) && !Empty(in.HomeDomain) && _stricmp(in.HomeDomain, in.LoginIdDomain) == 0;
    NetReq_AppendHeader(headers, "QPN", byLoginId ? in.LoginId : in.UserNumber);
    if (in.OldNumber)
        NetReq_AppendHeader(headers, "OldQPN", in.UserNumber);
    const std::string authorization = in.UseStoredLogin && in.ServiceHost ? NetReq_BasicAuth(in.UserNumber, Text(in.StoredPassword))
                                                                           : NetReq_BasicAuth(in.FullId, " ");
    NetReq_AppendHeader(headers, "Authorization", authorization.c_str());
    // The peer token is for the buddy's server alone: the service, the relay
    // and the offline queue know the caller by the session cookie.
    if (in.Peer) {
        char token[kAuthKeySize];
        if (Crypt_MakeAuthKey(token, sizeof token, in.TargetId, in.FullId, in.TargetId, in.UserNumber))
            NetReq_AppendHeader(headers, "AuthKey", token);
    }
    NetReq_AppendHeader(headers, "OEMVersion", in.EditionName);
    NetReq_AppendHeader(headers, "MSGR-VER", "2.2");
    NetReq_AppendHeader(headers, "QPLanguage", in.Language);
    if (!Empty(in.LocalAddress)) {
        NetReq_AppendHeader(headers, "MyAddress", in.LocalAddress);
        NetReq_AppendHeader(headers, in.PortHeader, std::to_string(in.LocalPort).c_str());
    }
    NetReq_AppendHeader(headers, "IsPrivateIP", std::to_string(in.PrivateIp).c_str());
    // The peer server takes only bodies of this type.
    if (in.Peer)
        NetReq_AppendHeader(headers, "Content-Type", "quill/rdf");

    *cookie = std::string("From=Quill;id=") + Text(in.LoginId) + ";QPN=" + Text(in.UserNumber);
    if (trusted && in.TalvoEdition && !Empty(in.LoginAuth))
        *cookie += std::string(";Auth=") + in.LoginAuth;
    if (!Empty(in.EditionName) && !in.OwnEdition)
        *cookie += std::string(";OEMVersion=") + in.EditionName;
    if (trusted && in.OwnEdition && !Empty(in.SessionCookie))
        *cookie += std::string(";") + in.SessionCookie;
}
