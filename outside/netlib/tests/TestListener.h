// A stream listener that records every notification, the way the request
// layer drives netlib, and a message loop to wait for them.
#pragma once

#include "netlib.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class CTestListener final : public nsIStreamListener {
public:
    static CTestListener* Create();
    // Listeners not yet destroyed.
    static int Alive();

    nsresult QueryInterface(const nsIID& aIID, void** aResult) override;
    uint32_t AddRef() override;
    uint32_t Release() override;
    nsresult OnStartBinding(nsIURL* aURL, const char* aContentType) override;
    nsresult OnProgress(nsIURL* aURL, uint32_t aProgress, uint32_t aProgressMax) override;
    nsresult OnStatus(nsIURL* aURL, const nsString& aMsg) override;
    nsresult OnStopBinding(nsIURL* aURL, nsresult aStatus, const nsString& aMsg) override;
    nsresult GetBindInfo(nsIURL* aURL, void* aInfo) override;
    nsresult OnDataAvailable(nsIURL* aURL, nsIInputStream* aStream, uint32_t aLength) override;

    nsINetSupport* Support() { return &m_Support; }

    // Set by the test: called from OnStartBinding, OnDataAvailable.
    std::function<void(nsIURL*)> OnStartHook;
    std::function<void(nsIURL*)> OnDataHook;

    int Starts = 0;
    int Stops = 0;
    int Progresses = 0;
    bool Misordered = false;  // a notification after the stop, or data before the start
    std::string ContentType;
    std::string Body;
    nsresult StopStatus = NS_OK;
    int StatusCode = -1;      // the record's status at the stop
    std::string LocalAddress; // the record's local address at the stop
    std::string ReplyHead;    // the record's reply head at the stop
    DWORD StopTick = 0;

private:
    CTestListener();
    ~CTestListener();

    class CSupport : public nsINetSupport {
    public:
        explicit CSupport(CTestListener* owner) : m_Owner(owner) {}
        nsresult QueryInterface(const nsIID& aIID, void** aResult) override;
        uint32_t AddRef() override { return m_Owner->AddRef(); }
        uint32_t Release() override { return m_Owner->Release(); }

    private:
        CTestListener* m_Owner;
    };

    uint32_t m_RefCount = 1;
    CSupport m_Support;
};

struct CRequestPlan {
    std::string Url;
    int Method = NET_GET_METHOD;
    std::string Headers;
    std::string Body;
    bool HasBody = false;
    uint32_t Attribs = 0;
    uint32_t ConnectMs = 0, IdleMs = 0, TotalMs = 0;  // all 0: defaults
    uint32_t MaxBody = NET_DEFAULT_MAX_BODY_SIZE;
};

// Opens a URL as the request layer does: URL object, post data with its
// body-length line, Open, container, header block and method, release.
// The result of Open (or of making the URL).
nsresult StartRequest(const CRequestPlan& plan, CTestListener* listener);

// The library's log lines since the start (the service test installs the
// hook).
void TestLogHook(const char* text);
std::vector<std::string> TestLogLines();

// Runs the message loop until done() holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);
// Runs the message loop for a while.
void PumpFor(DWORD ms);
