#include "PeerServerFixture.h"

#include "AuthToken.h"
#include "HttpSvr.h"
#include "HttpSvrLink.h"
#include "ServiceLink.h"
#include "SessionLink.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <thread>

std::vector<RDF_Resource> PeerServerTest::s_Received;
int PeerServerTest::s_SecureMode = 1;
DWORD PeerServerTest::s_PumpOnReceiveMs = 0;
std::string PeerServerTest::s_Folder;

namespace {

HWND g_Manager;

LRESULT CALLBACK ManagerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == 40089) {
        PeerServerTest::s_Received.push_back(reinterpret_cast<RDF_Resource>(lParam));
        // As a message box shown for the message would.
        if (PeerServerTest::s_PumpOnReceiveMs)
            Peer_Pump(PeerServerTest::s_PumpOnReceiveMs);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND GetManager() { return g_Manager; }
const char* GetNumber() { return PeerServerTest::kOwnNumber; }
int GetStatus() { return 1; }
const char* StatusName(int index)
{
    static const char* const names[] = {"Offline", "Online", "Busy", "Sad", "Absent", "Waiting"};
    return index >= 0 && index < 6 ? names[index] : nullptr;
}
int GetPrivateIp() { return 0; }
int IsSecure() { return PeerServerTest::s_SecureMode; }
const char* FullId() { return PeerServerTest::kOwnId; }
const char* NickName() { return "Me & <\"You\">"; }

// The home domain for ids without one.
void Qualify(char* id, size_t size)
{
    if (!strchr(id, '@') && strlen(id) + 12 < size)
        strcat(id, "@quill.test");
}

long long g_ClockShift;
long long ShiftedClock() { return static_cast<long long>(time(nullptr)) + g_ClockShift; }

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(tolower(c)); });
    return s;
}

CHttpResult Parse(const std::string& raw)
{
    CHttpResult result;
    size_t end = raw.find("\r\n\r\n");
    if (raw.compare(0, 5, "HTTP/") != 0 || end == std::string::npos)
        return result;
    size_t space = raw.find(' ');
    result.Status = atoi(raw.c_str() + space + 1);
    size_t line = raw.find("\r\n") + 2;
    while (line < end) {
        size_t next = raw.find("\r\n", line);
        std::string field = raw.substr(line, next - line);
        size_t colon = field.find(':');
        if (colon != std::string::npos) {
            size_t value = field.find_first_not_of(' ', colon + 1);
            result.Headers[Lower(field.substr(0, colon))] = value == std::string::npos ? "" : field.substr(value);
        }
        line = next + 2;
    }
    result.Body = raw.substr(end + 4);
    return result;
}

}  // namespace

std::string CHttpResult::Header(const std::string& name) const
{
    auto it = Headers.find(Lower(name));
    return it == Headers.end() ? std::string() : it->second;
}

void Peer_Pump(DWORD ms)
{
    DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (GetTickCount() - start < ms);
}

CHttpResult Peer_Exchange(int port, const std::vector<std::string>& chunks, DWORD pauseMs)
{
    std::atomic<bool> done(false);
    std::string raw;
    std::thread client([&] {
        raw = Peer_Talk(port, chunks, pauseMs);
        done = true;
    });
    while (!done)
        Peer_Pump(5);
    client.join();
    return Parse(raw);
}

void PeerServerTest::SetUpTestSuite()
{
    if (g_Manager)
        return;
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    RDFLib_Initialize();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ManagerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PeerSvrTestManager";
    RegisterClassA(&wc);
    g_Manager = CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);

    HTTPSVRLINK link = {GetManager, GetNumber, GetStatus, StatusName, GetPrivateIp, IsSecure};
    HttpSvrLink_Install(&link);
    SESSIONLINK session = {};
    session.GetFullId = FullId;
    session.GetNickName = NickName;
    SessionLink_Install(&session);
    Crypt_SetServerClock(ShiftedClock);
    SERVICELINK service = {};
    service.QualifyUserId = Qualify;
    ServiceLink_Install(&service);

    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    s_Folder = std::string(temp) + "peersvr-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(s_Folder.c_str(), nullptr);
}

void PeerServerTest::SetUp()
{
    s_Received.clear();
    s_SecureMode = 1;
    s_PumpOnReceiveMs = 0;
    g_ClockShift = 0;
    RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "QP:PrivacyList", 1), "Option", "");
    if (HttpSvr_GetPort() == 0) {
        ASSERT_NE(0, HttpSvr_Start(0, s_Folder.c_str())) << "the server starts in " << s_Folder;
    }
}

int PeerServerTest::Port() const
{
    return HttpSvr_GetPort();
}

HeaderList PeerServerTest::BuddyHeaders(TokenKind token, const std::string& senderId)
{
    char key[600] = "";
    const char* to = kOwnId;
    const char* from = kBuddyId;
    const char* toNumber = kOwnId;  // the request layer puts the target id there
    if (token == TOKEN_OLD)
        g_ClockShift = -300;
    if (token == TOKEN_OTHER_TARGET)
        to = toNumber = "lee@quill.test";
    if (token == TOKEN_OTHER_SENDER)
        from = "mallory@quill.test";
    if (token == TOKEN_NUMBERS) {
        to = "00000000";
        toNumber = kOwnNumber;
        from = "";
    }
    if (token != TOKEN_ABSENT)
        Crypt_MakeAuthKey(key, sizeof(key), to, from, toNumber, kBuddyNumber);
    g_ClockShift = 0;
    return Peer_Headers(senderId, kBuddyNumber, kOwnId, token == TOKEN_NUMBERS ? kOwnNumber : "me", key);
}

CHttpResult PeerServerTest::Send(const std::string& method, const std::string& path, const HeaderList& headers,
                                 const std::string& body)
{
    return Peer_Exchange(Port(), {Peer_RequestText(method, path, headers, body)});
}

CHttpResult PeerServerTest::SendPeer(const std::string& method, const std::string& path, TokenKind token,
                                     const std::string& body)
{
    return Send(method, path, BuddyHeaders(token), body);
}

std::string PeerServerTest::Message(const std::string& href, const std::string& fromId, const std::string& content)
{
    return "<child href=\"" + href + "\" Fromid=\"" + fromId + "\" Toid=\"" + kOwnId
           + "\" MsgType=\"MESSAGE\" Content=\"" + content + "\" />";
}
