#include "SendLoop.h"

#include "MsgCoreLink.h"
#include "rdflib.h"
#include "UrlId.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

std::string Msg_StatusReplyUrl(RDF_Resource child)
{
    const char* url = RDF_GetProperty(child, "url");
    if (!url)
        return std::string();
    if (strncasecmp(url, "pmtp", 4) == 0)
        return std::string("http") + (url + 4);
    if (strncasecmp(url, "http", 4) == 0)
        return url;
    return std::string();
}

// A reply resource is kept by its URL, so it may still hold entries of an
// earlier query to the same server: the first entry need not be this
// recipient's.
RDF_Resource Msg_StatusReplyEntry(RDF_Resource reply, const char* id)
{
    RDF_Resource list = reply ? RDF_GetResultList(reply) : nullptr;
    if (!list)
        return nullptr;
    const char* at = strchr(id, '@');
    const size_t localLength = at ? static_cast<size_t>(at - id) : strlen(id);
    RDF_Resource found = nullptr;
    RDF_Cursor children = RDF_GetChildren(list);
    while (!found) {
        RDF_Resource child = RDF_Next(children);
        if (!child)
            break;
        char* entryId = Util_GetUserIdFromUrl(RDF_GetResourceId(child));
        // An id without a domain matches by its local part.
        if (entryId && (strcasecmp(entryId, id) == 0 ||
                        ((!at || !strchr(entryId, '@')) && strncasecmp(entryId, id, localLength) == 0 &&
                         (entryId[localLength] == '\0' || entryId[localLength] == '@'))))
            found = child;
        free(entryId);
    }
    RDF_DisposeCursor(children);
    return found;
}

namespace {

bool PropertyIs(RDF_Resource child, const char* name, const char* value)
{
    const char* text = RDF_GetProperty(child, name);
    return text && strcasecmp(text, value) == 0;
}

std::string LocalPart(const std::string& id)
{
    return id.substr(0, id.find('@'));
}

}  // namespace

CMsgSendLoop::CMsgSendLoop(HWND owner, IMsgSendHost* host)
    : m_Owner(owner), m_Host(host), m_Sending(false), m_WaitingStatus(false), m_WaitingSend(false)
{
}

MsgSendStart CMsgSendLoop::Start(const char* ids)
{
    m_List.Reset();
    m_Failed.clear();
    if (!m_List.AddFromText(ids ? ids : ""))
        return SEND_NO_MEMORY;
    if (m_List.Counted() == 0)
        return SEND_NO_RECIPIENT;
    if (!m_List.First(true))
        return SEND_NO_VALID;
    m_Sending = true;
    SendCurrent();
    return SEND_STARTED;
}

void CMsgSendLoop::SendCurrent()
{
    CRecipientNode* node = m_List.Current();
    MsgPeerInfo info;
    m_WaitingStatus = false;
    const int resolved = MsgCore_Get().ResolveRecipient(m_Owner, node->Id, &info);
    if (resolved == 1) {
        m_WaitingStatus = true;
        return;
    }
    if (resolved != 2) {
        FailLater();
        return;
    }
    if (info.Online) {
        SendResolved(node->Id, 1, info.Url.c_str(), info.NetworkId);
        return;
    }
    if (info.Status == 9 && !m_Host->ConfirmOnPhone(info.NickName.empty() ? node->Id : info.NickName.c_str())) {
        FailLater();
        return;
    }
    SendResolved(node->Id, 0, info.Url.c_str(), info.NetworkId);
}

void CMsgSendLoop::SendResolved(const char* id, int online, const char* url, int networkId)
{
    if (!m_Host->SendTo(id, online, url, networkId)) {
        FailLater();
        return;
    }
    m_WaitingSend = true;
}

void CMsgSendLoop::FailLater()
{
    m_WaitingSend = true;
    PostMessageA(m_Owner, WM_COMMAND, kMsgSendEnded, 0);
}

void CMsgSendLoop::OnSendEnded(LPARAM result)
{
    // A late completion of a finished or restarted loop changes nothing.
    if (!m_Sending || !m_WaitingSend)
        return;
    m_WaitingSend = false;
    Advance(result != 0);
}

void CMsgSendLoop::OnStatusReply(RDF_Resource reply)
{
    if (!m_Sending || !m_WaitingStatus)
        return;
    m_WaitingStatus = false;
    const char* id = m_List.Current()->Id;
    RDF_Resource child = Msg_StatusReplyEntry(reply, id);
    if (!child) {
        Advance(false);
        return;
    }
    char* replyId = Util_GetUserIdFromUrl(RDF_GetResourceId(child));
    const std::string userId = replyId && *replyId ? replyId : id;
    free(replyId);
    const std::string url = Msg_StatusReplyUrl(child);
    const char* privateIp = RDF_GetProperty(child, "IsPrivateIP");
    const int networkId = privateIp ? atoi(privateIp) : 0;
    const bool onPhone = PropertyIs(child, "Status", "OnPhone");
    if (!url.empty()) {
        if (onPhone && !m_Host->ConfirmOnPhone(userId.c_str())) {
            FailLater();
            return;
        }
        SendResolved(id, onPhone ? 0 : 1, url.c_str(), networkId);
        return;
    }
    const char* invalid = RDF_GetProperty(child, "Invalid");
    if (PropertyIs(child, "Status", "Removed") || PropertyIs(child, "Status", "Invalid") ||
        (invalid && invalid[0] == '1')) {
        FailLater();
        return;
    }
    MsgPeerInfo contact;
    const bool known = MsgCore_Get().FindContact(userId.c_str(), &contact) != 0;
    if ((known && contact.Status == 9) || (!known && onPhone)) {
        const char* name = known && !contact.NickName.empty() ? contact.NickName.c_str() : userId.c_str();
        if (!m_Host->ConfirmOnPhone(name)) {
            FailLater();
            return;
        }
    }
    SendResolved(id, 0, "", 0);
}

void CMsgSendLoop::Advance(bool delivered)
{
    CRecipientNode* node = m_List.Current();
    if (node) {
        node->Sent = delivered ? 1 : 0;
        if (!delivered)
            m_Failed.push_back(node->Id);
    }
    if (m_List.Next(true)) {
        SendCurrent();
        return;
    }
    m_Sending = false;
    m_Host->SendFinished(static_cast<int>(m_Failed.size()));
}

std::string CMsgSendLoop::FailedIds(const char* separator) const
{
    std::string joined;
    for (const std::string& id : m_Failed)
        joined += (joined.empty() ? "" : separator) + id;
    return joined;
}

std::string CMsgSendLoop::FailedNames(const char* separator) const
{
    std::string joined;
    for (const std::string& id : m_Failed)
        joined += (joined.empty() ? "" : separator) + LocalPart(id);
    return joined;
}
