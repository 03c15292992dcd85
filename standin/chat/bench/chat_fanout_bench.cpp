// The chat server's fan-out on loopback: a room of 10 and of 50 members,
// every 200-byte line going to every member; side by side with the minimal
// relay of plain Winsock under the same Wine, with the members spread over
// several processes for both. Two loads: flat out, each member with a few
// lines in flight, for the rate; and a busy room of a fixed number of
// lines a second, for the latency of a line. Flat out, a line waits behind
// every line in flight (lines in flight / lines a second: about half a
// second at 50 members for either relay), so that latency tells the rate
// again.
// Prints messages per second, latency p50 and p99, and the ratios.
#include "ChatHost.h"
#include "MemberLoadParts.h"
#include "PlainRelay.h"

#include <algorithm>
#include <cstdio>

namespace {

const DWORD RunMs = 3000;
const int MemberProcesses = 5;
const char Kavoid[] = "QP_10";
// The busy room: lines a second from all its members together, far below
// what either relay moves flat out, so that a line waits for no other.
const int RoomLinesPerSecond = 20;

CLoadResult ChatServerLoad(int members, DWORD paceMs)
{
    CChatHostSetup setup;
    setup.Channels = {{"QP", "10", "Bench"}};
    setup.TickMs = 0;
    setup.Settings.PingPeriodMs = 0;
    int port = 0;
    std::string error;
    if (!ChatHost_Open(setup, &port, &error)) {
        printf("chat_fanout_bench: %s\n", error.c_str());
        return CLoadResult();
    }
    CLoadResult result = LoadMembers_Run(static_cast<u_short>(port), members, std::min(members, MemberProcesses),
                                         LOAD_CHAT, Kavoid, RunMs, paceMs);
    ChatHost_Close();
    return result;
}

CLoadResult PlainLoad(int members, DWORD paceMs)
{
    CPlainRelay relay;
    return LoadMembers_Run(relay.Port(), members, std::min(members, MemberProcesses), LOAD_RELAY, "", RunMs, paceMs);
}

void Compare(int members)
{
    CLoadResult plain = PlainLoad(members, 0);
    CLoadResult chat = ChatServerLoad(members, 0);
    printf("flat out, %d in flight per member:\n", LoadInFlight);
    LoadMembers_Print("minimal relay", members, plain);
    LoadMembers_Print("chat server", members, chat);
    if (plain.Ran && chat.Ran && plain.PerSecond > 0 && plain.MedianUs > 0) {
        printf("%3d members: chat server at %.2fx the minimal relay's rate (goal at least 0.5x); latency p50 %.2fx, "
               "p99 %.2fx of it; lines in flight / rate gives a mean of %.0f ms\n",
               members, chat.PerSecond / plain.PerSecond, chat.MedianUs / plain.MedianUs,
               plain.P99Us > 0 ? chat.P99Us / plain.P99Us : 0.0, LoadInFlight * members * 1000.0 / chat.PerSecond);
    }

    const DWORD paceMs = static_cast<DWORD>(members * 1000 / RoomLinesPerSecond);
    CLoadResult plainPaced = PlainLoad(members, paceMs);
    CLoadResult chatPaced = ChatServerLoad(members, paceMs);
    printf("a busy room, %d lines/s (each member every %lu ms):\n", RoomLinesPerSecond,
           static_cast<unsigned long>(paceMs));
    LoadMembers_Print("minimal relay", members, plainPaced);
    LoadMembers_Print("chat server", members, chatPaced);
    if (plainPaced.Ran && chatPaced.Ran && plainPaced.MedianUs > 0) {
        printf("%3d members: chat server latency p50 %.2fx, p99 %.2fx of the minimal relay's\n", members,
               chatPaced.MedianUs / plainPaced.MedianUs,
               plainPaced.P99Us > 0 ? chatPaced.P99Us / plainPaced.P99Us : 0.0);
    }
    if (chatPaced.Ran)
        printf("%3d members: chat server p50 %.2f ms, x%.2f of the 5 ms goal\n", members,
               chatPaced.MedianUs / 1000.0, chatPaced.MedianUs / 5000.0);
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    int exitCode = 0;
    if (LoadMembers_Main(argc, argv, &exitCode))
        return exitCode;
    // The chat server's thread owns this process's socket event window; the
    // members' processes have their own.
    WSADATA data;
    WSAStartup(MAKEWORD(1, 1), &data);
    printf("chat_fanout_bench: %zu-byte lines, %lu ms per run, members spread over up to %d processes\n",
           LoadMessageSize, static_cast<unsigned long>(RunMs), MemberProcesses);
    for (int members : {10, 50})
        Compare(members);
    return 0;
}
