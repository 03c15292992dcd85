// An HTTP request over WinHTTP, run on a worker thread.
#pragma once

#include "NetService.h"
#include "Transfer.h"

#include <memory>
#include <string>

struct CHttpJob {
    std::string Host;
    uint32_t Port = 80;
    int Method = NET_GET_METHOD;
    std::string Target;   // path and query
    std::string Headers;  // checked header lines joined by "\r\n"
    std::string Body;
    CProxySetting Proxy;
    uint32_t ConnectMs = 0;
    uint32_t IdleMs = 0;
    uint32_t MaxBody = 0;
};

// Null for a method netlib does not know, or without memory.
std::unique_ptr<CNetTransfer> HTTP_NewTransfer(UINT_PTR id, const CHttpJob& job);
