// The stream listener of one sent request: collects the reply, completes
// the request on netlib's stop notification and leaves its own release to
// the hidden window, so it is never freed inside a netlib call.
#pragma once

#include "netlib.h"

#include <windows.h>

#include <string>

class CNetRequest;

class CNetStreamListener final : public nsIStreamListener {
public:
    // One reference for the creator; counts the request.
    CNetStreamListener(const char* url, CNetRequest* request);

    nsresult QueryInterface(const nsIID& aIID, void** aResult) override;
    uint32_t AddRef() override;
    uint32_t Release() override;
    nsresult OnStartBinding(nsIURL* aURL, const char* aContentType) override;
    nsresult OnProgress(nsIURL* aURL, uint32_t aProgress, uint32_t aProgressMax) override;
    nsresult OnStatus(nsIURL* aURL, const nsString& aMsg) override;
    nsresult OnStopBinding(nsIURL* aURL, nsresult aStatus, const nsString& aMsg) override;
    nsresult GetBindInfo(nsIURL* aURL, void* aInfo) override;
    nsresult OnDataAvailable(nsIURL* aURL, nsIInputStream* aStream, uint32_t aLength) override;

    nsISupports* GetSupport() { return &m_Support; }
    // The request leaves the listener, which no longer deletes it.
    CNetRequest* DetachRequest();
    // Posts the window command (a resend) with this listener to the hidden
    // window, which releases one reference.
    void PostCommand(WPARAM command);

private:
    // The container interface; its own methods do nothing.
    class CSupport : public nsINetSupport {
    public:
        explicit CSupport(CNetStreamListener* owner) : m_Owner(owner) {}
        nsresult QueryInterface(const nsIID& aIID, void** aResult) override;
        uint32_t AddRef() override;
        uint32_t Release() override;

    private:
        CNetStreamListener* m_Owner;
    };

    ~CNetStreamListener();
    void LogStop() const;
    void Complete(nsIURL* url, nsresult status, bool* resend);
    std::string ErrorText() const;
    bool StreamsBody() const;

    CSupport m_Support;
    int m_Number;
    DWORD m_StartTick;
    long m_RefCount;
    std::string m_Body;
    size_t m_Streamed = 0;  // bytes handed to a streaming request
    int m_HttpStatus = 0;   // of the reply's head
    std::string m_Url;
    CNetRequest* m_Request;
    std::string m_ContentType;
};
