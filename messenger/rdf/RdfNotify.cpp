// Notifiables: callers that want to hear of removals from the store.
#include "rdfstore.h"

namespace {

bool Accepts(const RDF_Event& filter, const RDF_Event& event)
{
    return (!filter.Kind || (filter.Kind & event.Kind))
        && (!filter.Subject || filter.Subject == event.Subject)
        && (!filter.Property || filter.Property == event.Property)
        && (!filter.Value || filter.Value == event.Value);
}

} // namespace

extern "C" {

RDF_Notifiable* RDF_AddNotifiable(RDF_DB db, RDF_NotifyFunc callback,
                                  const RDF_Event* eventTemplate, void* userData)
{
    if (!db || !callback || !eventTemplate)
        return nullptr;
    RDF_Notifiable* n = static_cast<RDF_Notifiable*>(RDF_Alloc(sizeof(RDF_Notifiable)));
    if (!n)
        return nullptr;
    n->Template = *eventTemplate;
    n->UserData = userData;
    n->Callback = callback;
    n->Db = db;
    n->Next = db->Notifiables;
    db->Notifiables = n;
    return n;
}

int RDF_DeleteNotifiable(RDF_Notifiable* handle)
{
    if (!handle)
        return 0;
    for (RDF_Notifiable** link = &handle->Db->Notifiables; *link; link = &(*link)->Next) {
        if (*link == handle) {
            *link = handle->Next;
            RDF_Free(handle);
            break;
        }
    }
    return 0;
}

// Each callback gets its template filled with the event; the template
// itself stays as the caller gave it.
void RDF_DeliverEvent(RDF_DataSource* store, const RDF_Event* event)
{
    for (RDF_DBNode* node = store->Databases; node; node = node->Next) {
        RDF_Notifiable* next;
        for (RDF_Notifiable* n = node->Db->Notifiables; n; n = next) {
            next = n->Next;
            if (!Accepts(n->Template, *event))
                continue;
            RDF_Event filled = *event;
            n->Callback(&filled, n->UserData);
        }
    }
}

} // extern "C"
