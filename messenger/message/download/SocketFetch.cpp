#include <winsock2.h>
#include <ws2tcpip.h>

#include "SocketFetch.h"

#include "BindV3.h"
#include "DownloadText.h"
#include "ReplyHead.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

const size_t kMaxHead = 64 * 1024;
// Big reads keep the calls per megabyte few; every socket call is dear
// under Wine.
const size_t kReadBlock = 1024 * 1024;
const int kSocketBuffer = 4 * 1024 * 1024;

struct CFetch {
    CSocketFetchJob Job;
    std::unique_ptr<CPartFile> Part;
    SOCKET Socket = INVALID_SOCKET;
    uint64_t Total = 0;
    DWORD LastPosted = 0;

    ~CFetch()
    {
        if (Socket != INVALID_SOCKET)
            closesocket(Socket);
    }

    bool Connect(const CUrlPlace& place);
    bool SendAll(const std::string& text);
    bool ReadHead(std::string* head, std::string* rest);
    bool Store(const char* data, size_t length);
    void Progress(bool always);
    bool Run();
};

bool CFetch::Connect(const CUrlPlace& place)
{
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    if (getaddrinfo(place.Host.c_str(), std::to_string(place.Port).c_str(), &hints, &found) != 0)
        return false;
    for (addrinfo* at = found; at && Socket == INVALID_SOCKET; at = at->ai_next) {
        SOCKET s = socket(at->ai_family, at->ai_socktype, at->ai_protocol);
        if (s == INVALID_SOCKET)
            continue;
        // Connected without blocking, so that a peer that never answers
        // costs ConnectMs, not the system's minutes.
        u_long nonBlocking = 1;
        ioctlsocket(s, FIONBIO, &nonBlocking);
        bool up = connect(s, at->ai_addr, static_cast<int>(at->ai_addrlen)) == 0;
        if (!up && WSAGetLastError() == WSAEWOULDBLOCK) {
            fd_set writable, failed;
            FD_ZERO(&writable);
            FD_ZERO(&failed);
            FD_SET(s, &writable);
            FD_SET(s, &failed);
            timeval wait = {static_cast<long>(Job.ConnectMs / 1000), static_cast<long>(Job.ConnectMs % 1000 * 1000)};
            up = select(0, nullptr, &writable, &failed, &wait) == 1 && FD_ISSET(s, &writable);
        }
        nonBlocking = 0;
        if (up && ioctlsocket(s, FIONBIO, &nonBlocking) == 0)
            Socket = s;
        else
            closesocket(s);
    }
    freeaddrinfo(found);
    if (Socket == INVALID_SOCKET)
        return false;
    const DWORD idle = Job.IdleMs;
    setsockopt(Socket, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&idle), sizeof idle);
    setsockopt(Socket, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&idle), sizeof idle);
    setsockopt(Socket, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&kSocketBuffer), sizeof kSocketBuffer);
    return true;
}

bool CFetch::SendAll(const std::string& text)
{
    for (size_t sent = 0; sent < text.size();) {
        const int n = send(Socket, text.data() + sent, static_cast<int>(text.size() - sent), 0);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// The head up to its empty line; the body bytes that came with it go to
// *rest.
bool CFetch::ReadHead(std::string* head, std::string* rest)
{
    char block[16 * 1024];
    std::string text;
    for (;;) {
        const size_t end = text.find("\r\n\r\n");
        if (end != std::string::npos) {
            *head = text.substr(0, end + 2);
            *rest = text.substr(end + 4);
            return true;
        }
        if (text.size() > kMaxHead)
            return false;
        const int n = recv(Socket, block, sizeof block, 0);
        if (n <= 0)
            return false;
        text.append(block, static_cast<size_t>(n));
    }
}

void CFetch::Progress(bool always)
{
    const DWORD now = GetTickCount();
    if (!always && now - LastPosted < Job.ProgressEveryMs)
        return;
    LastPosted = now;
    PostMessageA(Job.Window, Job.ProgressMessage, static_cast<WPARAM>(Part->Offset()), static_cast<LPARAM>(Total));
}

bool CFetch::Store(const char* data, size_t length)
{
    if (!Part->Write(data, length))
        return false;
    Progress(false);
    return true;
}

bool CFetch::Run()
{
    CUrlPlace place;
    if (!FileXfer_SplitUrl(Job.Url, &place) || !Connect(place))
        return false;
    std::string request = "GET " + place.Path + " HTTP/1.1\r\nHost: " + place.Authority + "\r\n";
    if (!Job.Headers.empty())
        request += Job.Headers + "\r\n";
    request += "Connection: close\r\n\r\n";
    std::string head, rest;
    CReplyHead reply;
    if (!SendAll(request) || !ReadHead(&head, &rest) || !FileXfer_ParseReplyHead(head, &reply))
        return false;
    uint64_t body = 0;
    switch (FileXfer_UseReply(reply, Part->Offset(), BODY_RAW, &body, &Total)) {
    case REPLY_REFUSED:
        return false;
    case REPLY_RESTART:
        if (Part->Offset() && !Part->Truncate())
            return false;
        break;
    case REPLY_APPEND:
        break;
    }
    Progress(true);
    uint64_t left = body;
    const size_t first = static_cast<size_t>(std::min<uint64_t>(left, rest.size()));
    if (first && !Store(rest.data(), first))
        return false;
    left -= first;
    std::vector<char> block;
    if (left)
        block.resize(static_cast<size_t>(std::min<uint64_t>(left, kReadBlock)));
    while (left) {
        const int n = recv(Socket, block.data(), static_cast<int>(std::min<uint64_t>(left, block.size())), 0);
        // A close before the promised end is a break, not the end.
        if (n <= 0)
            return false;
        if (!Store(block.data(), static_cast<size_t>(n)))
            return false;
        left -= static_cast<uint64_t>(n);
    }
    Progress(true);
    return true;
}

DWORD WINAPI FetchMain(void* parameter)
{
    std::unique_ptr<CFetch> fetch(static_cast<CFetch*>(parameter));
    const bool complete = fetch->Run();
    closesocket(fetch->Socket);
    fetch->Socket = INVALID_SOCKET;
    LPARAM outcome = fetch->Part->End(complete) ? 1 : 0;
    // Reading a large file for viruses would hold the UI thread as long.
    if (outcome && Bind_IsV3EngineReady() && Bind_CheckV3FileAside(fetch->Part->Target().c_str()) == V3CHECK_CLEAN)
        outcome = 2;
    PostMessageA(fetch->Job.Window, WM_COMMAND, fetch->Job.DoneCommand, outcome);
    WSACleanup();
    return 0;
}

}  // namespace

bool FileXfer_StartSocketFetch(const CSocketFetchJob& job, std::unique_ptr<CPartFile> part)
{
    WSADATA wsa;
    if (!part || WSAStartup(MAKEWORD(2, 2), &wsa) != 0)
        return false;
    CFetch* fetch = new (std::nothrow) CFetch;
    if (!fetch) {
        WSACleanup();
        return false;
    }
    fetch->Job = job;
    fetch->Part = std::move(part);
    HANDLE thread = CreateThread(nullptr, 0, FetchMain, fetch, 0, nullptr);
    if (!thread) {
        fetch->Part->Close();
        delete fetch;
        WSACleanup();
        return false;
    }
    CloseHandle(thread);
    return true;
}
