#include "ListNotices.h"

#include "Contact.h"

namespace {

TREELISTNOTICEPROC g_Sender = nullptr;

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
