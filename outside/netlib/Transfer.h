// One running transfer behind a URL object, and what it reports. Every
// call in both directions happens on the service's thread.
#pragma once

#include "netlib.h"

#include <cstdint>
#include <string>

class CTransferSink {
public:
    virtual void OnConnected(const std::string& localAddress) = 0;
    virtual void OnActivity() = 0;
    // head: the reply's raw status line and headers, "" when not HTTP.
    virtual void OnHead(int status, const std::string& contentType, uint32_t contentLength,
                        const std::string& head) = 0;
    virtual void OnData(const char* data, size_t length) = 0;
    virtual void OnDone(nsresult result) = 0;

protected:
    ~CTransferSink() = default;
};

class CNetTransfer {
public:
    virtual ~CNetTransfer() = default;
    // Starting may report at once (a failure, say).
    virtual void Start(CTransferSink* sink) = 0;
    // Stops all work; nothing is reported afterwards.
    virtual void Abandon() = 0;
    // A message of the service window that may be this transfer's; true
    // when it was.
    virtual bool OnWindowMessage(unsigned, uintptr_t, intptr_t) { return false; }
    // Reports what came: on the transfer's wake, and on the deadline tick.
    virtual void Poll() {}
};
