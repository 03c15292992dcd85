// Members of a chat room as load for a relay or a chat server, run by the
// bench under Wine: as one native Linux program beside Wine (the fair load:
// in real use each member is on its own machine, while Wine processes would
// queue their socket calls in the relay's Wine server), or spread over
// several processes of the bench program itself with a common start.
#pragma once

#include "MemberCrowd.h"

#include <winsock2.h>

#include <functional>
#include <string>
#include <vector>

const DWORD LoadRunMs = 3000;
// One process under Wine drives only so many sockets before it, not the
// relay, is what is measured.
const int LoadMemberProcesses = 5;
// A busy room: lines a second from all its members together, below what
// the minimal relay moves flat out at 50 members, so that a line waits for
// few others and its latency is its own.
const int LoadRoomLinesPerSecond = 20;

struct CLoadResult {
    double PerSecond = 0;  // messages relayed per second
    double MedianUs = 0;
    double P99Us = 0;
    long long Lost = 0;
    long long Reordered = 0;
    // Processor time of the busiest members' process over the run's time:
    // near 1 the members, not the relay, may be what was measured.
    double MemberBusy = 0;
    bool Ran = false;
};

// Takes the load's option from the bench's command line: "--native-load"
// and the native program's Windows path; without it the members run under
// Wine. Returns the words that tell which load runs.
std::string LoadMembers_Configure(int argc, char** argv);

// Runs count members against 127.0.0.1:port (under Wine in up to
// LoadMemberProcesses processes) for LoadRunMs, while this thread pumps its messages (which is
// what moves a relay that lives on it). kavoid names the room's channel in LOAD_CHAT.
// With paceMs 0 each member sends its next line when one of its own comes
// back, a few in flight: the relay runs flat out and the figure is its
// rate (a line then waits behind every line in flight, so its latency is
// in flight x members / rate). Otherwise each member sends a line every
// paceMs whatever comes back: the latency of a line in a room that is
// busy but not flooded.
CLoadResult LoadMembers_Run(u_short port, int count, LOADMODE mode, const std::string& kavoid, DWORD paceMs);

// The members' process: true when argv asked for one (and it has run).
bool LoadMembers_Main(int argc, char** argv, int* exitCode);

void LoadMembers_Print(const char* name, int members, const CLoadResult& result);

// The value below which the fraction of values lies (0.5: the median); 0
// when there are none. Reorders the values.
double LoadMembers_Percentile(std::vector<double>* values, double fraction);

// A relay with members under a load of paceMs (0: flat out).
typedef std::function<CLoadResult(int members, DWORD paceMs)> LOADTARGET;
// Runs the minimal relay (CPlainRelay) and the named one with the same
// members, flat out and then as a busy room, and prints both with their
// ratios.
void LoadMembers_Compare(const char* name, int members, const LOADTARGET& measured);
