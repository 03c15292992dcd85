#include "PeerMessage.h"

#include "HttpSvrLink.h"
#include "PeerRecords.h"
#include "PeerRequest.h"
#include "PeerTexts.h"
#include "ResString.h"
#include "rdflib.h"

#include <string.h>

#include <string>
#include <vector>

namespace {

// Where a body is read for the sender check, apart from every real id.
const char kCheckBase[] = "http://sender-check.invalid/Message";

// Unlinks and frees what a check read left, so nothing of it stays.
void Discard(RDF_Resource root)
{
    RDF_DB db = RDFLib_GetDB();
    RDF_Resource list = RDF_GetResultList(root);
    std::vector<RDF_Resource> gone;
    RDF_Cursor children = RDF_GetChildren(list);
    while (RDF_Resource child = RDF_Next(children))
        gone.push_back(child);
    RDF_DisposeCursor(children);
    gone.push_back(list);
    gone.push_back(root);
    for (RDF_Resource r : gone) {
        if (r) {
            RDF_DeleteAllArcs(db, r);
            RDF_ReleaseResource(db, r);
        }
    }
}

// Kinds only the service and this program make: a peer that sends one
// poses as the service.
bool IsReservedKind(const char* kind)
{
    const unsigned reserved[] = {IDS_MSGTYPE_SYSTEM, IDS_MSGTYPE_MAILNOTICE, IDS_MSGTYPE_MAILFROM};
    for (unsigned id : reserved)
        if (kind && *kind && strcmp(kind, Util_GetResString(id, 0)) == 0)
            return true;
    return false;
}

// -1 when the reader refuses the body, 0 when a message names another
// sender or is of a reserved kind, 1 when every one names the asker.
int CheckSenders(const std::string& text, const std::string& sender)
{
    RDF_Resource root = RDF_MakePeerResource(kCheckBase, text.c_str(), static_cast<ptrdiff_t>(text.size()));
    if (!root)
        return -1;
    int result = 1;
    RDF_Cursor children = RDF_GetChildren(RDF_GetResultList(root));
    while (RDF_Resource child = RDF_Next(children)) {
        const char* from = RDF_GetProperty(child, "Fromid");
        if (!from || HttpSvr_QualifiedId(from) != sender || IsReservedKind(RDF_GetProperty(child, "MsgType")))
            result = 0;
    }
    RDF_DisposeCursor(children);
    Discard(root);
    return result;
}

}  // namespace

int HttpSvr_TakeMessage(const char* clientAddress, const char* body, size_t length, const char* senderId)
{
    HWND manager = HttpSvr_GetMessageWindow();
    if (!body || length >= kPeerBodyLimit || !clientAddress || !IsWindow(manager))
        return PEER_REPLY_NONE;
    const std::string sender = HttpSvr_QualifiedId(senderId);
    if (sender.empty())
        return PEER_REPLY_DENIED;
    const std::string text = HttpSvr_WrapResultList(std::string(body, length));
    // A refused sender must leave no trace, not even under the message base,
    // so the body is read once apart and only then for real.
    const int senders = CheckSenders(text, sender);
    if (senders < 0)
        return PEER_REPLY_NONE;
    if (senders == 0)
        return PEER_REPLY_DENIED;
    const std::string base = std::string("http://") + clientAddress + "/Message";
    RDF_Resource reply = RDF_MakePeerResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
    return HttpSvr_HandToManager(reply) ? PEER_REPLY_ACCEPTED : PEER_REPLY_NONE;
}
