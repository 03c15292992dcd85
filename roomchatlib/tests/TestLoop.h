// A real message loop for the socket tests: Winsock and the event window are
// started once, and a recording window plays the owner of clients and servers.
#pragma once

#include "WinsockEvents.h"

#include <functional>
#include <vector>

// Starts Winsock 1.1 and the event window once per process.
void TestLoop_Start();

// Runs the message loop until done() holds or timeoutMs passes; done() then.
bool TestLoop_PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);
// Runs the message loop until done() holds, or until progress() has kept the
// same value for quietMs: a loaded machine is slow, a stuck one stands still.
bool TestLoop_PumpWhileMoving(const std::function<bool()>& done, const std::function<size_t()>& progress,
                              DWORD quietMs);
// Runs the message loop for a while.
void TestLoop_Pump(DWORD ms);

// A top-level window of className in this process. Test programs
// run side by side on one desktop, so FindWindow may answer with another's.
HWND TestLoop_FindOwnWindow(const char* className);

struct TestNotice {
    UINT Message;
    WPARAM Code;
    LPARAM Value;
};

// An owner window that records every notice and may act on it during the
// call, as a room window does.
class CTestOwner {
public:
    CTestOwner();
    ~CTestOwner();
    CTestOwner(const CTestOwner&) = delete;
    CTestOwner& operator=(const CTestOwner&) = delete;

    HWND Window() const { return m_Window; }
    std::vector<TestNotice> Notices;
    std::function<void(const TestNotice&)> OnNotice;

    int Count(WPARAM code) const;
    bool Has(WPARAM code) const { return Count(code) > 0; }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND m_Window;
};

// Owner messages used by the tests, as the chat rooms use them.
const int TEST_SERVER_MESSAGE = 4024;
const int TEST_CLIENT_MESSAGE = 4025;

#include "StreamSocket.h"

#include <deque>
#include <memory>
#include <string>

// The far end of a test connection: listens on 127.0.0.1, accepts one
// connection, records what arrives and sends what it is told to.
class CTestPeer : public CStreamCallback {
public:
    // receiveBuffer: SO_RCVBUF of the accepted connection, 0 for the default.
    explicit CTestPeer(int receiveBuffer = 0);
    u_short Port();
    void StreamCallback(int userValue, STREAMEVENT event, int error, char* data) override;

    void Send(const std::string& bytes);
    // Reads what is there now, also while stalled.
    void ReadNow();
    void CloseConnection() { m_Connection.reset(); }
    bool Connected() const { return m_Connection != nullptr; }

    bool Stalled = false;
    bool Closed = false;
    std::string Received;

private:
    CStreamSocket m_Listen;
    std::unique_ptr<CStreamSocket> m_Connection;
    std::deque<std::string> m_Outgoing;
};
