// What the request tests share: a session and service map answering
// through the seams, a message pump, a request that records its
// completion, an owner window that records what it receives, and the
// captured log.
#pragma once

#include "NetRequest.h"
#include "RdfRequest.h"

#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

struct CTestSession {
    std::string FullId = "tester@home.test";
    std::string LoginId = "tester";
    std::string UserNumber = "1234";
    std::string StoredPassword = "StoredSecret77";
    std::string ServerBase;
    std::string OfflineUrl;
    std::string SessionCookie = "TM_TOKEN=SessionSecret55;TM_SESSION=SessionKey66";
    std::string LocalAddress;
    std::set<std::string> ServiceHosts{"127.0.0.1"};
    std::vector<std::string> MarkedOffline;
    std::vector<std::string> Commands;  // "Command" of each resource run
    std::string ReportedAddress;        // what the layer told the session
};

// The session every test starts from; reset by NetTest_Reset.
extern CTestSession g_Session;
// Everything the layer logged since the last reset.
extern std::string g_Log;

void NetTest_Reset();
void NetTest_PumpUntil(const std::function<bool()>& done, DWORD ms);
void NetTest_PumpFor(DWORD ms);
// Pumps until no request is outstanding; false when some are left.
bool NetTest_WaitIdle(DWORD ms);

struct CCompletion {
    int Calls = 0;
    int Ok = -1;
    std::string ContentType;
    std::string Body;
    size_t Size = 0;
    DWORD Tick = 0;
};

class CRecordingRequest : public CNetRequest {
public:
    CRecordingRequest(const char* url, CCompletion* record) : CNetRequest(url, 0), m_Record(record) {}
    int OnComplete(int ok, const char* contentType, const char* body, size_t size) override;

private:
    CCompletion* m_Record;
};

const UINT kOwnerMessage = WM_APP + 7;

// A hidden window that records each message it is sent (wParam, lParam).
class COwnerWindow {
public:
    COwnerWindow();
    ~COwnerWindow();
    HWND Handle() const { return m_Window; }
    void Destroy();
    std::vector<std::pair<WPARAM, LPARAM>> Received;
    // The message it records.
    UINT Message = kOwnerMessage;
    // With ReadText, lParam is a text valid during the call, copied here.
    bool ReadText = false;
    std::vector<std::string> Texts;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_Window;
};

