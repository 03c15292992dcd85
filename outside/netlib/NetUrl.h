// The URL object: parsed URL, request settings, the running transfer and
// the rule that a transfer ends exactly once (or is cancelled silently).
#pragma once

#include "NetService.h"
#include "Transfer.h"
#include "UrlParts.h"
#include "netlib.h"

#include <memory>
#include <string>

class CNetURL final : public nsIURL, public nsIPostToServer, public nsIConnectionInfo, private CTransferSink {
public:
    CNetURL(const char* url, const CUrlParts& parts);

    nsresult QueryInterface(const nsIID& aIID, void** aResult) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

    nsresult GetSpec(const char** aSpec) override;
    nsresult GetProtocol(const char** aProtocol) override;
    nsresult GetHost(const char** aHost) override;
    nsresult GetPort(uint32_t* aPort) override;
    nsresult GetFile(const char** aFile) override;
    nsresult GetSearch(const char** aSearch) override;
    nsresult GetRef(const char** aRef) override;
    nsresult Open(nsIStreamListener* aListener) override;
    nsresult Cancel() override;
    nsresult SetLoadAttribs(uint32_t aAttribs) override;
    nsresult SetTimeouts(uint32_t aConnectMs, uint32_t aIdleMs, uint32_t aTotalMs) override;
    nsresult SetMaxBodySize(uint32_t aBytes) override;
    nsresult GetLoadAttribs(uint32_t* aAttribs) override;
    nsresult SetContainer(nsISupports* aContainer) override;

    nsresult GetPostLength(uint32_t* aLength) override;
    nsresult SendData(const char* aBuffer, uint32_t aLength) override;

    nsresult SetRequestHeaders(const char* aHeaders) override;
    nsresult GetURLInfo(NET_URLRecord** aRecord) override;

    // Called by the service window.
    void Begin();
    // Woken from the wait for a slot: it holds one now.
    void GrantSlot() { m_HoldsSlot = true; }
    bool OnTransferMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // Its transfer woke the service: what it has is reported.
    void OnWake();
    void CheckDeadlines(DWORD now);

private:
    enum State { kIdle, kPending, kRunning, kEnded };

    ~CNetURL();
    std::unique_ptr<CNetTransfer> MakeTransfer();
    void End(nsresult result, bool notify);
    void DropReferences();
    // Every transfer but the mailbox check runs on a worker thread.
    bool RunsOnWorker() const;
    // "host:port", the key of its host's slots.
    std::string HostKey() const;

    void OnConnected(const std::string& localAddress) override;
    void OnActivity() override;
    void OnHead(int status, const std::string& contentType, uint32_t contentLength,
                const std::string& head) override;
    void OnData(const char* data, size_t length) override;
    void OnDone(nsresult result) override;

    uint32_t m_RefCount = 1;
    std::string m_Spec;
    CUrlParts m_Parts;
    NET_URLRecord m_Record;
    std::string m_Headers;
    std::string m_PostHeaders;
    std::string m_PostBody;
    uint32_t m_Attribs = 0;
    uint32_t m_ConnectMs = NET_DEFAULT_CONNECT_TIMEOUT_MS;
    uint32_t m_IdleMs = NET_DEFAULT_IDLE_TIMEOUT_MS;
    uint32_t m_TotalMs = NET_DEFAULT_TOTAL_TIMEOUT_MS;
    uint32_t m_MaxBody = NET_DEFAULT_MAX_BODY_SIZE;
    nsIStreamListener* m_Listener = nullptr;
    nsISupports* m_Container = nullptr;
    State m_State = kIdle;
    UINT_PTR m_Id = 0;
    std::unique_ptr<CNetTransfer> m_Transfer;
    DWORD m_Start = 0;
    DWORD m_LastActivity = 0;
    bool m_Connected = false;
    bool m_HoldsSlot = false;
    uint32_t m_Received = 0;
    uint32_t m_ContentLength = 0;
    std::string m_ReplyHead;
};
