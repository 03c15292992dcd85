// The members' process. Every member is a plain non-blocking socket and one
// select loop drives them all: no window message per line, no copy of a line
// into a parser, so that a process keeps up with tens of members and the
// relay, not the members, sets the pace.
#define FD_SETSIZE 1024
#include "MemberLoadParts.h"

#include "MessageReader.h"
#include "PPCPParser.h"
#include "PPCPScan.h"
#include "PPNotify.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Latencies a process keeps (a uniform sample of all it measured).
const size_t SampleCap = 20000;
const double DrainQuietUs = 2e6;
const size_t ReceiveSize = 64 * 1024;

LARGE_INTEGER Frequency()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    return frequency;
}

long long Now()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

double Microseconds(long long ticks)
{
    return static_cast<double>(ticks) * 1e6 / static_cast<double>(Frequency().QuadPart);
}

long long Ticks(double ms)
{
    return static_cast<long long>(ms * static_cast<double>(Frequency().QuadPart) / 1000.0);
}

// Processor time of this process, user and kernel, in seconds.
double ProcessSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

std::string Item(const std::string& key, const std::string& value)
{
    return key + ":" + std::to_string(value.size()) + "=" + value;
}

// A message's command and the items the load reads, found where they lie.
struct CLoadMessage {
    std::string Command;
    long long From = -1;
    long long Sequence = -1;
    long long Stamp = 0;
    std::string Result;
    std::string RoomId;
};

long long Number(const char* text, size_t length)
{
    long long value = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return length ? value : -1;
}

bool ReadMessage(const char* text, size_t length, std::vector<PPCP_Item>* items, CLoadMessage* message)
{
    PPCP_Head head;
    if (length < PPCP_SCHEME_LENGTH || memcmp(text, PPCP_SCHEME, PPCP_SCHEME_LENGTH) != 0 ||
        PPCP_ScanHead(text, length, 0, &head) != PPCP_SCAN_OK || !head.Slash || !head.Query)
        return false;
    const char* command = text + head.Slash + 1;
    const char* end = static_cast<const char*>(memchr(command, ':', head.Query - head.Slash - 1));
    message->Command.assign(command, end ? end : text + head.Query);
    items->clear();
    size_t last = 0;
    size_t needed = 0;
    if (PPCP_ScanItems(text, length, head.Query + 1, &last, &needed, items) != PPCP_SCAN_OK)
        return false;
    for (const PPCP_Item& item : *items) {
        const char* key = text + item.Key;
        const char* value = text + item.Value;
        auto is = [&](const char* name) { return item.KeyLength == strlen(name) && memcmp(key, name, item.KeyLength) == 0; };
        if (is("from"))
            message->From = Number(value, item.ValueLength);
        else if (is("n"))
            message->Sequence = Number(value, item.ValueLength);
        else if (is("t"))
            message->Stamp = Number(value, item.ValueLength);
        else if (is("result"))
            message->Result.assign(value, item.ValueLength);
        else if (is("roomid"))
            message->RoomId.assign(value, item.ValueLength);
    }
    return true;
}

struct CMember {
    int Index = 0;  // across all processes
    SOCKET Socket = INVALID_SOCKET;
    CMessageReader Reader{PPCP_ROOM_MESSAGE_MAX};
    bool Joined = false;
    bool Closed = false;
    int Sequence = 0;
    long long NextSend = 0;  // paced: when the next line is due
    std::vector<long long> Expected;  // per sender: the next sequence number
    std::string Out;                  // what the socket has not taken yet
};

struct CMembers {
    LOADMODE Mode = LOAD_RELAY;
    std::string Kavoid;
    std::string RoomId;
    DWORD PaceMs = 0;
    std::vector<std::unique_ptr<CMember>> Members;
    bool Running = false;
    long long Sent = 0;
    long long Received = 0;
    long long Delivered = 0;
    long long Reordered = 0;
    long long LastArrival = 0;
    std::vector<double> Samples;
    long long Seen = 0;
    std::mt19937 Random{12345};
    // Reused for every message, so that reading one allocates nothing.
    std::string Line;
    std::vector<PPCP_Item> Items;
    CLoadMessage Message;
    std::vector<char> Chunk = std::vector<char>(ReceiveSize);

    ~CMembers()
    {
        for (const auto& member : Members)
            closesocket(member->Socket);
    }

    void Flush(CMember* member)
    {
        while (!member->Out.empty() && !member->Closed) {
            int sent = send(member->Socket, member->Out.data(), static_cast<int>(member->Out.size()), 0);
            if (sent == SOCKET_ERROR) {
                member->Closed = WSAGetLastError() != WSAEWOULDBLOCK;
                return;
            }
            member->Out.erase(0, static_cast<size_t>(sent));
        }
    }

    void SendText(CMember* member, const std::string& text)
    {
        member->Out += text;
        Flush(member);
    }

    // Room entry messages carry the member's profile as a chat client's do.
    void SendEntry(CMember* member, const char* command)
    {
        const std::string id = "m" + std::to_string(member->Index);
        CPPCPParser message(command, nullptr, 0);
        message.AddValue("kavoid", Kavoid.c_str(), 0);
        if (!RoomId.empty())
            message.AddValue("roomid", RoomId.c_str(), 0);
        message.AddValue("userid", id.c_str(), 0);
        message.AddValue("nick", ("n" + std::to_string(member->Index)).c_str(), 0);
        message.AddValue("clientinfo", "buddy", 0);
        message.AddValue("roomtitle", "load", 0);
        message.AddValue("roomtype", "public", 0);
        message.AddValue("maxmembers", 100);
        message.AddValue("ava", 0);
        char* text = nullptr;
        int length = 0;
        message.GetURL(&text, &length, 1);
        SendText(member, std::string(text, static_cast<size_t>(length)));
    }

    void SendLine(CMember* member)
    {
        std::string items;
        if (Mode == LOAD_CHAT) {
            items = Item("kavoid", Kavoid) + "&" + Item("roomid", RoomId) + "&" +
                    Item("userid", "m" + std::to_string(member->Index)) + "&" +
                    Item("nick", "n" + std::to_string(member->Index)) + "&";
        }
        items += Item("from", std::to_string(member->Index)) + "&" + Item("n", std::to_string(member->Sequence++)) +
                 "&" + Item("t", std::to_string(Now())) + "&data:";
        // The head with its item-length field, and the closing CR LF.
        const std::string command = "ppcp:///message";
        size_t fixed = command.size() + 1 + items.size() + 4 + 2;
        size_t room = LoadMessageSize > fixed + 8 ? LoadMessageSize - fixed - 8 : 1;
        items += std::to_string(room) + "=" + std::string(room, 'x');
        std::string text = command;
        if (Mode == LOAD_CHAT)
            text += ":" + std::to_string(items.size());
        text += "?" + items + "\r\n";
        SendText(member, text);
        ++Sent;
    }

    void Sample(double us)
    {
        // Reservoir sampling: every measurement is kept with equal chance.
        ++Seen;
        if (Samples.size() < SampleCap) {
            Samples.push_back(us);
            return;
        }
        std::uniform_int_distribution<long long> pick(0, Seen - 1);
        long long at = pick(Random);
        if (at < static_cast<long long>(SampleCap))
            Samples[static_cast<size_t>(at)] = us;
    }

    void OnJoinReply(CMember* member, const CLoadMessage& message)
    {
        if (message.Result != "success")
            return;
        if (!message.RoomId.empty())
            RoomId = message.RoomId;
        member->Joined = true;
    }

    void OnLine(CMember* member, const char* text, size_t length)
    {
        // A relay's greeting is a plain line.
        if (Mode == LOAD_RELAY && !member->Joined) {
            member->Joined = length == 7 && memcmp(text, "success", 7) == 0;
            member->Closed = !member->Joined;
            return;
        }
        CLoadMessage& message = Message;
        message.From = -1;
        message.Sequence = -1;
        message.Stamp = 0;
        message.Result.clear();
        message.RoomId.clear();
        if (!ReadMessage(text, length, &Items, &message))
            return;
        if (message.Command == "createjoin" || message.Command == "joinroom") {
            OnJoinReply(member, message);
            return;
        }
        if (message.Command != "message" || message.From < 0)
            return;
        const long long now = Now();
        if (static_cast<size_t>(message.From) >= member->Expected.size())
            member->Expected.resize(static_cast<size_t>(message.From) + 1, 0);
        long long& expected = member->Expected[static_cast<size_t>(message.From)];
        ++Received;
        LastArrival = now;
        if (message.Sequence != expected)
            ++Reordered;
        expected = message.Sequence + 1;
        if (message.Stamp > 0 && Running) {
            Sample(Microseconds(now - message.Stamp));
            ++Delivered;
        }
        if (message.From == member->Index && Running && PaceMs == 0)
            SendLine(member);
    }

    void Receive(CMember* member)
    {
        int got = recv(member->Socket, Chunk.data(), static_cast<int>(Chunk.size()), 0);
        if (got == 0 || (got == SOCKET_ERROR && WSAGetLastError() != WSAEWOULDBLOCK)) {
            member->Closed = true;
            return;
        }
        if (got <= 0)
            return;
        member->Reader.Append(Chunk.data(), static_cast<size_t>(got));
        size_t lineLength = 0;
        int next;
        while ((next = member->Reader.Next(&Line, &lineLength)) == 1)
            OnLine(member, Line.data(), lineLength);
        if (next < 0)
            member->Closed = true;
    }

    // One select over every member, then what each socket is ready for.
    void Turn(DWORD waitMs)
    {
        fd_set readable, writable;
        FD_ZERO(&readable);
        FD_ZERO(&writable);
        for (const auto& member : Members) {
            if (member->Closed)
                continue;
            FD_SET(member->Socket, &readable);
            if (!member->Out.empty())
                FD_SET(member->Socket, &writable);
        }
        if (readable.fd_count == 0) {
            Sleep(waitMs);
            return;
        }
        timeval wait = {static_cast<long>(waitMs / 1000), static_cast<long>(waitMs % 1000) * 1000};
        if (select(0, &readable, writable.fd_count ? &writable : nullptr, nullptr, &wait) <= 0)
            return;
        for (const auto& member : Members) {
            if (FD_ISSET(member->Socket, &writable))
                Flush(member.get());
            if (FD_ISSET(member->Socket, &readable))
                Receive(member.get());
        }
    }

    bool Paced() const { return PaceMs != 0 && Running; }

    // Members' first lines spread over one period, so that the room's
    // lines come evenly, not in a burst per period.
    void StartPace()
    {
        const long long now = Now();
        for (const auto& member : Members)
            member->NextSend = now + Ticks(PaceMs * static_cast<double>((member->Index * 7919) % 1000) / 1000.0);
    }

    void SendDue()
    {
        const long long now = Now();
        for (const auto& member : Members) {
            if (member->NextSend > now)
                continue;
            SendLine(member.get());
            member->NextSend += Ticks(PaceMs);
        }
    }

    // Paced members wait no longer than until the next line is due.
    DWORD WaitMs() const
    {
        if (!Paced())
            return 10;
        long long next = Members.empty() ? Now() : Members.front()->NextSend;
        for (const auto& member : Members)
            next = std::min(next, member->NextSend);
        const double ms = Microseconds(next - Now()) / 1000.0;
        return ms <= 0 ? 0 : static_cast<DWORD>(std::min(ms, 10.0));
    }

    template <typename Done>
    bool TurnUntil(Done done, DWORD timeoutMs)
    {
        const DWORD start = GetTickCount();
        while (!done()) {
            if (GetTickCount() - start >= timeoutMs)
                return false;
            Turn(WaitMs());
            if (Paced())
                SendDue();
        }
        return true;
    }

    bool Add(int index, u_short port)
    {
        std::unique_ptr<CMember> member(new CMember);
        member->Index = index;
        member->Socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (member->Socket == INVALID_SOCKET ||
            connect(member->Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return false;
        // The members' own small sends must not wait for acknowledgements.
        BOOL on = TRUE;
        setsockopt(member->Socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
        u_long nonBlocking = 1;
        ioctlsocket(member->Socket, FIONBIO, &nonBlocking);
        CMember* added = member.get();
        Members.push_back(std::move(member));
        if (Mode == LOAD_CHAT)
            SendEntry(added, RoomId.empty() ? "createjoin" : "joinroom");
        return true;
    }

    bool AllJoined() const
    {
        for (const auto& member : Members) {
            if (!member->Joined || member->Closed)
                return false;
        }
        return true;
    }
};

// Waits for the handle while the members go on reading.
bool TurnUntilSignalled(CMembers* load, HANDLE handle, DWORD timeoutMs)
{
    return load->TurnUntil([&] { return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0; }, timeoutMs);
}

}  // namespace

bool LoadMembers_Main(int argc, char** argv, int* exitCode)
{
    if (argc != 12 || strcmp(argv[1], "members") != 0)
        return false;
    const std::string base = argv[2];
    const int part = atoi(argv[3]);
    const u_short port = static_cast<u_short>(atoi(argv[4]));
    const int first = atoi(argv[5]);
    const int count = atoi(argv[6]);
    const DWORD runMs = static_cast<DWORD>(atoi(argv[10]));
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    CMembers load;
    load.Mode = strcmp(argv[7], "chat") == 0 ? LOAD_CHAT : LOAD_RELAY;
    load.Kavoid = strcmp(argv[8], "-") == 0 ? "" : argv[8];
    load.RoomId = strcmp(argv[9], "-") == 0 ? "" : argv[9];
    load.PaceMs = static_cast<DWORD>(atoi(argv[11]));
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, LoadMembers_EventName(base, "ready", part).c_str());
    HANDLE go = OpenEventA(SYNCHRONIZE, FALSE, LoadMembers_EventName(base, "go", 0).c_str());
    *exitCode = 1;
    if (!ready || !go)
        return true;

    bool joined = true;
    int next = 0;
    if (load.Mode == LOAD_CHAT && load.RoomId.empty()) {
        // The room's maker goes first; the rest follow into its room.
        joined = load.Add(first, port) && load.TurnUntil([&] { return load.AllJoined(); }, LoadJoinMs);
        next = 1;
    }
    for (int i = next; i < count && joined; ++i)
        joined = load.Add(first + i, port);
    joined = joined && load.TurnUntil([&] { return load.AllJoined(); }, LoadJoinMs);
    if (joined && part == 0 && load.Mode == LOAD_CHAT) {
        FILE* out = fopen((base + ".room").c_str(), "w");
        if (out) {
            fprintf(out, "%s\n", load.RoomId.c_str());
            fclose(out);
        }
    }
    SetEvent(ready);
    double seconds = 0;
    double busy = 0;
    if (joined && TurnUntilSignalled(&load, go, LoadJoinMs + 60000)) {
        load.Running = true;
        if (load.PaceMs != 0) {
            load.StartPace();
        } else {
            for (const auto& member : load.Members) {
                for (int i = 0; i < LoadInFlight; ++i)
                    load.SendLine(member.get());
            }
        }
        const long long start = Now();
        const double processorStart = ProcessSeconds();
        load.TurnUntil([&] { return Microseconds(Now() - start) >= runMs * 1000.0; }, runMs + 1000);
        seconds = Microseconds(Now() - start) / 1e6;
        busy = seconds > 0 ? (ProcessSeconds() - processorStart) / seconds : 0;
        load.Running = false;
        // What is still on its way arrives before anything is counted; the
        // other processes may still be sending theirs for a while.
        load.LastArrival = Now();
        load.TurnUntil([&] { return Microseconds(Now() - load.LastArrival) > DrainQuietUs; }, 20000);
    }
    FILE* out = fopen((base + "." + std::to_string(part)).c_str(), "w");
    if (out) {
        fprintf(out, "%d %lld %lld %lld %lld %f %f %zu\n", joined ? 1 : 0, load.Sent, load.Received, load.Delivered,
                load.Reordered, seconds, busy, load.Samples.size());
        for (double us : load.Samples)
            fprintf(out, "%.1f\n", us);
        fclose(out);
    }
    CloseHandle(ready);
    CloseHandle(go);
    *exitCode = 0;
    return true;
}
