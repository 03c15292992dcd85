// The client side of peer_bench: loopback load on a running peer server,
// built both for Windows (a Wine process beside the server) and natively
// for Linux (a load that costs the Wine server nothing, as peers on other
// machines would).
#pragma once

#include <string>

// What a get, put, plain or fetch load found.
struct CPeerLoadResult {
    double PerSecond = 0;
    double P50Ms = 0;
    double P99Ms = 0;
    long long Ok = 0;
    long long Failed = 0;
    long long Bytes = 0;
    long Ms = 0;
};

// The line of figures a load writes, and the figures read back from it
// (false when the line holds none).
std::string PeerLoad_Line(const CPeerLoadResult& result);
bool PeerLoad_ReadLine(const std::string& line, CPeerLoadResult* result);

// PeerLoad_Main(argc, argv) with argv[1] onwards:
//   <kind> <port> <clients> <AuthKey> [path [range]]
// kind "get", "put" or "plain" runs requests from that many threads for a
// while, "fetch" reads the file at the encoded path once, "attack" runs the
// hostile traffic then a few legitimate requests. Writes one line of
// figures to standard output (see PeerBench.cpp); 2 for bad arguments.
int PeerLoad_Main(int argc, char** argv);

// How long a get, put or plain load lasts.
const int kPeerLoadMs = 3000;
// Who serves and who asks.
const char kPeerLoadOwnId[] = "me@quill.test";
const char kPeerLoadOwnNumber[] = "10000001";
const char kPeerLoadBuddyId[] = "kim@quill.test";
const char kPeerLoadBuddyNumber[] = "10000002";
// The hostile traffic: heads sent a byte at a time from two connections
// per address (no address over its limit, all together over the core's
// 256 slots), then connections reset before they are accepted.
const int kPeerLoadSlowHeads = 300;
const int kPeerLoadResets = 200;
const int kPeerLoadAttackRequests = 5;
