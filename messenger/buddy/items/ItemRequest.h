// A request whose owner is a tree item: its reply comes back as the item's
// OnCommand with the command id. A destroyed item cancels its requests, so
// no reply ever reaches it.
#pragma once

#include "RdfRequest.h"

class CTreeItem;

class CItemRequest : public CRdfRequest {
public:
    // Runs the commands of service replies (only those, by the layer's rule).
    CItemRequest(CTreeItem* item, int command);
    ~CItemRequest() override;

    int OnResource(LPARAM reply) override;
    int OnError(int ok, const char* contentType, const char* body, size_t size) override;

    // The item went: the reply goes nowhere.
    void ForgetItem();
    CTreeItem* GetItem() const { return m_Item; }

    // The item's chain of its outstanding requests.
    CItemRequest* GetNextOfItem() const { return m_NextOfItem; }
    void SetNextOfItem(CItemRequest* next) { m_NextOfItem = next; }
    CItemRequest** NextOfItemLink() { return &m_NextOfItem; }

private:
    CTreeItem* m_Item;
    int m_Command;
    CItemRequest* m_NextOfItem;
};
