#include "MsgSend.h"

#include "ChatHandshake.h"
#include "ContactRules.h"
#include "LangResIds.h"
#include "LogFile.h"
#include "MessageIds.h"
#include "MsgLink.h"
#include "MsgRecord.h"
#include "MsgRoute.h"
#include "MsgStore.h"
#include "MsgTypes.h"
#include "MsgWindow.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceDomains.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "rdflib.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <ctime>
#include <string>
#include <vector>

namespace {

const WPARAM kCmdSentEcho = 40172;
const int kContactOnPhone = 9;
const size_t kIdSize = 256;

// Reports the final outcome of its recipient before the owner hears it:
// a failed record is marked in the sent list.
class CMsgSendRequest : public CRdfRequest {
public:
    CMsgSendRequest(HWND owner, const char* recipient) : CRdfRequest(nullptr, 0), m_Owner(owner), m_Recipient(recipient) {}

    void SetEcho(RDF_Resource record, const std::string& id)
    {
        m_Echo = record;
        m_RecordId = id;
    }

    int OnComplete(int ok, const char* contentType, const char* body, size_t size) override
    {
        if (!ok && m_Echo) {
            RDF_SetProperty(m_Echo, "SendFailed", "1");
            MsgStore_SaveSent(MsgMgr_GetWindow());
        }
        MsgLink_OnSendOutcome(m_Owner, m_Recipient.c_str(), m_RecordId.c_str(), ok ? 1 : 0);
        return CRdfRequest::OnComplete(ok, contentType, body, size);
    }

private:
    HWND m_Owner;
    std::string m_Recipient;
    std::string m_RecordId;
    RDF_Resource m_Echo = nullptr;
};

std::string QualifiedId(const char* id)
{
    char qualified[kIdSize] = "";
    snprintf(qualified, sizeof qualified, "%s", id);
    Config_QualifyUserId(qualified, sizeof qualified);
    return qualified;
}

// The buddy's resource, when the user has one.
RDF_Resource UserResource(const char* id)
{
    return RDF_GetBuddyResource(id, 0);
}

std::string DisplayName(const char* id)
{
    RDF_Resource user = UserResource(id);
    const char* nick = user ? RDF_GetProperty(user, "NickName") : nullptr;
    return nick && *nick ? nick : id;
}

int IsBuddyListChild(const char* id)
{
    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 1);
    return RDF_HasChildUserId(root, id) ? 1 : 0;
}

MsgRouteKind KindOf(const char* type)
{
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_FILEOFFER))
        return MSGKIND_FILE_OFFER;
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_INVITATION) || Msg_IsTypeWord(type, IDS_MSGTYPE_CHATREQUEST))
        return MSGKIND_CHAT;
    return MSGKIND_ORDINARY;
}

void Refuse(HWND owner, UINT textId, const char* recipient)
{
    char text[kResStringSize + kIdSize];
    snprintf(text, sizeof text, Util_GetResString(textId, 1), DisplayName(recipient).c_str());
    MessageBoxA(owner, text, Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK | MB_ICONINFORMATION);
}

// The offline server learns how to reach a recipient who is not online.
void AddOfflineMethod(CNetRequest* request, const char* recipient)
{
    RDF_Resource user = UserResource(recipient);
    if (user && Contact_StatusFromWord(RDF_GetProperty(user, "Status")).Status == kContactOnPhone) {
        request->AddHeader("Method", "PHONE");
        return;
    }
    char webMail[kConfigValueSize] = "";
    Config_GetString(webMail, sizeof webMail, "Option", "WebMailDomain", "");
    const char* at = strchr(recipient, '@');
    if (*webMail && at && _stricmp(at + 1, webMail) == 0)
        request->AddHeader("Method", "SMTP");
}

}  // namespace

int Msg_QueryRecipientStatus(HWND owner, const char* recipientId)
{
    if (!recipientId || !*recipientId)
        return 0;
    const std::string qualified = QualifiedId(recipientId);
    const size_t at = qualified.find('@');
    const std::string domain = at == std::string::npos ? std::string() : qualified.substr(at + 1);
    char url[kServiceUrlSize] = "";
    SvcUrl_GetUserStatusUrl(url, sizeof url, qualified.c_str());
    CRdfRequest* request = new CRdfRequest(url, 0);
    request->SetOwner(owner, WM_COMMAND, kMsgStatusQueried);
    request->SetMode(kNetModeSilent);
    request->SetRunReplyCommands(1);
    // Numeric ids are listed by their own header.
    const size_t numeric = strlen(SERVICE_NUMERIC_ID_DOMAIN);
    const bool isNumeric = domain.size() >= numeric &&
                           strcasecmp(domain.c_str() + domain.size() - numeric, SERVICE_NUMERIC_ID_DOMAIN) == 0;
    request->AddHeader(isNumeric ? "QPNList" : "idList", qualified.c_str());
    request->Send(url);
    return 1;
}

int Msg_EchoSent(const char* element, RDF_Resource* record)
{
    if (record)
        *record = nullptr;
    if (!element)
        return 0;
    const std::string document = Msg_WrapResultList(element);
    char base[64];
    snprintf(base, sizeof base, "http://sentmessage/%lu_%u", GetTickCount(), Msg_NextSerial());
    RDF_Resource reply = RDF_MakeResource(base, document.c_str(), static_cast<ptrdiff_t>(document.size()));
    if (!reply)
        return 0;
    if (record)
        *record = RDF_GetFirstResult(reply);
    PostMessageA(MsgMgr_GetWindow(), WM_COMMAND, kCmdSentEcho, reinterpret_cast<LPARAM>(reply));
    return 1;
}

int Msg_SendMessage(HWND owner, const char* recipientId, int online, const char* peerUrl, int peerNetworkId,
                    const char* typeWord, const char* content, const char* attach, int noOffline, const char* extra)
{
    if (!recipientId || !*recipientId || !typeWord || !*typeWord)
        return 0;
    // Callers pass the kind straight from the text slots, which the
    // lookups below refill.
    const std::string typeCopy(typeWord);
    typeWord = typeCopy.c_str();
    const bool hasUrl = peerUrl && *peerUrl;
    const int ownNet = g_Session.GetPrivateIpFlag();
    const MsgRoute route = Msg_ChooseRoute(online, hasUrl, ownNet, peerNetworkId, KindOf(typeWord), noOffline);
    if (route == MSGROUTE_SKIP)
        return 1;
    if (route == MSGROUTE_REFUSE_FILE || route == MSGROUTE_REFUSE_UNREACHABLE) {
        Refuse(owner, route == MSGROUTE_REFUSE_FILE ? IDS_MSG_FILE_FROM_PRIVATE : IDS_MSG_NOT_REACHABLE, recipientId);
        return 0;
    }
    // The peer's answer to this request (an invitation, or a request to
    // host) is acted on only for a while after it.
    if (Msg_IsTypeWord(typeWord, IDS_MSGTYPE_CHATREQUEST))
        Msg_NoteChatHandshake(recipientId, GetTickCount());

    CMsgFields fields;
    fields.SenderId = g_Session.GetFullId();
    fields.RecipientId = recipientId;
    fields.LoginName = g_Session.GetLoginId();
    fields.NickName = g_Session.GetNickName();
    fields.TypeWord = typeWord;
    fields.NetworkId = ownNet;
    fields.BuddyType = IsBuddyListChild(recipientId);
    fields.Content = content;
    fields.Extra = extra;
    fields.Attach = attach;
    fields.FileOffer = Msg_IsTypeWord(typeWord, IDS_MSGTYPE_FILEOFFER);
    fields.OwnUrl = g_Session.GetLocalUrl();
    const time_t now = time(nullptr);
    const std::string id = Msg_MakeRecordId(fields.SenderId, static_cast<long long>(now));
    const std::string element = Msg_BuildElement(fields, id, Msg_FormatTime(now));
    g_LogFile.Printf(attach && *attach ? "In SENDMESSAGE, Attach=%s\n" : "In SENDMESSAGE, Attach=\"%s\"\n",
                     attach ? attach : "");

    const std::string qualified = QualifiedId(recipientId);
    CMsgSendRequest* request = new CMsgSendRequest(owner, recipientId);
    request->SetOwner(owner, WM_COMMAND, kMsgSendDone);
    request->SetMode(kNetModeSilent);
    request->AddHeader("ToQPN", Msg_PartBeforeAt(recipientId).c_str());
    request->AddHeader("Toid", qualified.c_str());
    // The token names the recipient as the "Toid" header does, so the peer
    // can vouch for this sender's id.
    request->SetTargetId(qualified.c_str());
    request->AddPostText(element.c_str());
    // After the body, which makes a request a POST.
    request->SetMethod(kNetPut);

    char url[kServiceUrlSize] = "";
    switch (route) {
    case MSGROUTE_DIRECT:
        snprintf(url, sizeof url, "%s/%s", peerUrl, Util_GetResString(IDS_MSG_PEER_PATH, 0));
        request->SetTargetName(DisplayName(recipientId).c_str());
        request->SetFallback(1);
        break;
    case MSGROUTE_RELAY:
        request->SetToService(1);
        SvcUrl_GetSystemMessageUrl(url, sizeof url, qualified.c_str());
        break;
    default:
        request->SetToService(1);
        AddOfflineMethod(request, recipientId);
        SvcUrl_GetOfflineMessageUrl(url, sizeof url, qualified.c_str());
        break;
    }
    // Listed as sent at once; a final failure marks the listed record.
    RDF_Resource echo = nullptr;
    Msg_EchoSent(element.c_str(), &echo);
    request->SetEcho(echo, id);
    request->Send(url);
    return 1;
}
