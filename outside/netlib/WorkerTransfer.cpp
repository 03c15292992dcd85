#include "WorkerTransfer.h"

#include <new>

namespace {

struct CThreadStart {
    std::shared_ptr<CWorkerState> State;
    CWorkerTransfer::Work Work;
};

// Threads are kept between transfers: under Wine making one costs its
// maker milliseconds (tens under load), which a burst to many peers would add
// up on the service's thread, and an idle pool thread ends after a few
// seconds. The pool keeps as many threads as the service runs transfers, so
// none waits here while its time-outs run; a thread of their own makes them
// at start, one at a time, so a transfer begun meanwhile waits for one
// thread's making at most.
PTP_POOL g_Pool;
TP_CALLBACK_ENVIRON g_Environment;

DWORD WINAPI MakePoolThreads(void*)
{
    for (DWORD count = 1; count <= NET_MAX_TRANSFERS; ++count)
        if (!SetThreadpoolThreadMinimum(g_Pool, count))
            break;
    return 0;
}

PTP_CALLBACK_ENVIRON PoolEnvironment()
{
    if (g_Pool)
        return &g_Environment;
    g_Pool = CreateThreadpool(nullptr);
    if (!g_Pool)
        return nullptr;
    SetThreadpoolThreadMaximum(g_Pool, static_cast<DWORD>(NET_MAX_TRANSFERS));
    InitializeThreadpoolEnvironment(&g_Environment);
    SetThreadpoolCallbackPool(&g_Environment, g_Pool);
    return &g_Environment;
}

void CALLBACK WorkerMain(PTP_CALLBACK_INSTANCE, void* param)
{
    CThreadStart* start = static_cast<CThreadStart*>(param);
    // A transfer cancelled while it waited for a thread does no work.
    if (!start->State->IsAbandoned())
        start->Work(*start->State);
    delete start;
}

} // namespace

void WORKER_StartPool()
{
    const bool made = g_Pool != nullptr;
    if (made || !PoolEnvironment())
        return;
    HANDLE maker = CreateThread(nullptr, 0, MakePoolThreads, nullptr, 0, nullptr);
    if (maker)
        CloseHandle(maker);
}

CWorkerState::CWorkerState(UINT_PTR id, uint32_t maxBody, size_t wakeBytes, size_t heldBytes)
    : m_Id(id), m_MaxBody(maxBody), m_WakeBytes(wakeBytes), m_HeldBytes(heldBytes)
{
}

void CWorkerState::WakeLocked()
{
    if (m_WakePending || m_Abandoned)
        return;
    m_WakePending = true;
    NETSVC_Wake(m_Id);
}

bool CWorkerState::IsAbandoned()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_Abandoned || m_Done;
}

void CWorkerState::Connected(const std::string& localAddress)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    // The address may only be known once the reply came.
    if (m_Connected && localAddress == m_LocalAddress)
        return;
    m_Connected = true;
    m_LocalAddress = localAddress;
    m_ConnectedReported = false;
    WakeLocked();
}

void CWorkerState::Head(int status, const std::string& contentType, uint32_t contentLength, const std::string& head)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_Head = true;
    m_Status = status;
    m_ContentType = contentType;
    m_ContentLength = contentLength;
    m_ReplyHead = head;
    WakeLocked();
}

bool CWorkerState::AddData(const char* data, size_t length)
{
    std::unique_lock<std::mutex> hold(m_Lock);
    if (m_Abandoned || m_Done)
        return false;
    m_Total += length;
    if (m_MaxBody != 0 && m_Total > m_MaxBody) {
        m_Done = true;
        m_Result = NS_ERROR_BODY_TOO_LARGE;
        WakeLocked();
        return false;
    }
    m_Data.append(data, length);
    m_Activity = true;
    if (m_Data.size() >= m_WakeBytes)
        WakeLocked();
    m_Taken.wait(hold, [this] { return m_Abandoned || m_Data.size() < m_HeldBytes; });
    return !m_Abandoned;
}

void CWorkerState::Finish(nsresult result)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    if (m_Done)
        return;
    m_Done = true;
    m_Result = result;
    WakeLocked();
}

void CWorkerState::Abandon()
{
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        m_Abandoned = true;
    }
    m_Taken.notify_all();
}

bool CWorkerState::HasNews()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_Activity || (m_Connected && !m_ConnectedReported) || (m_Head && !m_HeadReported) || m_Done;
}

void CWorkerState::Report(CTransferSink* sink)
{
    bool connected, activity, head, done;
    std::string data, localAddress, contentType, replyHead;
    int status;
    uint32_t contentLength;
    nsresult result;
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        m_WakePending = false;
        connected = m_Connected && !m_ConnectedReported;
        m_ConnectedReported = m_Connected;
        localAddress = m_LocalAddress;
        head = m_Head && !m_HeadReported;
        status = m_Status;
        contentType = m_ContentType;
        contentLength = m_ContentLength;
        replyHead = m_ReplyHead;
        m_HeadReported = m_Head;
        activity = m_Activity;
        m_Activity = false;
        data.swap(m_Data);
        done = m_Done;
        result = m_Result;
    }
    m_Taken.notify_all();
    // Each report may end or cancel the transfer; the sink ignores what
    // comes after that, and Abandon stops further wakes.
    if (connected)
        sink->OnConnected(localAddress);
    if (activity)
        sink->OnActivity();
    if (head)
        sink->OnHead(status, contentType, contentLength, replyHead);
    if (!data.empty())
        sink->OnData(data.data(), data.size());
    if (done)
        sink->OnDone(result);
}

CWorkerTransfer::CWorkerTransfer(UINT_PTR id, uint32_t maxBody, Work work)
    : m_State(std::make_shared<CWorkerState>(id, maxBody)), m_Work(std::move(work))
{
}

CWorkerTransfer::~CWorkerTransfer()
{
    m_State->Abandon();
}

void CWorkerTransfer::Start(CTransferSink* sink)
{
    m_Sink = sink;
    CThreadStart* start = new (std::nothrow) CThreadStart{m_State, m_Work};
    PTP_CALLBACK_ENVIRON environment = start ? PoolEnvironment() : nullptr;
    if (!environment || !TrySubmitThreadpoolCallback(WorkerMain, start, environment)) {
        delete start;
        sink->OnDone(NS_ERROR_OUT_OF_MEMORY);
    }
}

void CWorkerTransfer::Abandon()
{
    m_State->Abandon();
}

void CWorkerTransfer::Poll()
{
    if (m_State->HasNews())
        Report();
}

void CWorkerTransfer::Report()
{
    // A listener that runs a modal loop gets the next wake inside its
    // notification; reporting then would deliver out of order.
    if (m_Reporting) {
        m_ReportAgain = true;
        return;
    }
    m_Reporting = true;
    do {
        m_ReportAgain = false;
        m_State->Report(m_Sink);
    } while (m_ReportAgain);
    m_Reporting = false;
}
