#include "NetStreamListener.h"

#include "LangResIds.h"
#include "NetLayer.h"
#include "NetLib.h"
#include "NetLink.h"
#include "LogText.h"
#include "NetRequest.h"
#include "ResString.h"

#include <cstdio>
#include <vector>

namespace {

const nsIID kListenerIid = NS_ISTREAMLISTENER_IID;
const nsIID kSupportsIid = NS_ISUPPORTS_IID;
const nsIID kNetSupportIid = NS_INETSUPPORT_IID;
const nsIID kConnectionInfoIid = NS_ICONNECTIONINFO_IID;

std::string FormatText(UINT id, const char* first, const char* second)
{
    const char* format = Util_GetResString(id, 1);
    const int length = snprintf(nullptr, 0, format, first, second);
    if (length <= 0)
        return std::string();
    std::vector<char> text((size_t)length + 1);
    snprintf(text.data(), text.size(), format, first, second);
    return text.data();
}

}  // namespace

nsresult CNetStreamListener::CSupport::QueryInterface(const nsIID&, void** aResult)
{
    if (aResult)
        *aResult = nullptr;
    return NS_OK;
}

uint32_t CNetStreamListener::CSupport::AddRef()
{
    return m_Owner->AddRef();
}

uint32_t CNetStreamListener::CSupport::Release()
{
    return m_Owner->Release();
}

CNetStreamListener::CNetStreamListener(const char* url, CNetRequest* request)
    : m_Support(this),
      m_Number(NetLayer_CountListener()),
      m_StartTick(GetTickCount()),
      m_RefCount(1),
      m_Url(url ? url : ""),
      m_Request(request)
{
}

CNetStreamListener::~CNetStreamListener()
{
    delete m_Request;
    NetLayer_ListenerGone();
}

nsresult CNetStreamListener::QueryInterface(const nsIID& aIID, void** aResult)
{
    if (!aResult)
        return NS_ERROR_NULL_POINTER;
    *aResult = nullptr;
    if (aIID.Equals(kListenerIid) || aIID.Equals(kSupportsIid))
        *aResult = static_cast<nsIStreamListener*>(this);
    else if (aIID.Equals(kNetSupportIid))
        *aResult = &m_Support;
    else
        return NS_ERROR_NO_INTERFACE;
    AddRef();
    return NS_OK;
}

uint32_t CNetStreamListener::AddRef()
{
    return (uint32_t)++m_RefCount;
}

uint32_t CNetStreamListener::Release()
{
    const long count = --m_RefCount;
    if (count == 0)
        delete this;
    return (uint32_t)count;
}

nsresult CNetStreamListener::OnStartBinding(nsIURL* aURL, const char* aContentType)
{
    m_ContentType = aContentType ? aContentType : "";
    nsIConnectionInfo* info = nullptr;
    if (aURL && NS_SUCCEEDED(aURL->QueryInterface(kConnectionInfoIid, (void**)&info)) && info) {
        NET_URLRecord* record = nullptr;
        if (NS_SUCCEEDED(info->GetURLInfo(&record)) && record) {
            m_HttpStatus = record->server_status;
            if (m_Request)
                m_Request->OnReplyHead(record->reply_head ? record->reply_head : "");
        }
        info->Release();
    }
    return NS_OK;
}

bool CNetStreamListener::StreamsBody() const
{
    // An error page is no part of the streamed file.
    return m_Request && m_Request->IsStreaming() && (m_HttpStatus == 200 || m_HttpStatus == 206);
}

nsresult CNetStreamListener::OnProgress(nsIURL*, uint32_t aProgress, uint32_t aProgressMax)
{
    if (m_Request)
        m_Request->OnProgress(aProgress, aProgressMax);
    return NS_OK;
}

nsresult CNetStreamListener::OnStatus(nsIURL*, const nsString&)
{
    return NS_OK;
}

nsresult CNetStreamListener::GetBindInfo(nsIURL*, void*)
{
    return NS_OK;
}

nsresult CNetStreamListener::OnDataAvailable(nsIURL*, nsIInputStream* aStream, uint32_t aLength)
{
    if (!aStream || aLength == 0)
        return NS_OK;
    std::vector<char> chunk((size_t)aLength + 1, '\0');
    uint32_t read = 0;
    if (NS_FAILED(aStream->Read(chunk.data(), 0, aLength, &read)))
        return NS_ERROR_FAILURE;
    if (StreamsBody()) {
        chunk[read] = 0;
        m_Request->OnData(chunk.data(), read);
        m_Streamed += read;
    } else {
        m_Body.append(chunk.data(), read);
    }
    return NS_OK;
}

CNetRequest* CNetStreamListener::DetachRequest()
{
    CNetRequest* request = m_Request;
    m_Request = nullptr;
    return request;
}

void CNetStreamListener::PostCommand(WPARAM command)
{
    // Without the window the layer has shut down and the listener is left.
    PostMessageA(NetLayer_GetWindow(), WM_COMMAND, command, (LPARAM)this);
}

void CNetStreamListener::LogStop() const
{
    const DWORD elapsed = GetTickCount() - m_StartTick;
    const int remained = NetLib_GetOutstandingCount() - 1;
    NetLog_Rule('=');
    NetLog_Printf("<Received> %s (remained=%d)%s\n", Log_ScrubUrl(m_Url.c_str()).c_str(), remained,
                  std::string(20, '(').c_str());
    NetLog_Printf("<< %d:%02d:%03d elapsed. index=%d, total=%d, remained=%d\n", (int)(elapsed / 60000),
                  (int)(elapsed / 1000 % 60), (int)(elapsed % 1000), m_Number, NetLayer_GetTotal(), remained);
    NetLog_Rule('=');
}

std::string CNetStreamListener::ErrorText() const
{
    if (m_Request->GetMode() == kNetModeSilent)
        return std::string();
    if (NetReq_IsServiceUrl(m_Url.c_str())) {
        const std::string shown = m_Url.substr(0, m_Url.find('?'));
        return std::string(Util_GetResString(IDS_NET_SERVICE_ERROR, 1)) + "\n(" + shown + ")";
    }
    const std::string name = m_Request->GetTargetName();
    const std::string id = m_Request->GetTargetId();
    if (!name.empty() && !id.empty())
        return FormatText(IDS_NET_PEER_ERROR, name.c_str(), id.c_str());
    if (!id.empty() || !name.empty())
        return FormatText(IDS_NET_PEER_ERROR_ID, id.empty() ? name.c_str() : id.c_str(), "");
    return std::string();
}

void CNetStreamListener::Complete(nsIURL* url, nsresult status, bool* resend)
{
    const bool transportFailed = NS_FAILED(status);
    int httpStatus = 0;
    nsIConnectionInfo* info = nullptr;
    if (!transportFailed && url && NS_SUCCEEDED(url->QueryInterface(kConnectionInfoIid, (void**)&info)) && info) {
        NET_URLRecord* record = nullptr;
        if (NS_SUCCEEDED(info->GetURLInfo(&record)) && record) {
            httpStatus = record->server_status;
            if (!*NetLink_GetLocalUrl() && record->local_address[0])
                NetLink_SetLocalAddress(record->local_address);
        }
        info->Release();
    }
    // A streamed range (206) is what a resumed download asked for.
    const bool ok = !transportFailed && (httpStatus == 200 || (httpStatus == 206 && m_Request->IsStreaming()) ||
                                         NetReq_StartsWith(m_Url.c_str(), "pop3"));
    CNetRequest* request = m_Request;
    // A failed send to a peer goes once to the offline-message server.
    if (!ok && request->GetFallback()) {
        NetLog_Printf("          Method=%d, Result=%d (resent offline)\n", request->GetMethod(), httpStatus);
        *resend = true;
        return;
    }
    if (transportFailed) {
        const std::string error = ErrorText();
        const char* base = NetLink_GetServerBase();
        if (!(*base && NetReq_StartsWith(m_Url.c_str(), base)) && *request->GetTargetId())
            NetLink_MarkOffline(request->GetTargetId());
        NetLog_Printf("          Method=%d, Result=%d\n", request->GetMethod(), 0);
        request->m_TransportFailed = 1;
        request->OnComplete(0, "", error.c_str(), error.size());
        return;
    }
    NetLog_Printf("          Method=%d, Result=%d Content-Type=%s\n", request->GetMethod(), httpStatus,
                  Log_ScrubBody(m_ContentType.c_str(), m_ContentType.size()).c_str());
    if (request->IsStreaming()) {
        request->OnComplete(ok, "", nullptr, m_Streamed);
    } else {
        if (!m_Body.empty()) {
            NetLog_Printf("<Body> Size=%d\n", (int)m_Body.size());
            NetLog_Rule('-');
            NetLog_Printf("%s\n", Log_ScrubBody(m_Body.c_str(), m_Body.size()).c_str());
            NetLog_Rule('-');
        }
        request->OnComplete(ok, m_ContentType.c_str(), m_Body.c_str(), m_Body.size());
    }
    NetLog_Printf("<Received OK> %s\n", Log_ScrubUrl(m_Url.c_str()).c_str());
    NetLog_Rule('=');
}

nsresult CNetStreamListener::OnStopBinding(nsIURL* aURL, nsresult aStatus, const nsString&)
{
    LogStop();
    bool resend = false;
    if (NetLib_IsReady() && m_Request)
        Complete(aURL, aStatus, &resend);
    if (resend)
        PostCommand(kNetCmdResend);
    else
        NetLayer_ReleaseLater(this);
    return NS_OK;
}
