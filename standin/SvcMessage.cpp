// Server messages: the poll hands over the system-message relay queue and
// the offline-message queue of the user, each record once.
#include "Services.h"

#include "MessageElement.h"
#include "TextCodec.h"

namespace {

// Beyond this a sender is refused rather than the recipient flooded.
const size_t kMaxQueuedRecords = 1000;

void Deposit(CStandinState* state, const CServiceRequest& request, bool offline, CServiceReply* reply)
{
    // The peer token vouches for a sender to one buddy's server: a client
    // that hands it to the service leaks it, and is refused so that it shows.
    if (!request.Header("authkey").empty()) {
        reply->Status = 400;
        return;
    }
    CResultItem record;
    if (!Record_Parse(request.Body, &record)) {
        reply->Status = 400;
        return;
    }
    // The record names its sender; it must be the one the session names.
    const std::string from = Record_GetAttribute(record, "Fromid");
    if (!Text_EqualNoCase(state->Users.Qualify(from), request.User)) {
        reply->Status = 403;
        return;
    }
    std::string to = request.Header("toid");
    if (to.empty())
        to = Record_GetAttribute(record, "Toid");
    CUser* recipient = state->Users.Find(to);
    if (recipient == nullptr) {
        reply->Status = 404;
        return;
    }
    std::vector<CResultItem>& queue = offline ? recipient->OfflineQueue : recipient->RelayQueue;
    if (queue.size() >= kMaxQueuedRecords) {
        reply->Status = 503;
        return;
    }
    queue.push_back(record);
    reply->SetList({});
}

}  // namespace

void Svc_PollMessages(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    CUser* user = state->Users.Find(request.User);
    std::vector<CResultItem> records;
    records.swap(user->RelayQueue);
    records.insert(records.end(), user->OfflineQueue.begin(), user->OfflineQueue.end());
    user->OfflineQueue.clear();
    reply->SetList(records);
}

void Svc_RelayMessage(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    Deposit(state, request, false, reply);
}

void Svc_OfflineMessage(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    Deposit(state, request, true, reply);
}
