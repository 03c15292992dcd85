// A transfer whose blocking work runs on a worker of the library's thread
// pool. The worker records what happened in a shared state and wakes the
// service; the service's thread then reports it in order. A reply's
// body wakes it only once a good amount has come (the deadline tick takes
// the rest), and the worker waits while the window has not taken what it
// holds, so that a fast download costs few messages and a slow window no
// memory.
#pragma once

#include "NetService.h"
#include "Transfer.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// Makes the library's thread pool and has its threads made off the calling
// thread; the service calls it once, as it starts.
void WORKER_StartPool();

class CWorkerState {
public:
    // Body bytes wake the service window once wakeBytes wait; the worker
    // waits while heldBytes do.
    CWorkerState(UINT_PTR id, uint32_t maxBody, size_t wakeBytes = 256 * 1024, size_t heldBytes = 4 * 1024 * 1024);

    // Called on the worker thread.
    bool IsAbandoned();
    void Connected(const std::string& localAddress);
    void Head(int status, const std::string& contentType, uint32_t contentLength, const std::string& head);
    // False when the work should stop: abandoned, or the body went over
    // the cap (which ends the transfer). Waits while heldBytes are held.
    bool AddData(const char* data, size_t length);
    void Finish(nsresult result);

    // Called on the service thread.
    void Abandon();
    // Reports what was recorded since the last call.
    void Report(CTransferSink* sink);
    // True when something waits to be reported.
    bool HasNews();

private:
    void WakeLocked();

    std::mutex m_Lock;
    std::condition_variable m_Taken;
    const UINT_PTR m_Id;
    const uint32_t m_MaxBody;
    const size_t m_WakeBytes;
    const size_t m_HeldBytes;
    bool m_Abandoned = false;
    bool m_WakePending = false;
    bool m_Connected = false;
    bool m_ConnectedReported = false;
    std::string m_LocalAddress;
    bool m_Activity = false;
    bool m_Head = false;
    bool m_HeadReported = false;
    int m_Status = 0;
    std::string m_ContentType;
    uint32_t m_ContentLength = 0;
    std::string m_ReplyHead;
    uint64_t m_Total = 0;
    std::string m_Data;
    bool m_Done = false;
    nsresult m_Result = NS_OK;
};

class CWorkerTransfer : public CNetTransfer {
public:
    typedef std::function<void(CWorkerState&)> Work;
    CWorkerTransfer(UINT_PTR id, uint32_t maxBody, Work work);
    ~CWorkerTransfer() override;

    void Start(CTransferSink* sink) override;
    void Abandon() override;
    void Poll() override;

private:
    void Report();

    std::shared_ptr<CWorkerState> m_State;
    Work m_Work;
    CTransferSink* m_Sink = nullptr;
    bool m_Reporting = false;
    bool m_ReportAgain = false;
};
