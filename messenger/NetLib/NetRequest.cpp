#include "NetRequest.h"

#include "Base64.h"
#include "FileUtil.h"
#include "LangResIds.h"
#include "NetLayer.h"
#include "NetLib.h"
#include "NetLink.h"
#include "LogText.h"
#include "NetStreamListener.h"
#include "RequestContext.h"
#include "ResString.h"
#include "StandardHeaders.h"
#include "UrlCoding.h"

#include "netlib.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const nsIID kPostIid = NS_IPOSTTOSERVER_IID;
const nsIID kConnectionInfoIid = NS_ICONNECTIONINFO_IID;
const size_t kServiceUrlSize = 1024;

std::string EscapeUrl(const char* url)
{
    const size_t size = strlen(url) * 3 + 1;
    std::vector<char> escaped(size);
    Util_EscapeUrl(escaped.data(), size, url);
    return escaped.data();
}

}  // namespace

CNetRequest::CNetRequest(const char* url, int streamToOwner)
    : m_Url(url ? url : ""),
      m_Mode(kNetModeNormal),
      m_Method(kNetGet),
      m_StreamToOwner(streamToOwner ? 1 : 0),
      m_Fallback(0),
      m_NoStandardHeaders(0),
      m_ToService(0),
      m_Escaped(0),
      m_LocalFile(0),
      m_TransportFailed(0)
{
}

CNetRequest::~CNetRequest()
{
    NetLayer_RemoveOutstanding(this);
}

int CNetRequest::OnComplete(int, const char*, const char*, size_t)
{
    return 1;
}

int CNetRequest::OnData(const char*, size_t)
{
    return 1;
}

int CNetRequest::OnProgress(size_t, size_t)
{
    return 1;
}

void CNetRequest::OnReplyHead(const char*)
{
}

void CNetRequest::DropOwner(HWND)
{
}

int CNetRequest::SetUrl(const char* url)
{
    m_Url = EscapeUrl(url ? url : "");
    m_Escaped = 1;
    return 1;
}

int CNetRequest::SetServiceUrl(int serviceId)
{
    char url[kServiceUrlSize];
    NetLink_GetServiceUrl(serviceId, url, sizeof url);
    return SetUrl(url);
}

int CNetRequest::AddHeader(const char* name, const char* value)
{
    return NetReq_AppendHeader(&m_Headers, name, value);
}

int CNetRequest::AddHeaderInt(const char* name, int number)
{
    return AddHeader(name, std::to_string(number).c_str());
}

int CNetRequest::AddHeaderLine(const char* line)
{
    // A line end inside would smuggle a header or a request of its own.
    if (!line || !*line || strpbrk(line, "\r\n"))
        return 0;
    if (!m_Headers.empty())
        m_Headers += "\r\n";
    m_Headers += line;
    return 1;
}

int CNetRequest::AddCookie(const char* item)
{
    if (!item || !*item)
        return 0;
    if (!m_Cookies.empty())
        m_Cookies += ';';
    m_Cookies += item;
    return 1;
}

int CNetRequest::AddPostData(const void* bytes, size_t length)
{
    if (bytes && length)
        m_PostBody.append(static_cast<const char*>(bytes), length);
    m_Method = kNetPost;
    return 1;
}

int CNetRequest::AddPostText(const char* text)
{
    return AddPostData(text, text ? strlen(text) : 0);
}

int CNetRequest::AddPostFile(const char* path)
{
    size_t length = 0;
    char* bytes = path ? Util_ReadWholeFile(path, &length) : nullptr;
    if (!bytes)
        return 0;
    AddPostData(bytes, length);
    free(bytes);
    return 1;
}

int CNetRequest::SetBasicAuth(const char* user, const char* password)
{
    return AddHeader("Authorization", NetReq_BasicAuth(user, password).c_str());
}

int CNetRequest::SetUser(const char* user)
{
    m_User = user ? user : "";
    return 1;
}

int CNetRequest::SetPassword(const char* password)
{
    m_Password = password ? password : "";
    return 1;
}

int CNetRequest::Fail()
{
    OnComplete(0, "", "", 0);
    delete this;
    return 0;
}

std::string CNetRequest::BuildHeaderBlock(int useStoredLogin) const
{
    std::string block = m_Headers;
    std::string cookies = m_Cookies;
    if (!m_NoStandardHeaders) {
        NETHEADERINPUT input;
        std::string store[5];
        NetReq_GatherHeaderInput(m_Url.c_str(), m_TargetId.c_str(), useStoredLogin, &input, store);
        if (m_ToService)
            input.Peer = 0;
        std::string standard;
        std::string cookie;
        NetReq_BuildStandardHeaders(input, &standard, &cookie);
        if (!standard.empty())
            block += (block.empty() ? "" : "\r\n") + standard;
        cookies += (cookies.empty() ? "" : ";") + cookie;
    }
    NetReq_AppendHeader(&block, "Cookie", cookies.c_str());
    return block;
}

int CNetRequest::Send(const char* url, const char* user, const char* password, int useStoredLogin)
{
    std::string headers;
    if (!PrepareToSend(url, user, password, useStoredLogin, &headers))
        return Fail();
    return StartTransfer(headers);
}

bool CNetRequest::PrepareToSend(const char* url, const char* user, const char* password, int useStoredLogin,
                                std::string* headers)
{
    if (!NetLib_IsReady())
        return false;
    if (url)
        SetUrl(url);
    SetUser(user);
    SetPassword(password);
    if (m_Url.empty())
        return false;
    std::string full;
    Prepare(useStoredLogin, &full, headers);
    return true;
}

void CNetRequest::Prepare(int useStoredLogin, std::string* url, std::string* headers)
{
    // Escaped exactly once: a URL set through SetUrl already is.
    std::string full = NetReq_RewriteUrl(m_Url.c_str(), NetLink_GetServerBase());
    m_Url = m_Escaped ? full : EscapeUrl(full.c_str());
    m_Escaped = 1;
    *url = m_Url;
    *headers = BuildHeaderBlock(useStoredLogin);
}

int CNetRequest::SendToService(int serviceId, const char* user, const char* password)
{
    char url[kServiceUrlSize];
    if (!NetLink_GetServiceUrl(serviceId, url, sizeof url))
        return Fail();
    return Send(url, user, password, 0);
}

int CNetRequest::StartTransfer(const std::string& headers)
{
    nsIURL* url = nullptr;
    nsString address(m_Url.c_str());
    if (NS_FAILED(NS_NewURL(&url, address)) || !url)
        return Fail();
    const std::string shownUrl = Log_ScrubUrl(m_Url.c_str());
    NetLog_Rule('=');
    NetLog_Printf(">> <%d-th Request> %s (remained=%d)\n", NetLayer_GetTotal(), shownUrl.c_str(),
                  NetLib_GetOutstandingCount());

    CNetStreamListener* listener = new CNetStreamListener(m_Url.c_str(), this);
    listener->AddRef();
    const bool http = NetReq_StartsWith(m_Url.c_str(), "http://");
    if (http && !m_PostBody.empty()) {
        nsIPostToServer* post = nullptr;
        if (NS_SUCCEEDED(url->QueryInterface(kPostIid, (void**)&post)) && post) {
            std::string data = std::string(Util_GetResString(IDS_NET_POST_LENGTH, 0)) + ":" +
                std::to_string(m_PostBody.size()) + "\r\n\r\n" + m_PostBody;
            post->SendData(data.data(), (uint32_t)data.size());
            post->Release();
        }
    }
    unsigned connectMs, idleMs, totalMs;
    NetLib_GetTimeouts(&connectMs, &idleMs, &totalMs);
    // A streamed file takes as long as it takes; only a stall ends it.
    url->SetTimeouts(connectMs, idleMs, m_StreamToOwner ? 0 : totalMs);
    // A streaming reply goes to its owner chunk by chunk; only collected
    // bodies are capped.
    url->SetMaxBodySize(m_StreamToOwner ? 0 : NetLayer_GetMaxBodySize());
    if (m_LocalFile)
        url->SetLoadAttribs(NS_LOAD_LOCAL_FILE);

    NetLog_Write("Before pURL->Open\n");
    const nsresult opened = url->Open(listener);
    NetLog_Write("After pURL->Open\n");
    url->SetContainer(listener->GetSupport());
    if (NS_SUCCEEDED(opened) && http) {
        nsIConnectionInfo* info = nullptr;
        if (NS_SUCCEEDED(url->QueryInterface(kConnectionInfoIid, (void**)&info)) && info) {
            if (NS_FAILED(info->SetRequestHeaders(headers.c_str())))
                NetLog_Write("          Header block refused\n");
            NET_URLRecord* record = nullptr;
            if (NS_SUCCEEDED(info->GetURLInfo(&record)) && record)
                record->method = m_Method;
            info->Release();
        }
    }
    url->Release();
    NetLog_Printf("          Method=%d\n", m_Method);
    NetLog_Rule('-');
    NetLog_Printf("<Header>\n%s\n", Log_ScrubHeaders(headers.c_str()).c_str());
    NetLog_Rule('-');
    if (!m_PostBody.empty())
        NetLog_Printf("<Post> Size=%d\n%s\n", (int)m_PostBody.size(),
                      Log_ScrubBody(m_PostBody.c_str(), m_PostBody.size()).c_str());
    NetLog_Printf("<Request OK> %s\n", shownUrl.c_str());
    NetLog_Rule('=');

    if (NS_FAILED(opened)) {
        // netlib never calls back for a transfer it did not open.
        listener->DetachRequest();
        listener->Release();
        listener->Release();
        return Fail();
    }
    NetLayer_ReleaseLater(listener);
    NetLayer_AddOutstanding(this);
    return 1;
}
