// Status notices go to a watcher one at a time: two on separate
// connections could arrive in either order and leave the watcher with the
// older state. A notice made while the watcher's last one is on its way
// waits for that one's end, and a later one replaces it: a notice carries a
// whole state, so only the last matters.
#pragma once

#include "RdfRequest.h"

// A notice's request. One sent in its recipient's line lets the line's
// waiting notice go as it ends.
class CNoticeRequest : public CRdfOneWayRequest {
public:
    explicit CNoticeRequest(const char* url) : CRdfOneWayRequest(url, 0) {}
    ~CNoticeRequest() override;
};

// Sends the request in rounds of the request layer once its recipient's
// notice on its way has ended; takes the request over.
void Presence_SendInLine(CNoticeRequest* request);
