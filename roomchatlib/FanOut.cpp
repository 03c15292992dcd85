#include "FanOut.h"

#include <climits>

namespace {

// A helper only calls send: a small stack keeps a room's helpers cheap.
const SIZE_T HelperStack = 64 * 1024;

}  // namespace

CFanOut::CFanOut(int helpers)
    : m_Round(0), m_Targets(nullptr), m_Count(0), m_Busy(0), m_Stop(false), m_Ticket(0), m_Numbered(0)
{
    InitializeSRWLock(&m_Lock);
    InitializeConditionVariable(&m_Start);
    InitializeConditionVariable(&m_Finished);
    for (int i = 0; i < helpers; ++i) {
        HANDLE helper =
            CreateThread(nullptr, HelperStack, HelperMain, this, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
        if (helper)
            m_Helpers.push_back(helper);
    }
}

CFanOut::~CFanOut()
{
    AcquireSRWLockExclusive(&m_Lock);
    m_Stop = true;
    ReleaseSRWLockExclusive(&m_Lock);
    WakeAllConditionVariable(&m_Start);
    for (HANDLE helper : m_Helpers) {
        WaitForSingleObject(helper, INFINITE);
        CloseHandle(helper);
    }
}

void CFanOut::Drain(unsigned long long round, FANOUT_TARGET* targets, size_t count, int sender)
{
    for (;;) {
        unsigned long long ticket = m_Ticket.load();
        const size_t at = static_cast<size_t>(ticket & 0xFFFFFFFFull);
        if (ticket >> 32 != (round & 0xFFFFFFFFull) || at >= count)
            return;
        if (!m_Ticket.compare_exchange_weak(ticket, ticket + 1))
            continue;
        FANOUT_TARGET& target = targets[at];
        target.Sent = 0;
        target.Error = 0;
        while (target.Sent < target.Length) {
            const size_t rest = target.Length - target.Sent;
            const int chunk = rest > INT_MAX ? INT_MAX : static_cast<int>(rest);
            const int sent = send(target.Socket, target.Data + target.Sent, chunk, 0);
            if (sent == SOCKET_ERROR) {
                target.Error = WSAGetLastError();
                break;
            }
            target.Sent += static_cast<size_t>(sent);
        }
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        target.Sender = sender;
        target.DoneAt = now.QuadPart;
    }
}

void CFanOut::Send(std::vector<FANOUT_TARGET>* targets)
{
    AcquireSRWLockExclusive(&m_Lock);
    const unsigned long long round = ++m_Round;
    m_Targets = targets->data();
    m_Count = targets->size();
    m_Ticket = (round & 0xFFFFFFFFull) << 32;
    ReleaseSRWLockExclusive(&m_Lock);
    WakeAllConditionVariable(&m_Start);
    Drain(round, targets->data(), targets->size(), 0);
    // Every target is taken; a helper still sending one is waited for.
    AcquireSRWLockExclusive(&m_Lock);
    while (m_Busy > 0)
        SleepConditionVariableSRW(&m_Finished, &m_Lock, INFINITE, 0);
    ReleaseSRWLockExclusive(&m_Lock);
}

DWORD WINAPI CFanOut::HelperMain(LPVOID fanOut)
{
    CFanOut* self = static_cast<CFanOut*>(fanOut);
    self->Help(++self->m_Numbered);
    return 0;
}

void CFanOut::Help(int number)
{
    unsigned long long seen = 0;
    AcquireSRWLockExclusive(&m_Lock);
    for (;;) {
        while (m_Round == seen && !m_Stop)
            SleepConditionVariableSRW(&m_Start, &m_Lock, INFINITE, 0);
        if (m_Stop)
            break;
        seen = m_Round;
        FANOUT_TARGET* targets = m_Targets;
        const size_t count = m_Count;
        ++m_Busy;
        ReleaseSRWLockExclusive(&m_Lock);
        Drain(seen, targets, count, number);
        AcquireSRWLockExclusive(&m_Lock);
        if (--m_Busy == 0)
            WakeAllConditionVariable(&m_Finished);
    }
    ReleaseSRWLockExclusive(&m_Lock);
}
