// What the program hangs on an RDF resource: its record (a CContact for a
// "pmtp://" user) and the list of tree items that show it.
#pragma once

#include "rdf.h"

class CTreeItem;
class CResourceRecord;
class CContact;

struct CTreeItemNode {
    CTreeItem* Item;
    CTreeItemNode* Next;
};

class CTreeItemList {
public:
    CTreeItemList() = default;
    // Nodes still holding an item clear its resource and destroy it.
    ~CTreeItemList();
    CTreeItemList(const CTreeItemList&) = delete;
    CTreeItemList& operator=(const CTreeItemList&) = delete;

    // Appends unless the item is listed already.
    void Add(CTreeItem* item);
    // Unlinks every node holding the item; the item lives on.
    void Remove(CTreeItem* item);
    bool Contains(const CTreeItem* item) const;
    bool IsEmpty() const { return !m_First; }
    int Count() const;
    // First puts the cursor on the second node; Next returns the item under
    // the cursor and advances. Null at the end.
    CTreeItem* First();
    CTreeItem* Next();

private:
    CTreeItemNode* m_First = nullptr;
    CTreeItemNode* m_Last = nullptr;
    CTreeItemNode* m_Cursor = nullptr;
};

class CResourceAttachment {
public:
    explicit CResourceAttachment(RDF_Resource resource);
    ~CResourceAttachment();
    CResourceAttachment(const CResourceAttachment&) = delete;
    CResourceAttachment& operator=(const CResourceAttachment&) = delete;

    CResourceRecord* GetRecord() const { return m_Record; }
    CTreeItemList* GetItems() { return &m_Items; }

private:
    CResourceRecord* m_Record;
    CTreeItemList m_Items;
};

// Null for a null resource, and null when none exists and create is 0.
CResourceAttachment* Contact_GetAttachment(RDF_Resource resource, int create);
CTreeItemList* Contact_GetItemList(RDF_Resource resource, int create);
// The attachment is made on demand.
CResourceRecord* Contact_GetRecord(RDF_Resource resource);
