// Requests whose reply is parsed into the RDF store: CRdfRequest sends the
// resource to its owner window, CRdfOneWayRequest only parses it.
#pragma once

#include "NetRequest.h"
#include "RequestOwner.h"

class CRdfRequest : public CNetRequest {
public:
    CRdfRequest(const char* url, int streamToOwner);

    int OnComplete(int ok, const char* contentType, const char* body, size_t size) override;
    void DropOwner(HWND window) override;
    // The reply: a resource, 1 for a successful PUT, or 0 on failure.
    virtual int OnResource(LPARAM reply);
    virtual int OnError(int ok, const char* contentType, const char* body, size_t size);

    void SetRunReplyCommands(int flag) { m_RunReplyCommands = flag ? 1 : 0; }
    void SetOwner(HWND owner, UINT message, WPARAM wParam) { m_Owner.Set(owner, message, wParam); }

private:
    int m_RunReplyCommands;
    CRequestOwner m_Owner;
};

// The raw reply text to the owner, valid only during the call (login).
class CRawRequest : public CNetRequest {
public:
    CRawRequest(const char* url, int streamToOwner) : CNetRequest(url, streamToOwner) {}

    int OnComplete(int ok, const char* contentType, const char* body, size_t size) override;
    void DropOwner(HWND window) override { m_Owner.Drop(window); }
    void SetOwner(HWND owner, UINT message, WPARAM wParam) { m_Owner.Set(owner, message, wParam); }

private:
    CRequestOwner m_Owner;
};

class CRdfOneWayRequest : public CRdfRequest {
public:
    CRdfOneWayRequest(const char* url, int streamToOwner) : CRdfRequest(url, streamToOwner) {}

    int OnResource(LPARAM reply) override;
    int OnError(int ok, const char* contentType, const char* body, size_t size) override;
};
