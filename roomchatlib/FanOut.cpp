#include "FanOut.h"

#include <climits>

namespace {

// A helper only calls send: a small stack keeps a room's helpers cheap.
const SIZE_T HelperStack = 64 * 1024;

}  // namespace

CFanOut::CFanOut(int helpers)
    : m_Round(0), m_Targets(nullptr), m_Count(0), m_Pending(0), m_Stop(false), m_Next(0)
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

void CFanOut::Drain(FANOUT_TARGET* targets, size_t count)
{
    for (size_t at = m_Next.fetch_add(1); at < count; at = m_Next.fetch_add(1)) {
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
    }
}

void CFanOut::Send(std::vector<FANOUT_TARGET>* targets)
{
    AcquireSRWLockExclusive(&m_Lock);
    m_Targets = targets->data();
    m_Count = targets->size();
    m_Next = 0;
    m_Pending = static_cast<int>(m_Helpers.size());
    ++m_Round;
    ReleaseSRWLockExclusive(&m_Lock);
    WakeAllConditionVariable(&m_Start);
    Drain(targets->data(), targets->size());
    // Every helper finishes the round, even one that found nothing left:
    // none may still be reading this round's targets in the next.
    AcquireSRWLockExclusive(&m_Lock);
    while (m_Pending > 0)
        SleepConditionVariableSRW(&m_Finished, &m_Lock, INFINITE, 0);
    ReleaseSRWLockExclusive(&m_Lock);
}

DWORD WINAPI CFanOut::HelperMain(LPVOID fanOut)
{
    static_cast<CFanOut*>(fanOut)->Help();
    return 0;
}

void CFanOut::Help()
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
        ReleaseSRWLockExclusive(&m_Lock);
        Drain(targets, count);
        AcquireSRWLockExclusive(&m_Lock);
        if (--m_Pending == 0)
            WakeAllConditionVariable(&m_Finished);
    }
    ReleaseSRWLockExclusive(&m_Lock);
}
