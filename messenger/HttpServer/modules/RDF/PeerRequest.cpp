#include "PeerRequest.h"

#include "AuthToken.h"
#include "Base64.h"
#include "HttpSvrLink.h"
#include "LogFile.h"
#include "LogText.h"
#include "PeerMessage.h"
#include "PeerRecords.h"
#include "PrivacyFilter.h"
#include "SessionLink.h"
#include "SharedFileSet.h"
#include "rdflib.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

namespace {

const char kRuleEq[] = "==============================================================================\n";
const char kRuleDash[] = "------------------------------------------------------------------------------\n";
const char kRowIn[] = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";
const char kRowOut[] = ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>";

// Base64 of the longest path a file offer can name: long paths are
// offered too, as far as the request line holds them.
const size_t kMaxFilePathCode = 8000;

const char* Header(const CPeerRequest& request, const char* name)
{
    return HttpSvr_GetHeader(request.Headers, name);
}

bool Present(const char* text)
{
    return text && *text;
}

void LogRequest(const CPeerRequest& request)
{
    g_LogFile.Printf("%s", kRuleEq);
    g_LogFile.Printf("<PP Received> %s %s\n", Log_ScrubUrl(request.Uri).c_str(), kRowIn);
    g_LogFile.Printf("          Method=%d\n", request.Method);
    static const char* const names[] = {"QPN", "ToQPN", "id", "Toid"};
    for (const char* name : names) {
        if (const char* value = Header(request, name))
            g_LogFile.Printf("          %s=%s\n", name, value);
    }
    if (const char* port = Header(request, "LocalPort")) {
        char* host = RDF_DecodeValue(Header(request, "LocalHost"));
        g_LogFile.Printf("          LocalAddress=http://%s:%s\n", host ? host : "", port);
        RDF_Free(host);
    }
    if (const char* buddyType = Header(request, "BuddyType"))
        g_LogFile.Printf("          BuddyType=%s\n", buddyType);
    const char* version = Header(request, "MSGR-VER");
    g_LogFile.Printf("          MSGR-VER=%s\n", version ? version : "");
    if (request.Body) {
        g_LogFile.Printf("<Body> Size=%d\n", static_cast<int>(request.BodyLength));
        g_LogFile.Printf("%s%.*s\n%s", kRuleDash, static_cast<int>(request.BodyLength), request.Body, kRuleDash);
    }
}

void LogReply(const CPeerRequest& request, const CPeerReply& reply)
{
    g_LogFile.Printf("<PP Received OK> %s %s\n", Log_ScrubUrl(request.Uri).c_str(), kRowIn);
    g_LogFile.Printf("%s", kRuleEq);
    if (reply.Kind == PEER_REPLY_NONE)
        return;
    g_LogFile.Printf("<PP Send> Type=%d %s\n", reply.Kind, kRowOut);
    if (reply.Kind == PEER_REPLY_TEXT)
        g_LogFile.Printf("<Content> Size=%d\n%s\n", static_cast<int>(reply.Text.size()), reply.Text.c_str());
    g_LogFile.Printf("<PP Send OK> %s\n", kRowOut);
}

// The token (in secure mode) and the target. On success the reply learns
// who is asking: only what the token vouches for counts, so that a header
// alone never opens a file or the privacy lists to someone else.
bool CheckAccess(const CPeerRequest& request, CPeerReply* reply)
{
    const char* number = Header(request, "QPN");
    const char* toNumber = Header(request, "ToQPN");
    const char* id = Header(request, "id");
    const char* toId = Header(request, "Toid");
    if (HttpSvr_IsSecureMode()) {
        const char* token = Header(request, "AuthKey");
        const bool byNumber = Crypt_CheckAuthKey(token, 1, toNumber, number, 0) != 0;
        const bool byId = Crypt_CheckAuthKey(token, 1, toId, id, 1) != 0;
        if (!byNumber && !byId)
            return false;
        reply->SenderNumber = byNumber ? number : "";
        reply->SenderId = byId ? id : "";
    } else {
        reply->SenderNumber = number ? number : "";
        reply->SenderId = id ? id : "";
    }
    const char* ownNumber = HttpSvr_GetUserNumber();
    return (Present(toNumber) && strcmp(toNumber, ownNumber) == 0)
           || (Present(toId) && strcmp(toId, Session_GetFullId()) == 0);
}

bool IsSenderBlocked(const CPeerReply& reply)
{
    if (reply.SenderId.empty() && reply.SenderNumber.empty())
        return HttpSvr_IsSenderBlocked(nullptr, nullptr) != 0;
    return (!reply.SenderNumber.empty() && HttpSvr_IsSenderBlocked(reply.SenderNumber.c_str(), nullptr))
           || (!reply.SenderId.empty() && HttpSvr_IsSenderBlocked(reply.SenderId.c_str(), nullptr));
}

void AnswerStatus(CPeerReply* reply)
{
    const int status = IsSenderBlocked(*reply) ? 0 : HttpSvr_GetStatusIndex();
    CStringPool pool;
    char line[1024];
    snprintf(line, sizeof(line), "<child href=\"pmtp:///%s\" Status=\"%s\" NickName=\"%s\"  IsPrivateIP=\"%d\" />",
             pool.Escape(HttpSvr_GetUserNumber()), pool.Escape(HttpSvr_GetStatusName(status)),
             pool.Escape(Session_GetNickName()), HttpSvr_GetPrivateIpFlag());
    reply->Text = HttpSvr_WrapResultList(line);
    reply->Kind = PEER_REPLY_TEXT;
}

// The decoded path must be one text: a NUL inside would let the rest ride
// along behind an offered name.
bool DecodePath(const char* code, std::string* path)
{
    const size_t length = strlen(code);
    if (length == 0 || length > kMaxFilePathCode)
        return false;
    std::string decoded(length / 4 * 3 + 4, '\0');
    const int bytes = Base64_Decode(code, &decoded[0]);
    if (bytes <= 0 || memchr(decoded.data(), '\0', static_cast<size_t>(bytes)))
        return false;
    path->assign(decoded.data(), static_cast<size_t>(bytes));
    return true;
}

void AnswerFile(const char* code, CPeerReply* reply)
{
    reply->Kind = PEER_REPLY_NOT_OFFERED;
    std::string path;
    if (!DecodePath(code, &path))
        return;
    const bool offered = (!reply->SenderId.empty() && g_SharedFileSet.Contains(path.c_str(), reply->SenderId.c_str()))
                         || (!reply->SenderNumber.empty()
                             && g_SharedFileSet.Contains(path.c_str(), reply->SenderNumber.c_str()));
    if (offered) {
        reply->Kind = PEER_REPLY_FILE;
        reply->Text = path;
    }
}

}  // namespace

const char* HttpSvr_GetHeader(const table* headers, const char* name)
{
    return headers ? ap_table_get(headers, name) : nullptr;
}

int HttpSvr_HandlePeerRequest(const CPeerRequest& request, CPeerReply* reply)
{
    if (!request.Uri)
        return 0;
    // Whoever can reach the port can send; only a request that passed the
    // check is written out in full.
    if (!CheckAccess(request, reply)) {
        reply->Kind = PEER_REPLY_DENIED;
        g_LogFile.Printf("Authorization Failed. %.64s\n", Log_ScrubUrl(request.Uri).c_str());
        return 1;
    }
    LogRequest(request);
    const char* uri = request.Uri;
    if (request.Method == M_PUT) {
        if (strncasecmp(uri, "/Message", 8) == 0 && request.Body && request.BodyLength < kPeerBodyLimit)
            reply->Kind = HttpSvr_TakeMessage(request.ClientAddress, request.Body, request.BodyLength,
                                              reply->SenderId.c_str());
    } else if (request.Method == M_GET) {
        if (strncasecmp(uri, "/GetInfo", 8) == 0) {
            AnswerStatus(reply);
        } else if (strncmp(uri, "/File/", 6) == 0) {
            AnswerFile(uri + 6, reply);
        } else if (strncasecmp(uri, "/Dummy", 6) == 0) {
            reply->Text = "OK";
            reply->Kind = PEER_REPLY_TEXT;
        }
    }
    LogReply(request, *reply);
    return reply->Kind != PEER_REPLY_NONE;
}
