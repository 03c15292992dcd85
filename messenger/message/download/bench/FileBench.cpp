// file_bench: a 100 MB offered file from one client to another on loopback,
// each in a process of its own: the sender's peer server serves it, the
// receiver's download window fetches it, straight from the socket as offers
// are fetched, then through the request layer (WinHTTP) as when a proxy is
// in use. Prints the rates, both sides' longest UI pump gap, the processor
// time each side spent per megabyte (which a busy machine changes far less
// than the rate) and, as the yardstick, a plain Winsock fetch of the same
// file.
#include "DownloadWindow.h"

#include "AuthToken.h"
#include "BindV3.h"

#include "BenchHost.h"
#include "GapMeter.h"
#include "HttpSvr.h"
#include "MsgCoreLink.h"
#include "NetLib.h"
#include "NetLink.h"
#include "PeerClient.h"
#include "ResString.h"
#include "SessionLink.h"
#include "SharedFileSet.h"
#include "FileXferIds.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kSenderId[] = "alice@quill.test";
const char kSenderNumber[] = "10000001";
const char kReceiverId[] = "bob@quill.test";
const char kReceiverNumber[] = "10000002";
const long long kFileBytes = 100LL * 1024 * 1024;
const UINT kGapPeriodMs = 10;

HWND g_Window;

const char* ReceiverNumber() { return kReceiverNumber; }

void Pump(HANDLE wait)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    MsgWaitForMultipleObjects(wait ? 1 : 0, wait ? &wait : nullptr, FALSE, 5, QS_ALLINPUT);
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// User and kernel time of this process so far.
double CpuSeconds()
{
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user))
        return 0;
    const auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

double MsPerMegabyte(double seconds)
{
    return seconds * 1000.0 / static_cast<double>(kFileBytes >> 20);
}

// The sender: serves the offered file until the receiver signals the end,
// then writes its longest UI gap to the result file.
int SenderMain(const std::string& folder, const std::string& resultFile, const std::string& eventName)
{
    g_Window = BenchHost_Install(kSenderId, kSenderNumber);
    HANDLE stop = OpenEventA(SYNCHRONIZE, FALSE, eventName.c_str());
    const std::string path = folder + "\\offered.bin";
    if (!stop || !BenchHost_MakeFile(path, kFileBytes) || !HttpSvr_Start(0, folder.c_str()))
        return 1;
    const double cpuFrom = CpuSeconds();
    g_SharedFileSet.Add(path.c_str(), kReceiverId);
    // A buddy takes a moment to accept an offer; meanwhile the file is
    // digested aside.
    for (const DWORD offered = GetTickCount(); GetTickCount() - offered < 3000;)
        Pump(nullptr);
    FILE* out = fopen(resultFile.c_str(), "w");
    if (!out)
        return 1;
    fprintf(out, "%d\n", HttpSvr_GetPort());
    fclose(out);
    GapMeter_Start(g_Window, kGapPeriodMs);
    while (WaitForSingleObject(stop, 0) == WAIT_TIMEOUT)
        Pump(stop);
    const DWORD gap = GapMeter_Stop(g_Window);
    out = fopen((resultFile + ".gap").c_str(), "w");
    if (out) {
        fprintf(out, "%lu %f\n", static_cast<unsigned long>(gap), CpuSeconds() - cpuFrom);
        fclose(out);
    }
    HttpSvr_Stop();
    DeleteFileA(path.c_str());
    return 0;
}

std::string g_SenderUrl;

int FindSender(const char*, MsgPeerInfo* info)
{
    info->Online = true;
    info->Url = g_SenderUrl;
    return 1;
}

// The yardstick: a plain Winsock GET of the same bytes, on a thread of its
// own, with the token the request layer would send, reading at most
// readSize bytes a call.
double PlainFetch(int port, const std::string& path, size_t readSize)
{
    char key[600] = "";
    Crypt_MakeAuthKey(key, sizeof key, kSenderId, kReceiverId, kSenderId, kReceiverNumber);
    const HeaderList headers = Peer_Headers(kReceiverId, kReceiverNumber, kSenderId, "alice", key);
    const std::string request = Peer_RequestText("GET", "/File/" + Peer_Base64(path), headers, "");
    LARGE_INTEGER from, to;
    QueryPerformanceCounter(&from);
    const std::string reply = Peer_Talk(port, {request}, 0, readSize);
    QueryPerformanceCounter(&to);
    return static_cast<double>(reply.size()) / (1024 * 1024) / Seconds(from, to);
}

// One download of the offer through the window; the rate, or 0 when it did
// not complete.
double Download(const std::string& url, const std::string& target, const char* how)
{
    GapMeter_Start(g_Window, kGapPeriodMs);
    LARGE_INTEGER from, to;
    const double cpuFrom = CpuSeconds();
    QueryPerformanceCounter(&from);
    HWND window = FileXfer_OpenDownloadWindowTo(nullptr, url.c_str(), kSenderId, target.c_str());
    const std::string doneTitle = Util_GetResString(IDS_DL_TITLE_DONE, 1);
    char title[256] = "";
    while (window && IsWindow(window)) {
        GetWindowTextA(window, title, sizeof title);
        if (doneTitle == title || strcmp(title, Util_GetResString(228, 1)) == 0)
            break;
        Pump(nullptr);
    }
    QueryPerformanceCounter(&to);
    const double cpu = CpuSeconds() - cpuFrom;
    const DWORD receiverGap = GapMeter_Stop(g_Window);
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(target.c_str(), GetFileExInfoStandard, &data);
    const long long got = (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    const double seconds = Seconds(from, to);
    const bool complete = doneTitle == title && got == kFileBytes;
    const double rate = static_cast<double>(got) / (1024 * 1024) / seconds;
    printf("download window, %s: %s, %lld bytes in %.2f s = %.1f MB/s (goal 100 MB/s)\n", how,
           complete ? "complete" : "NOT complete", got, seconds, rate);
    printf("  receiver's longest UI gap: %lu ms (goal under 50 ms)\n", static_cast<unsigned long>(receiverGap));
    printf("  receiver's processor time: %.1f ms per MB\n", MsPerMegabyte(cpu));
    if (window && IsWindow(window))
        DestroyWindow(window);
    // The window checks every received file before it may be opened.
    LARGE_INTEGER checkFrom, checkTo;
    QueryPerformanceCounter(&checkFrom);
    V3ScanNames names = {};
    const V3CheckOutcome check = Bind_CheckV3File(target.c_str(), &names);
    QueryPerformanceCounter(&checkTo);
    printf("  a virus check of the file alone: %.0f ms (%s)\n", Seconds(checkFrom, checkTo) * 1000,
           check == V3CHECK_NO_ENGINE ? "no engine" : "engine present");
    DeleteFileA(target.c_str());
    return complete ? rate : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    if (argc == 5 && strcmp(argv[1], "sender") == 0)
        return SenderMain(argv[2], argv[3], argv[4]);

    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string folder = std::string(temp) + "file-bench-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string resultFile = folder + "\\sender.txt";
    const std::string eventName = "file-bench-stop-" + std::to_string(GetCurrentProcessId());
    HANDLE stop = CreateEventA(nullptr, TRUE, FALSE, eventName.c_str());
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string command = "\"" + std::string(self) + "\" sender \"" + folder + "\" \"" + resultFile + "\" " + eventName;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION sender = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &sender)) {
        printf("cannot start the sender: %lu\n", GetLastError());
        return 1;
    }
    int port = 0;
    for (DWORD waited = 0; !port && waited < 120000; waited += 50) {
        if (FILE* in = fopen(resultFile.c_str(), "r")) {
            if (fscanf(in, "%d", &port) != 1)
                port = 0;
            fclose(in);
        }
        if (!port)
            Sleep(50);
    }
    if (!port) {
        printf("the sender did not start\n");
        return 1;
    }

    g_Window = BenchHost_Install(kReceiverId, kReceiverNumber);
    // As the program does at start-up, so that received files are checked.
    Bind_LoadV3Engine();
    NetLib_Initialize();
    NETREQLINK net = {};
    net.GetUserNumber = ReceiverNumber;
    NetLink_Install(&net);
    g_SenderUrl = "http://127.0.0.1:" + std::to_string(port);
    MSGCORELINK core = {};
    core.FindContact = FindSender;
    MsgCore_Install(&core);

    const std::string offered = folder + "\\offered.bin";
    const std::string target = folder + "\\received.bin";
    const std::string url = g_SenderUrl + "/File/" + Peer_Base64(offered);
    printf("file_bench: %lld MB from a sender process to a receiver process on loopback\n", kFileBytes >> 20);
    const double rate = Download(url, target, "straight from the socket");
    Session_SetProxyInUse(1);
    const double layered = Download(url, target, "through the request layer");
    Session_SetProxyInUse(0);
    if (layered > 0)
        printf("straight from the socket against through the request layer: %.2fx\n", rate / layered);

    // Reads of 8 KB are what WinHTTP makes under Wine.
    for (const size_t readSize : {8u << 10, 1u << 20}) {
        const double plain = PlainFetch(port, offered, readSize);
        printf("plain Winsock fetch of the same file, %zu KB a read: %.1f MB/s; the download window reaches %.2fx "
               "of it\n",
               readSize >> 10, plain, plain > 0 ? rate / plain : 0.0);
    }

    SetEvent(stop);
    WaitForSingleObject(sender.hProcess, 60000);
    unsigned long senderGap = 0;
    double senderCpu = 0;
    if (FILE* in = fopen((resultFile + ".gap").c_str(), "r")) {
        if (fscanf(in, "%lu %lf", &senderGap, &senderCpu) != 2)
            senderGap = 0;
        fclose(in);
    }
    printf("sender's longest UI gap: %lu ms (goal under 50 ms)\n", senderGap);
    // It served the file four times, and digested it.
    printf("sender's processor time: %.1f ms per MB served, its content digest included\n",
           MsPerMegabyte(senderCpu / 4));
    DeleteFileA(resultFile.c_str());
    DeleteFileA((resultFile + ".gap").c_str());
    RemoveDirectoryA(folder.c_str());
    NetLib_Shutdown();
    return 0;
}
