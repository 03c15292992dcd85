#include "NetUrl.h"

#include "HttpTransfer.h"
#include "LocalFileTransfer.h"
#include "Pop3Transfer.h"
#include "RequestText.h"

#include <cstring>

namespace {

const nsIID kSupportsIID = NS_ISUPPORTS_IID;
const nsIID kUrlIID = NS_IURL_IID;
const nsIID kPostIID = NS_IPOSTTOSERVER_IID;
const nsIID kConnectionIID = NS_ICONNECTIONINFO_IID;

// The bytes of one delivery, readable during OnDataAvailable only.
class CChunkStream : public nsIInputStream {
public:
    CChunkStream(const char* data, size_t length) : m_Data(data), m_Length(length) {}

    nsresult QueryInterface(const nsIID& aIID, void** aResult) override
    {
        const nsIID streamIID = NS_IINPUTSTREAM_IID;
        if (!aResult)
            return NS_ERROR_NULL_POINTER;
        if (aIID.Equals(streamIID) || aIID.Equals(kSupportsIID)) {
            *aResult = static_cast<nsIInputStream*>(this);
            return NS_OK;
        }
        *aResult = nullptr;
        return NS_ERROR_NO_INTERFACE;
    }
    // Lives on the stack of the delivery; references change nothing.
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    nsresult Close() override
    {
        m_Pos = m_Length;
        return NS_OK;
    }
    nsresult GetLength(uint32_t* aLength) override
    {
        if (!aLength)
            return NS_ERROR_NULL_POINTER;
        *aLength = (uint32_t)(m_Length - m_Pos);
        return NS_OK;
    }
    nsresult Read(char* aBuf, uint32_t aOffset, uint32_t aCount, uint32_t* aReadCount) override
    {
        if (!aBuf || !aReadCount)
            return NS_ERROR_NULL_POINTER;
        size_t n = m_Length - m_Pos;
        if (n > aCount)
            n = aCount;
        memcpy(aBuf + aOffset, m_Data + m_Pos, n);
        m_Pos += n;
        *aReadCount = (uint32_t)n;
        return NS_OK;
    }

private:
    const char* m_Data;
    size_t m_Length;
    size_t m_Pos = 0;
};

bool Expired(DWORD now, DWORD since, uint32_t limit)
{
    return limit != 0 && now - since >= limit;
}

} // namespace

CNetURL::CNetURL(const char* url, const CUrlParts& parts) : m_Spec(url), m_Parts(parts)
{
    m_Record.address = m_Spec.c_str();
    m_Record.method = NET_GET_METHOD;
    m_Record.server_status = 0;
    m_Record.local_address[0] = '\0';
    m_Record.reply_head = m_ReplyHead.c_str();
}

CNetURL::~CNetURL()
{
    if (m_Transfer)
        m_Transfer->Abandon();
    DropReferences();
}

nsresult CNetURL::QueryInterface(const nsIID& aIID, void** aResult)
{
    if (!aResult)
        return NS_ERROR_NULL_POINTER;
    if (aIID.Equals(kUrlIID) || aIID.Equals(kSupportsIID))
        *aResult = static_cast<nsIURL*>(this);
    else if (aIID.Equals(kPostIID))
        *aResult = static_cast<nsIPostToServer*>(this);
    else if (aIID.Equals(kConnectionIID))
        *aResult = static_cast<nsIConnectionInfo*>(this);
    else {
        *aResult = nullptr;
        return NS_ERROR_NO_INTERFACE;
    }
    AddRef();
    return NS_OK;
}

uint32_t CNetURL::AddRef()
{
    return ++m_RefCount;
}

uint32_t CNetURL::Release()
{
    uint32_t count = --m_RefCount;
    if (count == 0)
        delete this;
    return count;
}

#define RETURN_TEXT(out, text)          \
    do {                                \
        if (!(out))                     \
            return NS_ERROR_NULL_POINTER; \
        *(out) = (text).c_str();        \
        return NS_OK;                   \
    } while (0)

nsresult CNetURL::GetSpec(const char** aSpec) { RETURN_TEXT(aSpec, m_Spec); }
nsresult CNetURL::GetProtocol(const char** aProtocol) { RETURN_TEXT(aProtocol, m_Parts.Protocol); }
nsresult CNetURL::GetHost(const char** aHost) { RETURN_TEXT(aHost, m_Parts.Host); }
nsresult CNetURL::GetFile(const char** aFile) { RETURN_TEXT(aFile, m_Parts.File); }
nsresult CNetURL::GetSearch(const char** aSearch) { RETURN_TEXT(aSearch, m_Parts.Search); }
nsresult CNetURL::GetRef(const char** aRef) { RETURN_TEXT(aRef, m_Parts.Ref); }

nsresult CNetURL::GetPort(uint32_t* aPort)
{
    if (!aPort)
        return NS_ERROR_NULL_POINTER;
    *aPort = m_Parts.Port;
    return NS_OK;
}

nsresult CNetURL::Open(nsIStreamListener* aListener)
{
    if (!aListener)
        return NS_ERROR_NULL_POINTER;
    if (m_State != kIdle)
        return NS_ERROR_ALREADY_OPENED;
    UINT_PTR id = NETSVC_AddActive(this);
    if (!id)
        return NS_ERROR_NOT_INITIALIZED;
    m_Id = id;
    m_State = kPending;
    m_Listener = aListener;
    m_Listener->AddRef();
    return NS_OK;
}

nsresult CNetURL::Cancel()
{
    if (m_State == kPending || m_State == kRunning)
        End(NS_OK, false);
    return NS_OK;
}

nsresult CNetURL::SetLoadAttribs(uint32_t aAttribs)
{
    m_Attribs = aAttribs;
    return NS_OK;
}

nsresult CNetURL::SetTimeouts(uint32_t aConnectMs, uint32_t aIdleMs, uint32_t aTotalMs)
{
    m_ConnectMs = aConnectMs;
    m_IdleMs = aIdleMs;
    m_TotalMs = aTotalMs;
    return NS_OK;
}

nsresult CNetURL::SetMaxBodySize(uint32_t aBytes)
{
    m_MaxBody = aBytes;
    return NS_OK;
}

nsresult CNetURL::GetLoadAttribs(uint32_t* aAttribs)
{
    if (!aAttribs)
        return NS_ERROR_NULL_POINTER;
    *aAttribs = m_Attribs;
    return NS_OK;
}

nsresult CNetURL::SetContainer(nsISupports* aContainer)
{
    if (aContainer)
        aContainer->AddRef();
    if (m_Container)
        m_Container->Release();
    m_Container = aContainer;
    return NS_OK;
}

nsresult CNetURL::GetPostLength(uint32_t* aLength)
{
    if (!aLength)
        return NS_ERROR_NULL_POINTER;
    *aLength = (uint32_t)m_PostBody.size();
    return NS_OK;
}

nsresult CNetURL::SendData(const char* aBuffer, uint32_t aLength)
{
    if (!aBuffer)
        return NS_ERROR_NULL_POINTER;
    if (m_State != kIdle && m_State != kPending)
        return NS_ERROR_ALREADY_OPENED;
    std::string headers, body;
    if (!NETREQ_SplitPostData(aBuffer, aLength, &headers, &body))
        return NS_ERROR_ILLEGAL_VALUE;
    m_PostHeaders.swap(headers);
    m_PostBody.swap(body);
    return NS_OK;
}

nsresult CNetURL::SetRequestHeaders(const char* aHeaders)
{
    if (!aHeaders)
        return NS_ERROR_NULL_POINTER;
    if (m_State != kIdle && m_State != kPending)
        return NS_ERROR_ALREADY_OPENED;
    std::string block(aHeaders);
    if (!NETREQ_CheckHeaderBlock(block))
        return NS_ERROR_ILLEGAL_VALUE;
    m_Headers.swap(block);
    return NS_OK;
}

nsresult CNetURL::GetURLInfo(NET_URLRecord** aRecord)
{
    if (!aRecord)
        return NS_ERROR_NULL_POINTER;
    *aRecord = &m_Record;
    return NS_OK;
}

std::unique_ptr<CNetTransfer> CNetURL::MakeTransfer()
{
    if (m_Parts.Protocol == "file")
        return FILE_NewTransfer(m_Id, m_Parts.File, m_MaxBody);
    if (m_Parts.Protocol == "pop3")
        return POP3_NewTransfer(m_Parts, m_MaxBody);

    CHttpJob job;
    job.Host = m_Parts.Host;
    job.Port = m_Parts.Port;
    job.Method = m_Record.method;
    job.Target = NETURL_RequestTarget(m_Parts);
    job.Headers = m_Headers;
    if (!m_PostHeaders.empty())
        job.Headers += (job.Headers.empty() ? "" : "\r\n") + m_PostHeaders;
    job.Body = m_PostBody;
    job.Proxy = NETSVC_GetProxy();
    job.ConnectMs = m_ConnectMs;
    job.IdleMs = m_IdleMs;
    job.MaxBody = m_MaxBody;
    return HTTP_NewTransfer(m_Id, job);
}

void CNetURL::Begin()
{
    if (m_State != kPending)
        return;
    // Its time runs from when it gets a slot.
    if (RunsOnWorker() && !m_HoldsSlot) {
        if (!NETSVC_TakeSlot(HostKey(), m_Id))
            return;
        m_HoldsSlot = true;
    }
    m_State = kRunning;
    m_Start = m_LastActivity = GetTickCount();
    NETSVC_Log("netlib: open %s\n", NETURL_LogName(m_Parts).c_str());
    if (m_Parts.Protocol == "file" && !(m_Attribs & NS_LOAD_LOCAL_FILE)) {
        // Only a URL the program built itself may read a local file.
        End(NS_ERROR_ACCESS_DENIED, true);
        return;
    }
    m_Transfer = MakeTransfer();
    if (!m_Transfer) {
        End(NS_ERROR_ILLEGAL_VALUE, true);
        return;
    }
    m_Transfer->Start(this);
}

bool CNetURL::OnTransferMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (m_State != kRunning || !m_Transfer)
        return false;
    return m_Transfer->OnWindowMessage(msg, wParam, lParam);
}

void CNetURL::OnWake()
{
    if (m_State == kRunning && m_Transfer)
        m_Transfer->Poll();
}

void CNetURL::CheckDeadlines(DWORD now)
{
    if (m_State != kRunning)
        return;
    // Data held back counts as activity before the idle time is judged,
    // from a time no earlier than that activity's.
    if (m_Transfer) {
        m_Transfer->Poll();
        now = GetTickCount();
    }
    if (m_State != kRunning)
        return;
    bool late = Expired(now, m_Start, m_TotalMs) ||
                (m_Connected ? Expired(now, m_LastActivity, m_IdleMs) : Expired(now, m_Start, m_ConnectMs));
    if (late)
        End(NS_ERROR_NET_TIMEOUT, true);
}

void CNetURL::DropReferences()
{
    nsIStreamListener* listener = m_Listener;
    nsISupports* container = m_Container;
    m_Listener = nullptr;
    m_Container = nullptr;
    if (listener)
        listener->Release();
    if (container)
        container->Release();
}

bool CNetURL::RunsOnWorker() const
{
    return m_Parts.Protocol != "pop3";
}

std::string CNetURL::HostKey() const
{
    return m_Parts.Host + ":" + std::to_string(m_Parts.Port);
}

void CNetURL::End(nsresult result, bool notify)
{
    m_State = kEnded;
    if (m_Transfer)
        m_Transfer->Abandon();
    AddRef();
    NETSVC_RemoveActive(m_Id);
    if (m_HoldsSlot) {
        m_HoldsSlot = false;
        NETSVC_ReleaseSlot(HostKey());
    }
    if (notify) {
        NETSVC_Log("netlib: end %s status=%d result=0x%08lx\n", NETURL_LogName(m_Parts).c_str(),
                   m_Record.server_status, (unsigned long)result);
        nsString message(NS_SUCCEEDED(result) ? "" : "transfer failed");
        if (m_Listener)
            m_Listener->OnStopBinding(this, result, message);
    }
    DropReferences();
    Release();
}

void CNetURL::OnConnected(const std::string& localAddress)
{
    if (m_State != kRunning)
        return;
    m_Connected = true;
    m_LastActivity = GetTickCount();
    if (!localAddress.empty())
        lstrcpynA(m_Record.local_address, localAddress.c_str(), sizeof m_Record.local_address);
}

void CNetURL::OnActivity()
{
    m_LastActivity = GetTickCount();
}

void CNetURL::OnHead(int status, const std::string& contentType, uint32_t contentLength, const std::string& head)
{
    if (m_State != kRunning)
        return;
    m_Record.server_status = status;
    m_ReplyHead = head;
    m_Record.reply_head = m_ReplyHead.c_str();
    m_ContentLength = contentLength;
    m_Listener->OnStartBinding(this, contentType.c_str());
}

void CNetURL::OnData(const char* data, size_t length)
{
    if (m_State != kRunning || length == 0)
        return;
    m_Received += (uint32_t)length;
    CChunkStream stream(data, length);
    m_Listener->OnDataAvailable(this, &stream, (uint32_t)length);
    if (m_State == kRunning)
        m_Listener->OnProgress(this, m_Received, m_ContentLength);
}

void CNetURL::OnDone(nsresult result)
{
    if (m_State == kRunning)
        End(result, true);
}
