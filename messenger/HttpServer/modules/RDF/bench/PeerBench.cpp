// Loopback load on a running peer server: requests per second with 1, 10
// and 50 clients, how long the UI thread's message loop is held up with
// idle connections and during a large fetch, and that fetch's rate.
// Winsock before anything that brings windows.h.
#include "PeerClient.h"

#include "AuthToken.h"
#include "GapMeter.h"
#include "HttpSvr.h"
#include "HttpSvrLink.h"
#include "SessionLink.h"
#include "SharedFileSet.h"
#include "rdflib.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kOwnId[] = "me@quill.test";
const char kOwnNumber[] = "10000001";
const char kBuddyId[] = "kim@quill.test";
const char kBuddyNumber[] = "10000002";
const DWORD kLoadMs = 4000;
const long long kFetchBytes = 100LL * 1024 * 1024;

HWND g_Manager;
HWND ManagerWindow() { return g_Manager; }
const char* OwnNumber() { return kOwnNumber; }
const char* OwnId() { return kOwnId; }
const char* NickName() { return "bench"; }

void PumpOnce()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
}

// Pumps until the flag is set (or for the time given when there is none)
// and returns the longest gap of the UI thread meanwhile.
DWORD PumpMeasured(const std::atomic<bool>* done, DWORD ms)
{
    GapMeter_Start(g_Manager, 10);
    const DWORD start = GetTickCount();
    while (done ? !*done : GetTickCount() - start < ms)
        PumpOnce();
    return GapMeter_Stop(g_Manager);
}

HeaderList FreshHeaders()
{
    char key[600] = "";
    Crypt_MakeAuthKey(key, sizeof(key), kOwnId, kBuddyId, kOwnId, kBuddyNumber);
    return Peer_Headers(kBuddyId, kBuddyNumber, kOwnId, "me", key);
}

// A message element of 1 KB from the buddy, unique by client and count.
std::string MessageBody(int client, int count)
{
    const std::string head = "<child href=\"kim@quill.test" + std::to_string(client * 1000000 + count) + "\" Fromid=\""
                             + kBuddyId + "\" Toid=\"" + kOwnId + "\" MsgType=\"MESSAGE\" Content=\"";
    const std::string tail = "\" />";
    return head + std::string(1024 - head.size() - tail.size(), 'Q') + tail;
}

bool IsOk(const std::string& answer)
{
    return answer.compare(0, 13, "HTTP/1.1 200 ") == 0 || answer.compare(0, 13, "HTTP/1.0 200 ") == 0;
}

void RunLoad(const char* name, bool put, int clients)
{
    const int port = HttpSvr_GetPort();
    const HeaderList headers = FreshHeaders();
    const std::string dummy = Peer_RequestText("GET", "/Dummy", headers, "");
    std::atomic<int> ok(0), failed(0), running(clients);
    std::atomic<bool> done(false);
    const DWORD start = GetTickCount();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            for (int n = 0; GetTickCount() - start < kLoadMs; ++n) {
                const std::string request = put ? Peer_RequestText("PUT", "/Message", headers, MessageBody(c, n)) : dummy;
                if (IsOk(Peer_Talk(port, {request})))
                    ++ok;
                else
                    ++failed;
            }
            if (--running == 0)
                done = true;
        });
    }
    const DWORD gap = PumpMeasured(&done, 0);
    const DWORD elapsed = GetTickCount() - start;
    for (std::thread& t : threads)
        t.join();
    printf("%-14s %2d clients: %8.1f requests/s (%d answered 200, %d not, %lu ms); longest UI gap %lu ms\n", name,
           clients, ok * 1000.0 / elapsed, ok.load(), failed.load(), static_cast<unsigned long>(elapsed),
           static_cast<unsigned long>(gap));
}

void RunIdle(int count)
{
    std::vector<SOCKET> idle;
    for (int i = 0; i < count; ++i)
        idle.push_back(Peer_Connect(HttpSvr_GetPort()));
    const size_t open = static_cast<size_t>(std::count_if(idle.begin(), idle.end(), [](SOCKET s) { return s != INVALID_SOCKET; }));
    const DWORD gap = PumpMeasured(nullptr, 3000);
    for (SOCKET s : idle)
        closesocket(s);
    printf("%zu idle connections, 3 s: longest UI gap %lu ms\n", open, static_cast<unsigned long>(gap));
}

bool MakeFile(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::string block(1024 * 1024, '\0');
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 31);
    bool written = true;
    for (long long at = 0; at < kFetchBytes && written; at += static_cast<long long>(block.size())) {
        DWORD put = 0;
        written = WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &put, nullptr) && put == block.size();
    }
    CloseHandle(file);
    return written;
}

// Fetches the offered file (the range given, or all of it) and reports the
// rate and the UI thread's longest gap meanwhile.
void RunFetch(const std::string& path, const char* name, const char* range)
{
    HeaderList headers = FreshHeaders();
    if (range)
        headers.push_back({"Range", range});
    const std::string request = Peer_RequestText("GET", "/File/" + Peer_Base64(path), headers, "");
    const int port = HttpSvr_GetPort();
    std::atomic<bool> done(false);
    long long received = 0;
    std::string status;
    const DWORD start = GetTickCount();
    std::thread client([&] {
        SOCKET s = Peer_Connect(port);
        if (s != INVALID_SOCKET && send(s, request.data(), static_cast<int>(request.size()), 0) > 0) {
            std::vector<char> buffer(256 * 1024);
            int got;
            while ((got = recv(s, buffer.data(), static_cast<int>(buffer.size()), 0)) > 0) {
                if (status.size() < 12)
                    status.append(buffer.data(), static_cast<size_t>(std::min(got, 12)));
                received += got;
            }
        }
        closesocket(s);
        done = true;
    });
    const DWORD gap = PumpMeasured(&done, 0);
    const DWORD elapsed = std::max<DWORD>(GetTickCount() - start, 1);
    client.join();
    printf("%s: \"%s\", %lld bytes in %lu ms = %.2f MB/s; longest UI gap %lu ms\n", name, status.c_str(), received,
           static_cast<unsigned long>(elapsed), received * 1000.0 / elapsed / (1024 * 1024),
           static_cast<unsigned long>(gap));
}

}  // namespace

int main()
{
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    RDFLib_Initialize();
    g_Manager = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    HTTPSVRLINK link = {};
    link.GetMessageWindow = ManagerWindow;
    link.GetUserNumber = OwnNumber;
    HttpSvrLink_Install(&link);
    SESSIONLINK session = {};
    session.GetFullId = OwnId;
    session.GetNickName = NickName;
    SessionLink_Install(&session);

    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    const std::string folder = std::string(temp) + "peer-bench-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!HttpSvr_Start(0, folder.c_str())) {
        printf("the server did not start in %s\n", folder.c_str());
        return 1;
    }
    printf("peer server on port %d, stepped every 100 ms\n", HttpSvr_GetPort());
    for (int clients : {1, 10, 50})
        RunLoad("GET /Dummy", false, clients);
    for (int clients : {1, 10, 50})
        RunLoad("PUT /Message", true, clients);
    RunIdle(50);
    const std::string path = folder + "\\fetch.bin";
    if (MakeFile(path)) {
        g_SharedFileSet.Add(path.c_str(), kBuddyId);
        // The first byte alone shows what the whole-file digest costs.
        RunFetch(path, "100 MB file, first byte", "bytes=0-0");
        RunFetch(path, "100 MB file, whole", nullptr);
        DeleteFileA(path.c_str());
    } else {
        printf("cannot write %s\n", path.c_str());
    }
    HttpSvr_Stop();
    return 0;
}
