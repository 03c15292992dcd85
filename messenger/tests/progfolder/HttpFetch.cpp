#include "HttpFetch.h"

#include <windows.h>
#include <winhttp.h>

#include <vector>

namespace {

// Closes the WinHTTP handles of one exchange in any case.
class CHandle {
  public:
    explicit CHandle(HINTERNET handle) : m_Handle(handle) {}
    ~CHandle()
    {
        if (m_Handle)
            WinHttpCloseHandle(m_Handle);
    }
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;
    operator HINTERNET() const { return m_Handle; }

  private:
    HINTERNET m_Handle;
};

const size_t kMaxBody = 1024 * 1024;

}  // namespace

int PF_HttpGet(const std::string& url, std::string* body, std::string* error)
{
    body->clear();
    std::wstring wide(url.begin(), url.end());
    URL_COMPONENTS parts = {};
    parts.dwStructSize = sizeof(parts);
    wchar_t host[256];
    wchar_t path[2048];
    parts.lpszHostName = host;
    parts.dwHostNameLength = ARRAYSIZE(host);
    parts.lpszUrlPath = path;
    parts.dwUrlPathLength = ARRAYSIZE(path);
    if (!WinHttpCrackUrl(wide.c_str(), 0, 0, &parts) || parts.nScheme != INTERNET_SCHEME_HTTP) {
        *error = "not an http address: " + url;
        return 0;
    }
    CHandle session(WinHttpOpen(L"quill_progfolder", WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                                WINHTTP_NO_PROXY_BYPASS, 0));
    CHandle connection(session ? WinHttpConnect(session, host, parts.nPort, 0) : nullptr);
    CHandle request(connection ? WinHttpOpenRequest(connection, L"GET", path, nullptr, WINHTTP_NO_REFERER,
                                                    WINHTTP_DEFAULT_ACCEPT_TYPES, 0)
                               : nullptr);
    if (!request || !WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0)
        || !WinHttpReceiveResponse(request, nullptr)) {
        *error = "no answer from " + url + " (error " + std::to_string(GetLastError()) + ")";
        return 0;
    }
    DWORD status = 0;
    DWORD size = sizeof(status);
    WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                        &status, &size, WINHTTP_NO_HEADER_INDEX);
    if (status != 200) {
        *error = url + " answered " + std::to_string(status);
        return 0;
    }
    std::vector<char> buffer(8192);
    DWORD read = 0;
    while (WinHttpReadData(request, buffer.data(), static_cast<DWORD>(buffer.size()), &read) && read > 0) {
        if (body->size() + read > kMaxBody) {
            *error = url + " sent more than a configuration file holds";
            return 0;
        }
        body->append(buffer.data(), read);
    }
    return 1;
}
