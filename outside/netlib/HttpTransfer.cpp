// mingw declares WINHTTP_CONNECTION_INFO only after winsock2.h.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <winhttp.h>

#include "HttpTransfer.h"
#include "WorkerTransfer.h"

#include <new>
#include <vector>

namespace {

const wchar_t* Verb(int method)
{
    switch (method) {
    case NET_GET_METHOD: return L"GET";
    case NET_POST_METHOD: return L"POST";
    case NET_PUT_METHOD: return L"PUT";
    case NET_DELETE_METHOD: return L"DELETE";
    }
    return nullptr;
}

std::wstring Widen(const std::string& text)
{
    if (text.empty())
        return std::wstring();
    int n = MultiByteToWideChar(CP_ACP, 0, text.data(), (int)text.size(), nullptr, 0);
    std::wstring wide((size_t)n, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), (int)text.size(), &wide[0], n);
    return wide;
}

std::string Narrow(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    int n = WideCharToMultiByte(CP_ACP, 0, text.data(), (int)text.size(), nullptr, 0, nullptr, nullptr);
    std::string narrow((size_t)n, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), (int)text.size(), &narrow[0], n, nullptr, nullptr);
    return narrow;
}

nsresult ErrorResult(DWORD error)
{
    switch (error) {
    case ERROR_WINHTTP_CANNOT_CONNECT: return NS_ERROR_CONNECTION_REFUSED;
    case ERROR_WINHTTP_TIMEOUT: return NS_ERROR_NET_TIMEOUT;
    case ERROR_WINHTTP_NAME_NOT_RESOLVED: return NS_ERROR_UNKNOWN_HOST;
    case ERROR_WINHTTP_CONNECTION_ERROR:
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE: return NS_ERROR_NET_INTERRUPT;
    }
    return NS_ERROR_FAILURE;
}

std::string AddressText(const SOCKADDR_STORAGE& address)
{
    char text[64] = "";
    if (address.ss_family == AF_INET) {
        const sockaddr_in* in = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, (void*)&in->sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        const sockaddr_in6* in6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, (void*)&in6->sin6_addr, text, sizeof text);
    }
    return text;
}

std::string LocalAddress(HINTERNET request)
{
    WINHTTP_CONNECTION_INFO info = {};
    info.cbSize = sizeof info;
    DWORD size = sizeof info;
    if (!WinHttpQueryOption(request, WINHTTP_OPTION_CONNECTION_INFO, &info, &size))
        return std::string();
    return AddressText(info.LocalAddress);
}

// A header (or, with WINHTTP_QUERY_RAW_HEADERS_CRLF, the whole head) as
// text; "" when the reply has none.
std::string HeaderText(HINTERNET request, DWORD query)
{
    DWORD size = 0;
    WinHttpQueryHeaders(request, query, WINHTTP_HEADER_NAME_BY_INDEX, nullptr, &size, WINHTTP_NO_HEADER_INDEX);
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0)
        return std::string();
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    if (!WinHttpQueryHeaders(request, query, WINHTTP_HEADER_NAME_BY_INDEX, &value[0], &size, WINHTTP_NO_HEADER_INDEX))
        return std::string();
    value.resize(size / sizeof(wchar_t));
    return Narrow(value);
}

bool QueryNumber(HINTERNET request, DWORD query, DWORD* value)
{
    DWORD size = sizeof *value;
    return WinHttpQueryHeaders(request, query | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX, value, &size,
                               WINHTTP_NO_HEADER_INDEX) != FALSE;
}

// Handles closed in reverse order on every way out.
struct CHandles {
    HINTERNET Session = nullptr;
    HINTERNET Connection = nullptr;
    HINTERNET Request = nullptr;
    ~CHandles()
    {
        if (Request)
            WinHttpCloseHandle(Request);
        if (Connection)
            WinHttpCloseHandle(Connection);
        if (Session)
            WinHttpCloseHandle(Session);
    }
};

// Wine's synchronous WinHttpSendRequest may wait for the reply head; the
// callback tells the connection is up as soon as the request went out.
void CALLBACK OnRequestStatus(HINTERNET, DWORD_PTR context, DWORD status, void*, DWORD)
{
    if (status == WINHTTP_CALLBACK_STATUS_REQUEST_SENT)
        reinterpret_cast<CWorkerState*>(context)->Connected(std::string());
}

nsresult Receive(CWorkerState& state, HINTERNET request)
{
    DWORD status = 0;
    if (!QueryNumber(request, WINHTTP_QUERY_STATUS_CODE, &status))
        return NS_ERROR_NET_INTERRUPT;
    DWORD declared = 0;
    bool haveLength = QueryNumber(request, WINHTTP_QUERY_CONTENT_LENGTH, &declared);
    state.Connected(LocalAddress(request));
    state.Head((int)status, HeaderText(request, WINHTTP_QUERY_CONTENT_TYPE), haveLength ? declared : 0,
               HeaderText(request, WINHTTP_QUERY_RAW_HEADERS_CRLF));

    std::vector<char> buffer(64 * 1024);
    uint64_t received = 0;
    for (;;) {
        if (state.IsAbandoned())
            return NS_OK;
        // Reading only what is there keeps a slow reply from looking idle.
        DWORD available = 0;
        if (!WinHttpQueryDataAvailable(request, &available))
            return ErrorResult(GetLastError());
        if (available > buffer.size())
            available = (DWORD)buffer.size();
        DWORD read = 0;
        if (available && !WinHttpReadData(request, buffer.data(), available, &read))
            return ErrorResult(GetLastError());
        if (read == 0)
            break;
        received += read;
        if (!state.AddData(buffer.data(), read))
            return NS_OK;
    }
    // A server that closes early looks like a normal end to WinHTTP.
    if (haveLength && received < declared)
        return NS_ERROR_NET_INTERRUPT;
    return NS_OK;
}

nsresult RunRequest(CWorkerState& state, const CHttpJob& job)
{
    CHandles h;
    std::wstring proxy = Widen(job.Proxy.HostPort);
    h.Session = WinHttpOpen(L"Quill", job.Proxy.Use ? WINHTTP_ACCESS_TYPE_NAMED_PROXY : WINHTTP_ACCESS_TYPE_NO_PROXY,
                            job.Proxy.Use ? proxy.c_str() : WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
    if (!h.Session)
        return NS_ERROR_FAILURE;
    WinHttpSetTimeouts(h.Session, (int)job.ConnectMs, (int)job.ConnectMs, (int)job.IdleMs, (int)job.IdleMs);
    h.Connection = WinHttpConnect(h.Session, Widen(job.Host).c_str(), (INTERNET_PORT)job.Port, 0);
    if (!h.Connection)
        return ErrorResult(GetLastError());
    // The caller escaped the target already; WinHTTP must not do it again.
    h.Request = WinHttpOpenRequest(h.Connection, Verb(job.Method), Widen(job.Target).c_str(), nullptr,
                                   WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                   WINHTTP_FLAG_ESCAPE_DISABLE | WINHTTP_FLAG_ESCAPE_DISABLE_QUERY);
    if (!h.Request)
        return ErrorResult(GetLastError());
    DWORD_PTR context = reinterpret_cast<DWORD_PTR>(&state);
    WinHttpSetOption(h.Request, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context);
    WinHttpSetStatusCallback(h.Request, OnRequestStatus, WINHTTP_CALLBACK_FLAG_SEND_REQUEST, 0);
    DWORD features = WINHTTP_DISABLE_REDIRECTS | WINHTTP_DISABLE_COOKIES;
    WinHttpSetOption(h.Request, WINHTTP_OPTION_DISABLE_FEATURE, &features, sizeof features);
    if (!job.Headers.empty()) {
        std::wstring headers = Widen(job.Headers);
        if (!WinHttpAddRequestHeaders(h.Request, headers.c_str(), (DWORD)headers.size(), WINHTTP_ADDREQ_FLAG_ADD))
            return NS_ERROR_ILLEGAL_VALUE;
    }
    if (job.Body.size() > 0x7FFFFFFF)
        return NS_ERROR_ILLEGAL_VALUE;
    void* body = job.Body.empty() ? WINHTTP_NO_REQUEST_DATA : (void*)job.Body.data();
    if (!WinHttpSendRequest(h.Request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, body, (DWORD)job.Body.size(),
                            (DWORD)job.Body.size(), 0))
        return ErrorResult(GetLastError());
    state.Connected(LocalAddress(h.Request));
    if (state.IsAbandoned())
        return NS_OK;
    if (!WinHttpReceiveResponse(h.Request, nullptr))
        return ErrorResult(GetLastError());
    return Receive(state, h.Request);
}

} // namespace

std::unique_ptr<CNetTransfer> HTTP_NewTransfer(UINT_PTR id, const CHttpJob& job)
{
    if (!Verb(job.Method))
        return nullptr;
    return std::unique_ptr<CNetTransfer>(new (std::nothrow) CWorkerTransfer(
        id, job.MaxBody, [job](CWorkerState& state) { state.Finish(RunRequest(state, job)); }));
}
