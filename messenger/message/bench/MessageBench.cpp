// Messages over loopback: a sender and a receiver in one process, the
// sender's requests going through the request layer to the receiver's peer
// web server, its message window and the dispatch. Prints p50 and p99 from
// Send to the record reaching the receiver's list for 200 messages one at a
// time, messages per second for a burst of 1,000 (with lost and duplicated
// ones) with a save per arrival and with the saves joined, and the time to
// save and load a store of 1.5 MB.
#include <winsock2.h>

#include "HttpSvr.h"
#include "HttpSvrLink.h"
#include "MsgLink.h"
#include "MsgRecord.h"
#include "MsgSend.h"
#include "MsgStore.h"
#include "MsgStoreFile.h"
#include "MsgWindow.h"
#include "PeerMessage.h"
#include "NetLib.h"
#include "ProgramFolders.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "rdflib.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const int kLatencyMessages = 200;
const int kBurstMessages = 1000;
const DWORD kWaitMs = 30000;
// " 한국어 한 줄" in code page 949, after each message's number.
const char kLine[] = " \xC7\xD1\xB1\xB9\xBE\xEE \xC7\xD1 \xC1\xD9";

LARGE_INTEGER Now()
{
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
}

double Ms(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Arrivals by the number each message carries as its text.
std::map<int, LARGE_INTEGER> g_Arrived;
int g_Duplicates;
int g_Failed;

// Counted instead of the message box a user would see.
void OnSendOutcome(HWND, const char*, const char*, int delivered)
{
    g_Failed += delivered ? 0 : 1;
}

int OnReceivedRow(HWND, RDF_Resource record, int)
{
    std::string text;
    if (Msg_DecodeBase64(RDF_GetProperty(record, "Content"), &text) && !text.empty()) {
        const int number = atoi(text.c_str());
        if (!g_Arrived.emplace(number, Now()).second)
            ++g_Duplicates;
    }
    return 1;
}

// Time the thread spent handling messages, against waiting for them, and
// where it went: by the window's class and the message.
double g_BusyMs;
struct Share {
    double Ms = 0;
    int Count = 0;
};
std::map<std::string, Share> g_Shares;

std::string ShareKey(const MSG& message)
{
    char name[64] = "(thread)";
    if (message.hwnd)
        GetClassNameA(message.hwnd, name, sizeof name);
    char key[128];
    snprintf(key, sizeof key, "%s 0x%04X", name, message.message);
    return key;
}

void Pump()
{
    const LARGE_INTEGER start = Now();
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        Share& share = g_Shares[ShareKey(message)];
        const LARGE_INTEGER one = Now();
        TranslateMessage(&message);
        DispatchMessageA(&message);
        share.Ms += Ms(one, Now());
        ++share.Count;
    }
    g_BusyMs += Ms(start, Now());
}

// The messages that took most of the thread's time, with their counts.
void PrintShares(int records)
{
    std::vector<std::pair<std::string, Share>> shares(g_Shares.begin(), g_Shares.end());
    std::sort(shares.begin(), shares.end(),
              [](const auto& a, const auto& b) { return a.second.Ms > b.second.Ms; });
    for (size_t i = 0; i < shares.size() && i < 6; ++i)
        printf("    %-40s %6d messages, %8.0f ms, %.2f ms per record\n", shares[i].first.c_str(),
               shares[i].second.Count, shares[i].second.Ms, shares[i].second.Ms / records);
    g_Shares.clear();
}

// Pumps until the count of arrivals reaches the number; false when none
// came for the wait's length.
bool WaitForArrivals(size_t count)
{
    DWORD start = GetTickCount();
    size_t seen = g_Arrived.size();
    while (g_Arrived.size() < count) {
        if (g_Arrived.size() != seen) {
            seen = g_Arrived.size();
            start = GetTickCount();
        }
        if (GetTickCount() - start > kWaitMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        Pump();
    }
    return true;
}

std::string PeerUrl()
{
    return "http://127.0.0.1:" + std::to_string(HttpSvr_GetPort());
}

bool Send(int number)
{
    return Msg_SendMessage(nullptr, g_Session.GetFullId(), 1, PeerUrl().c_str(), 0, "MESSAGE",
                           (std::to_string(number) + kLine).c_str(), "", 0, nullptr) == 1;
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

void Latency(const char* title, DWORD saveDelayMs, int first)
{
    MsgMgr_SetSaveDelay(saveDelayMs);
    std::vector<double> ms;
    for (int i = first; i < first + kLatencyMessages; ++i) {
        const LARGE_INTEGER sent = Now();
        if (!Send(i) || !WaitForArrivals(g_Arrived.size() + 1)) {
            printf("message %d did not arrive (%d sends failed, %d outstanding, %zu received, %zu sent)\n", i, g_Failed,
                   NetLib_GetOutstandingCount(), RDF_CountChildren(MsgStore_GetReceived()),
                   RDF_CountChildren(MsgStore_GetSent()));
            return;
        }
        ms.push_back(Ms(sent, g_Arrived[i]));
    }
    printf("Send to the receiver's list, %d messages one at a time, %s: p50 %.2f ms, p99 %.2f ms (goal: 20 and 100)\n",
           kLatencyMessages, title, Percentile(ms, 0.50), Percentile(ms, 0.99));
    MsgMgr_SetSaveDelay(kMsgDefaultSaveDelayMs);
}

// A burst of 1,000 from an empty store, with the store's saves as set.
void Burst(const char* title, DWORD saveDelayMs, int first)
{
    MsgMgr_SetSaveDelay(saveDelayMs);
    RDF_RemoveChildren(MsgStore_GetReceived());
    RDF_RemoveChildren(MsgStore_GetSent());
    const size_t before = g_Arrived.size();
    const int duplicates = g_Duplicates;
    const int failed = g_Failed;
    const LARGE_INTEGER start = Now();
    for (int i = 0; i < kBurstMessages; ++i)
        Send(first + i);
    const double sendingMs = Ms(start, Now());
    g_BusyMs = 0;
    g_Shares.clear();
    const bool all = WaitForArrivals(before + kBurstMessages);
    const double ms = Ms(start, Now());
    int arrived = 0;
    for (int i = 0; i < kBurstMessages; ++i)
        arrived += g_Arrived.count(first + i) ? 1 : 0;
    printf("burst of %d, %s: %.0f messages per second (%.0f ms); %d lost, %d duplicated, %d sends failed%s\n",
           kBurstMessages, title, arrived * 1000.0 / ms, ms, kBurstMessages - arrived, g_Duplicates - duplicates,
           g_Failed - failed, all ? "" : " (timed out)");
    printf("  the sends took %.0f ms; then the thread handled messages for %.0f of %.0f ms\n", sendingMs, g_BusyMs,
           ms - sendingMs);
    PrintShares(kBurstMessages);
    MsgMgr_SetSaveDelay(kMsgDefaultSaveDelayMs);
}

// The receiver's own work for one record, without sockets and HTTP: the
// peer reader's parse alone, and the whole hand-over (the sender check's
// parse, the parse, the dispatch and the row).
void ReceiverParts(int first)
{
    const int count = 300;
    const std::string sender = g_Session.GetFullId();
    std::vector<std::string> bodies;
    for (int i = 0; i < count; ++i) {
        CMsgFields fields;
        fields.SenderId = sender.c_str();
        fields.RecipientId = sender.c_str();
        fields.LoginName = "bench";
        fields.TypeWord = "MESSAGE";
        const std::string text = std::to_string(first + i) + kLine;
        fields.Content = text.c_str();
        bodies.push_back(Msg_BuildElement(fields, Msg_MakeRecordId(sender.c_str(), 1766000000LL + i), "2026-12-18 06:00"));
    }
    LARGE_INTEGER start = Now();
    for (int i = 0; i < count; ++i) {
        const std::string base = "http://parse.invalid/" + std::to_string(i) + "/Message";
        const std::string text = Msg_WrapResultList(bodies[static_cast<size_t>(i)]);
        RDF_MakePeerResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
    }
    const double parseMs = Ms(start, Now()) / count;
    const size_t before = g_Arrived.size();
    start = Now();
    for (const std::string& body : bodies)
        HttpSvr_TakeMessage("127.0.0.1", body.c_str(), body.size(), sender.c_str());
    const double takeMs = Ms(start, Now()) / count;
    printf("the receiver's own work per record: parse %.2f ms; hand-over %.2f ms (two parses, dispatch, row); "
           "%zu of %d listed\n", parseMs, takeMs, g_Arrived.size() - before, count);
}

void StoreFile(const std::string& folder)
{
    CMsgStoreFile file;
    file.Path = folder + "\\bench.rcv";
    file.BaseId = "QP:BenchStore";
    RDF_Resource container = MsgStore_Container(file.BaseId);
    const std::string content = Msg_Base64(std::string(300, 'Q').c_str(), 300);
    for (int i = 0; i < 2900; ++i) {
        RDF_Resource record = RDF_GetResource(RDFLib_GetDB(), ("bench@quill.test1766000000_" + std::to_string(i)).c_str(), 1);
        RDF_SetProperty(record, "Fromid", "bench@quill.test");
        RDF_SetProperty(record, "Toid", "kim@quill.test");
        RDF_SetProperty(record, "Time", "2026-12-17 14:00");
        RDF_SetProperty(record, "MsgType", "MESSAGE");
        RDF_SetProperty(record, "Content", content.c_str());
        RDF_AddChild(container, record);
    }
    // Not large yet: every record stays.
    file.LargeBytes = 1ULL << 40;
    LARGE_INTEGER start = Now();
    const int saved = MsgStore_SaveFile(file, nullptr);
    const double saveMs = Ms(start, Now());
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(file.Path.c_str(), GetFileExInfoStandard, &data);
    start = Now();
    const MsgStoreLoadResult loaded = MsgStore_LoadFile(file, nullptr);
    const double loadMs = Ms(start, Now());
    printf("store of %.2f MB, %zu records: save %.1f ms%s, load %.1f ms%s\n", data.nFileSizeLow / (1024.0 * 1024.0),
           RDF_CountChildren(container), saveMs, saved ? "" : " (FAILED)", loadMs,
           loaded == MSGSTORE_LOADED ? "" : " (FAILED)");
    DeleteFileA(file.Path.c_str());
}

void RemoveFolder(const std::string& folder)
{
    for (const char* sub : {"\\logs\\", "\\"}) {
        const std::string path = folder + sub;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((path + "*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do
                DeleteFileA((path + found.cFileName).c_str());
            while (FindNextFileA(search, &found));
            FindClose(search);
        }
    }
    RemoveDirectoryA((folder + "\\logs").c_str());
    RemoveDirectoryA(folder.c_str());
}

}  // namespace

int main()
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // Process ids repeat under Wine: the tick count keeps each run's folder
    // its own.
    const std::string folder = std::string(temp) + "message-bench-" + std::to_string(GetCurrentProcessId()) + "-"
        + std::to_string(GetTickCount());
    CreateDirectoryA(folder.c_str(), nullptr);
    Util_SetModuleFolder(folder.c_str());

    RDFLib_Initialize();
    SvcUrl_Install();
    Session_Install();
    NetLib_Initialize();
    g_Session.SetLoginId("bench");
    g_Session.SetCredentials("bench", "");
    HTTPSVRLINK server = {};
    server.GetMessageWindow = MsgMgr_GetWindow;
    server.GetUserNumber = [] { return g_Session.GetUserNumber(); };
    HttpSvrLink_Install(&server);
    MSGLINK link = {};
    link.AddReceivedRow = OnReceivedRow;
    link.OnSendOutcome = OnSendOutcome;
    MsgLink_Install(&link);

    if (!HttpSvr_Start(0, folder.c_str())) {
        printf("the peer server did not start\n");
        return 1;
    }
    MsgMgr_Create(nullptr);
    MsgStore_Load(MsgMgr_GetWindow());
    printf("sender and receiver in one process, peer server on port %d\n", HttpSvr_GetPort());
    ReceiverParts(900000);
    // As it was: each arriving record saved the received store whole.
    Latency("a save per arrival", 0, 1);
    Latency("saves joined", kMsgDefaultSaveDelayMs, 1001);
    Burst("a save per arrival", 0, 100000);
    Burst("saves joined", kMsgDefaultSaveDelayMs, 200000);
    StoreFile(folder);
    MsgMgr_Destroy();
    HttpSvr_Stop();
    NetLib_Shutdown();
    RemoveFolder(folder);
    return 0;
}
