// Times the decoding of a full channel's room list: 200 rooms of 50
// members each and 100 waiting users, parsed from the wire and read into
// the lobby's lists. Prints the time and the message size, which bounds
// the line length the lobby's connection accepts.
//
// Each run receives the list as the client does, parses it with a new
// parser, as the waiting room does per line, and reads into the same lists,
// as the waiting room keeps its lists while the server sends them again
// whenever someone comes or goes. The first run fills empty lists in a
// process that has touched no memory for them yet and is printed apart.
// Beside it: what touching fresh memory costs this process right now, which
// under Wine on a busy machine is most of that figure. Receiving is timed
// apart: the client does it in slices as the bytes come.
#include "LobbyList.h"
#include "MessageReader.h"
#include "PPNotify.h"
#include "ServerMessages.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

void Add(CPPCPParser* message, const std::string& key, const std::string& value)
{
    message->AddValue(key.c_str(), value.c_str(), static_cast<int>(value.size()));
}

std::string BuildList(int rooms, int members, int waiting)
{
    CPPCPParser message("roomlistres", nullptr, 0);
    Add(&message, "cm", std::to_string(waiting));
    Add(&message, "cc", std::to_string(rooms));
    Add(&message, "sc", std::to_string(waiting));
    for (int i = 0; i < rooms; ++i) {
        Add(&message, SRM_Key("d", i), "room" + std::to_string(i));
        Add(&message, SRM_Key("t", i), "A room with a title of ordinary length " + std::to_string(i));
        Add(&message, SRM_Key("y", i), i % 3 ? "public" : "private");
        Add(&message, SRM_Key("m", i), std::to_string(members));
        Add(&message, SRM_Key("l", i), "50");
        Add(&message, SRM_Key("mc", i), std::to_string(members));
        Add(&message, SRM_Key("a", i), "192.168.100.200");
        Add(&message, SRM_Key("p", i), "7100");
        for (int j = 0; j < members; ++j) {
            std::string id = "user" + std::to_string(i * members + j);
            Add(&message, SRM_Key2("m", i, "i", j), id);
            Add(&message, SRM_Key2("m", i, "k", j), "nick of " + id);
            Add(&message, SRM_Key2("m", i, "n", j), "Name " + id);
            Add(&message, SRM_Key2("m", i, "b", j), "19900102");
            Add(&message, SRM_Key2("m", i, "g", j), "F");
            Add(&message, SRM_Key2("m", i, "z", j), "Seoul");
            Add(&message, SRM_Key2("m", i, "j", j), "student");
            Add(&message, SRM_Key2("m", i, "v", j), std::to_string(j % 20));
            Add(&message, SRM_Key2("m", i, "f", j), "buddy");
            Add(&message, SRM_Key2("m", i, "a", j), j ? "guest" : "host");
            Add(&message, SRM_Key2("m", i, "c", j), "chatting about everything");
        }
    }
    for (int j = 0; j < waiting; ++j) {
        std::string id = "wait" + std::to_string(j);
        for (const char* key : {"i", "k", "n", "b", "g", "z", "j", "f", "c"})
            Add(&message, SRM_Key(key, j), id + key);
    }
    return SRM_Wire(message);
}

// Milliseconds to fill a new block of the given megabytes.
double FreshMemoryMs(size_t megabytes)
{
    auto start = std::chrono::steady_clock::now();
    std::unique_ptr<char[]> block(new char[megabytes << 20]);
    memset(block.get(), 1, megabytes << 20);
    volatile char last = block[(megabytes << 20) - 1];
    (void)last;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    const int Rooms = 200, Members = 50, Waiting = 100, Runs = 10;
    const size_t Chunk = 4096;  // what the client receives at a time
    std::string wire = BuildList(Rooms, Members, Waiting);
    std::vector<double> times, parses, receives;
    double first = 0, firstParse = 0, firstReceive = 0;
    size_t read = 0;
    // As the client and the waiting room hold them: the reader gathers the
    // line, the waiting room takes it without a copy, the message reads it
    // in place, the lists keep it and give the one before back for a later
    // line.
    CMessageReader reader(PPCP_LOBBY_MESSAGE_MAX);
    std::string held;
    LobbyLists lists;
    for (int run = 0; run <= Runs; ++run) {
        auto received = std::chrono::steady_clock::now();
        for (size_t at = 0; at < wire.size(); at += Chunk)
            reader.Append(wire.data() + at, std::min(Chunk, wire.size() - at));
        auto start = std::chrono::steady_clock::now();
        std::string line;
        size_t length = 0;
        if (reader.Next(&line, &length) != 1) {
            printf("lobby_bench: the reader did not make a line\n");
            return 1;
        }
        line.resize(length);
        held.swap(line);
        reader.Recycle(&line);
        CPPCPParser message;
        bool parsed = message.TakeURL(&held) != 0;
        auto middle = std::chrono::steady_clock::now();
        if (!parsed || !LBY_ReadLists(message, false, &lists)) {
            printf("lobby_bench: the list did not decode\n");
            return 1;
        }
        auto end = std::chrono::steady_clock::now();
        message.ReturnText(&held);
        lists.Store.TakeSpare(&held);
        auto ms = [](std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
            return std::chrono::duration<double, std::milli>(b - a).count();
        };
        if (run == 0) {
            first = ms(start, end);
            firstParse = ms(start, middle);
            firstReceive = ms(received, start);
            continue;
        }
        times.push_back(ms(start, end));
        parses.push_back(ms(start, middle));
        receives.push_back(ms(received, start));
        read = lists.Rooms.size() * lists.Rooms[0].Members.size();
    }
    std::sort(times.begin(), times.end());
    std::sort(parses.begin(), parses.end());
    std::sort(receives.begin(), receives.end());
    printf("lobby_bench: %d rooms x %d members + %d waiting (%zu members read)\n", Rooms, Members, Waiting,
           read);
    printf("  message size: %zu bytes (%.2f MB); lobby line cap %zu bytes\n", wire.size(),
           static_cast<double>(wire.size()) / (1024.0 * 1024.0), PPCP_LOBBY_MESSAGE_MAX);
    printf("  line to lists: median %.2f ms, best %.2f ms, worst %.2f ms over %d runs (goal < 20 ms)\n",
           times[times.size() / 2], times.front(), times.back(), Runs);
    printf("  of which the PPCP parse: median %.2f ms\n", parses[parses.size() / 2]);
    printf("  first run, into empty lists: %.2f ms (PPCP parse %.2f ms)\n", first, firstParse);
    printf("  receiving the line in %zu-byte reads: first %.2f ms, then median %.2f ms\n", Chunk, firstReceive,
           receives[receives.size() / 2]);
    printf("  filling 4 MB of fresh memory: %.2f ms\n", FreshMemoryMs(4));
    return 0;
}
