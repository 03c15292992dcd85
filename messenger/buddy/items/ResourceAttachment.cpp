#include "ResourceAttachment.h"

#include "Contact.h"
#include "TreeItem.h"
#include "rdflib.h"

#include <unordered_map>

namespace {

// The store only holds a bare pointer and forgets it when a "parent" arc
// goes, so the attachments are also kept here by resource: that is how the
// removal finds the attachment it must either keep or free.
struct AttachmentRegistry {
    RDF_DB Db = nullptr;
    RDF_Notifiable* Watch = nullptr;
    std::unordered_map<RDF_Resource, CResourceAttachment*> ByResource;
};

AttachmentRegistry& Registry()
{
    static AttachmentRegistry registry;
    return registry;
}

bool StartsWithScheme(const char* id)
{
    return startsWith("pmtp://", id) != 0;
}

// A "parent" arc went: the store has dropped the pointer. While tree items
// still show the resource the attachment goes back on, so that presence
// updates keep reaching them and the resource is not released under them;
// otherwise the record is freed, so no contact outlives its resource.
void OnParentRemoved(RDF_Event* event, void*)
{
    AttachmentRegistry& registry = Registry();
    auto found = registry.ByResource.find(event->Subject);
    if (found == registry.ByResource.end())
        return;
    CResourceAttachment* attachment = found->second;
    if (!attachment->GetItems()->IsEmpty()) {
        RDF_SetAttachment(event->Subject, attachment);
        return;
    }
    registry.ByResource.erase(found);
    delete attachment;
}

// A new database (a new run of the store, in tests) starts a new registry;
// the old records went with their resources.
void WatchCurrentDb()
{
    AttachmentRegistry& registry = Registry();
    RDF_DB db = RDFLib_GetDB();
    if (db == registry.Db)
        return;
    registry.ByResource.clear();
    registry.Db = db;
    registry.Watch = nullptr;
    if (!db)
        return;
    RDF_Event filter = {};
    filter.Kind = RDF_EVENT_UNASSERT;
    filter.Property = RDF_GetCoreProperty(RDF_CORE_PARENT);
    registry.Watch = RDF_AddNotifiable(db, OnParentRemoved, &filter, nullptr);
}

}  // namespace

CTreeItemList::~CTreeItemList()
{
    // Items still listed keep their tree-view items, whose lParam they are;
    // they only lose the resource that is going away.
    while (m_First) {
        CTreeItemNode* node = m_First;
        m_First = node->Next;
        if (node->Item)
            node->Item->SetResource(nullptr);
        delete node;
    }
}

void CTreeItemList::Add(CTreeItem* item)
{
    if (!item || Contains(item))
        return;
    CTreeItemNode* node = new CTreeItemNode{item, nullptr};
    if (m_Last)
        m_Last->Next = node;
    else
        m_First = node;
    m_Last = node;
}

void CTreeItemList::Remove(CTreeItem* item)
{
    CTreeItemNode* previous = nullptr;
    CTreeItemNode* node = m_First;
    while (node) {
        CTreeItemNode* next = node->Next;
        if (node->Item == item) {
            if (previous)
                previous->Next = next;
            else
                m_First = next;
            if (m_Last == node)
                m_Last = previous;
            if (m_Cursor == node)
                m_Cursor = next;
            delete node;
        } else {
            previous = node;
        }
        node = next;
    }
}

bool CTreeItemList::Contains(const CTreeItem* item) const
{
    for (CTreeItemNode* node = m_First; node; node = node->Next)
        if (node->Item == item)
            return true;
    return false;
}

int CTreeItemList::Count() const
{
    int count = 0;
    for (CTreeItemNode* node = m_First; node; node = node->Next)
        ++count;
    return count;
}

CTreeItem* CTreeItemList::First()
{
    m_Cursor = m_First;
    return Next();
}

CTreeItem* CTreeItemList::Next()
{
    if (!m_Cursor)
        return nullptr;
    CTreeItem* item = m_Cursor->Item;
    m_Cursor = m_Cursor->Next;
    return item;
}

CResourceAttachment::CResourceAttachment(RDF_Resource resource)
    : m_Record(StartsWithScheme(RDF_GetResourceId(resource)) ? new CContact(resource)
                                                              : new CResourceRecord(resource))
{
}

CResourceAttachment::~CResourceAttachment()
{
    delete m_Record;
}

CResourceAttachment* Contact_GetAttachment(RDF_Resource resource, int create)
{
    if (!resource)
        return nullptr;
    WatchCurrentDb();
    CResourceAttachment* attachment = static_cast<CResourceAttachment*>(RDF_GetAttachment(resource));
    if (attachment || !create)
        return attachment;
    AttachmentRegistry& registry = Registry();
    // A resource whose pointer the store dropped while no item showed it
    // had its record freed; one it dropped otherwise is put back.
    auto found = registry.ByResource.find(resource);
    if (found != registry.ByResource.end()) {
        RDF_SetAttachment(resource, found->second);
        return found->second;
    }
    attachment = new CResourceAttachment(resource);
    RDF_SetAttachment(resource, attachment);
    registry.ByResource[resource] = attachment;
    return attachment;
}

CTreeItemList* Contact_GetItemList(RDF_Resource resource, int create)
{
    CResourceAttachment* attachment = Contact_GetAttachment(resource, create);
    return attachment ? attachment->GetItems() : nullptr;
}

CResourceRecord* Contact_GetRecord(RDF_Resource resource)
{
    CResourceAttachment* attachment = Contact_GetAttachment(resource, 1);
    return attachment ? attachment->GetRecord() : nullptr;
}
