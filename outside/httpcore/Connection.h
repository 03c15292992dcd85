// One client connection, moved along a little on every step.
#pragma once

#include "ChunkedBody.h"
#include "CoreInternal.h"

#include <memory>

// How long a connection may take; see httpd_limits_rec.
struct CTimeLimits {
    DWORD HeadMs;
    DWORD IdleMs;
};

class CConnection {
public:
    CConnection(SOCKET s, const char* ip, DWORD now);
    ~CConnection();
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    // Does what is ready without waiting, reading only when the socket is
    // readable, sending until the socket is full or for sendMs at most (one
    // fast reader of a large file must not hold up the thread); false once
    // the connection is over.
    bool Step(DWORD now, bool readable, DWORD sendMs, bool* worked);
    // Whether its time is up: no whole head in time, idle, or done lingering.
    bool Expired(DWORD now, const CTimeLimits& limits) const;
    // Since when it has been waiting for a request head; false when it is
    // busy with a request.
    bool WaitingForHead(DWORD* since) const;
    bool WantsRead() const { return m_State != Writing; }
    bool WantsWrite() const { return !m_Out.empty() || !m_Pending.empty(); }
    // Its last step stopped sending for time, not for a full socket: no
    // notice will come for the rest, it must be stepped again.
    bool SendsOn() const { return m_SendsOn; }
    SOCKET Socket() const { return m_Socket; }
    const std::string& Ip() const { return m_Ip; }

private:
    enum EState { ReadingHead, ReadingBody, Writing, Lingering };

    int Receive(bool* progress);
    void Process();
    void StartRequest(size_t headLen);
    void Finish(int status, bool keepAlive);
    void Refuse(int status);
    bool Send(DWORD budgetMs, bool* progress);
    // Moves the next items (up to a slice) into the pending bytes.
    bool Fill();
    bool OutputDone() const;

    SOCKET m_Socket;
    std::string m_Ip;
    conn_rec m_Conn;
    EState m_State = ReadingHead;
    std::string m_In;
    CRequest* m_Request = nullptr;
    long long m_BodyLeft = 0;
    std::unique_ptr<CChunkedDecoder> m_Chunked;
    bool m_KeepAlive = true;
    // The request being answered was read to its last byte by its framing.
    bool m_ReadWhole = false;
    bool m_PeerClosed = false;
    std::vector<COutItem> m_Out;
    size_t m_OutIndex = 0;
    std::string m_Pending;
    size_t m_PendingPos = 0;
    DWORD m_LastActivity;
    DWORD m_HeadStart;
    DWORD m_LingerStart = 0;
    bool m_SendsOn = false;
};
