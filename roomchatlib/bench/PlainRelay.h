// The yardstick of the relay benches: the least a relay on plain Winsock
// does under the same Wine: greet, read, pass every whole line on to every
// member, on a thread of its own with one select.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class CPlainRelay {
public:
    CPlainRelay();
    ~CPlainRelay();
    CPlainRelay(const CPlainRelay&) = delete;
    CPlainRelay& operator=(const CPlainRelay&) = delete;

    u_short Port() const { return m_Port; }

private:
    struct Member {
        SOCKET Socket;
        std::string Pending;
    };

    void Serve();

    SOCKET m_Listener;
    u_short m_Port = 0;
    std::vector<Member> m_Members;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};
