// A scriptable TCP server on 127.0.0.1 for the tests: every accepted
// connection runs the script on a thread of its own.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct CRecordedRequest {
    std::string Head;  // request line and header lines, CRLFs included
    std::string Body;

    std::string RequestLine() const;
    // The value of the first header of that name (case-blind), or "".
    std::string Header(const char* name) const;
};

class CServerConnection {
public:
    CServerConnection(SOCKET s, std::atomic<bool>* stopping) : m_Socket(s), m_Stopping(stopping) {}

    // Head up to the empty line, then Content-Length bytes of body.
    bool ReadHttpRequest(CRecordedRequest* request);
    bool ReadLine(std::string* line);
    bool Send(const std::string& data);
    // Keeps the connection open, saying nothing, until the server stops.
    void Hang();

private:
    bool Fill();

    SOCKET m_Socket;
    std::atomic<bool>* m_Stopping;
    std::string m_Pending;
};

class CLoopbackServer {
public:
    typedef std::function<void(CServerConnection&)> Script;

    CLoopbackServer();
    ~CLoopbackServer();
    bool Start(Script script);
    void Stop();
    unsigned short Port() const { return m_Port; }
    std::string BaseUrl() const;
    // Scripts record what they received here.
    void Record(const CRecordedRequest& request);
    std::vector<CRecordedRequest> Requests();

private:
    void AcceptLoop();

    SOCKET m_Listen = INVALID_SOCKET;
    unsigned short m_Port = 0;
    Script m_Script;
    std::atomic<bool> m_Stopping{false};
    std::thread m_Acceptor;
    std::mutex m_Lock;
    std::vector<std::thread> m_Workers;
    std::vector<SOCKET> m_Sockets;
    std::vector<CRecordedRequest> m_Requests;
};

// An HTTP reply text with the given status line tail, headers and body;
// Content-Length is added unless the headers name a transfer coding.
std::string HttpReply(const std::string& status, const std::string& headers, const std::string& body);
// A free loopback port with nobody listening on it.
unsigned short ClosedPort();
