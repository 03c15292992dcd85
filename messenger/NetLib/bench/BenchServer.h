// A loopback HTTP server for the benchmark: one detached thread per
// connection, so finished connections leave nothing behind that would be
// counted against the request layer's memory.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <string>
#include <thread>

class CBenchServer {
public:
    CBenchServer() = default;
    ~CBenchServer();
    CBenchServer(const CBenchServer&) = delete;
    CBenchServer& operator=(const CBenchServer&) = delete;

    bool Start();
    void Stop();
    std::string BaseUrl() const;

    int GetPeakOpen() const { return m_PeakOpen; }
    int GetConnections() const { return m_Connections; }

private:
    void AcceptLoop();
    void Serve(SOCKET s);

    SOCKET m_Listen = INVALID_SOCKET;
    unsigned short m_Port = 0;
    std::thread m_Acceptor;
    std::atomic<int> m_Open{0};
    std::atomic<int> m_PeakOpen{0};
    std::atomic<int> m_Connections{0};
};
