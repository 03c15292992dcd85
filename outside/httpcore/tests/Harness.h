// The server stepped by a thread timer from a message loop, as the
// messenger runs it without socket notices, and blocking loopback clients on a thread of their own.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

struct CResponse {
    int Status = 0;          // 0: no response at all
    std::map<std::string, std::string> Headers; // names lower-cased
    std::string Body;
    bool Closed = false;     // the server closed after it
    std::string Header(const std::string& name) const;
};

struct CStepStats {
    DWORD LongestGap = 0;    // between the starts of two steps, ms
    DWORD LongestStep = 0;
    int Steps = 0;
    int MostBusyAnswersInAStep = 0; // requests to the test module's /busy

};

// Starts the core on a free port over the given root with the standard
// configuration lines (and extra ones), runs client(port) on a thread while
// this thread runs the message loop, and stops the core.
bool Harness_Run(const std::string& root, const std::vector<std::string>& extraLines,
                 const std::function<void(int port)>& client, CStepStats* stats);
// The same moved along by socket notices alone, as the messenger moves it
// while notices come: no step ever runs.
bool Harness_RunOnNotices(const std::string& root, const std::function<void(int port)>& client);
// The same, but of the listener's notices only the first is served, and
// only once gate is signalled: what waits in the backlog by then must be
// taken on that one notice.
bool Harness_RunOnOneAcceptNotice(const std::string& root, HANDLE gate, const std::function<void(int port)>& client);

// While set, steps and notices are served with their deadline already
// come (httpd_until, httpd_socket_until), as the last of an owner's shared
// time: each does the least it must.
void Harness_GiveNoTime(bool noTime);

SOCKET Client_Connect(int port, DWORD timeoutMs = 20000);
bool Client_Send(SOCKET s, const std::string& data);
// One response; with maxBody the read stops after that many body bytes.
CResponse Client_Read(SOCKET s, bool headOnly = false, size_t maxBody = SIZE_MAX);
// Connects, sends, reads one response and closes.
CResponse Client_Exchange(int port, const std::string& request, bool headOnly = false);
// Whether the server closes the connection within timeoutMs (recv gives 0).
bool Client_WaitClosed(SOCKET s, DWORD timeoutMs);
