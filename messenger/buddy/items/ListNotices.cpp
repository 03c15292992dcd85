#include "ListNotices.h"

#include "Contact.h"

namespace {

TREELISTNOTICEPROC g_Sender = nullptr;
TREEWATCHERNOTICEPROC g_WatcherSender = nullptr;

}  // namespace

void Tree_SetListNoticeSender(TREELISTNOTICEPROC sender)
{
    g_Sender = sender;
}

int Tree_AnnounceListChange(RDF_Resource buddy, int added)
{
    CContact* contact = buddy ? Contact_FromResource(buddy) : nullptr;
    if (!g_Sender || !contact)
        return 0;
    return g_Sender(buddy, added ? 1 : 0, contact->IsReachable(1) ? 1 : 0) ? 1 : 0;
}

void Tree_SetWatcherNoticeSender(TREEWATCHERNOTICEPROC sender)
{
    g_WatcherSender = sender;
}

int Tree_NotifyWatchers(RDF_Resource watchers)
{
    return g_WatcherSender && watchers ? g_WatcherSender(watchers) : 0;
}
