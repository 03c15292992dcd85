// The fetches of a pane: the pane's root and the children of one item.
// Each request is known to its pane while it is under way; a pane that goes
// first detaches it, and its reply then reaches nothing. Commands in the
// replies run only for replies from the service's own URLs (the request
// layer's rule for CRdfRequest).
#pragma once

#include "RdfRequest.h"

#include <commctrl.h>

class CChannelPane;

class CPaneRequest : public CRdfRequest {
public:
    CPaneRequest(const char* url, CChannelPane* pane);
    ~CPaneRequest() override;

    // The pane forgets the request and the request the pane.
    void DetachPane() { m_Pane = nullptr; }
    CChannelPane* GetPane() const { return m_Pane; }

protected:
    CChannelPane* m_Pane;
};

// Fills one item (or the top level) with the children of a fetched list.
class CPaneItemRequest : public CPaneRequest {
public:
    CPaneItemRequest(const char* url, CChannelPane* pane, HTREEITEM handle, HTREEITEM insertAfter, int expand);

    int OnResource(LPARAM reply) override;
    int OnError(int ok, const char* contentType, const char* body, size_t size) override;

private:
    HTREEITEM m_Handle;
    HTREEITEM m_InsertAfter;
    int m_Expand;
};

// Opens the pane with the fetched root, or its fallback when the fetch fails.
class CPaneRootRequest : public CPaneRequest {
public:
    CPaneRootRequest(const char* url, CChannelPane* pane);

    int OnResource(LPARAM reply) override;
    int OnError(int ok, const char* contentType, const char* body, size_t size) override;
};
