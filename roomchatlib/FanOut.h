// Sends buffers to many sockets at once from a few helper threads. Under
// Wine every send is three calls to the one-threaded Wine server, each a
// round trip; a relay round to fifty members made them one after another.
// From several threads the round trips overlap. The caller waits for the
// whole round, so nothing else of its owner runs meanwhile, and each socket
// is sent to by one thread only: the bytes of a socket keep their order.
// Helpers sleep and wake on futex-backed Windows locks, which cost no Wine
// server call; the caller waits only for helpers that took a target, not
// for one that is slow to be scheduled.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <cstddef>
#include <vector>

struct FANOUT_TARGET {
    SOCKET Socket;
    const char* Data;
    size_t Length;
    size_t Sent;  // out: bytes that went
    int Error;    // out: 0 when all went, WSAEWOULDBLOCK when the socket was full
    int Sender;   // out: 0 the calling thread, else the helper's number from 1
    LONGLONG DoneAt;  // out: the performance counter when it was done
};

class CFanOut {
public:
    explicit CFanOut(int helpers);
    ~CFanOut();
    CFanOut(const CFanOut&) = delete;
    CFanOut& operator=(const CFanOut&) = delete;

    // Sends every target's bytes until they all went, the socket is full or
    // it failed; returns when every target is done.
    void Send(std::vector<FANOUT_TARGET>* targets);

private:
    static DWORD WINAPI HelperMain(LPVOID fanOut);
    void Help(int number);
    // Sends targets of the round until none is left or the round is over.
    void Drain(unsigned long long round, FANOUT_TARGET* targets, size_t count, int sender);

    SRWLOCK m_Lock;
    CONDITION_VARIABLE m_Start;
    CONDITION_VARIABLE m_Finished;
    unsigned long long m_Round;
    FANOUT_TARGET* m_Targets;
    size_t m_Count;
    int m_Busy;  // helpers sending in the round
    bool m_Stop;
    // The round in the high half and its next target in the low: a helper
    // that wakes late takes nothing from a round that is over.
    std::atomic<unsigned long long> m_Ticket;
    std::atomic<int> m_Numbered;  // helpers that took their number
    std::vector<HANDLE> m_Helpers;
};
