// Every member is a plain non-blocking socket and one poll drives them all:
// no window message per line, no copy of a line into a parser, so that a
// crowd keeps up with tens of members and the relay, not the members, sets
// the pace.
#include "MemberCrowd.h"

#include "LoadNet.h"
#include "MessageReader.h"
#include "PPCPParser.h"
#include "PPCPScan.h"
#include "PPNotify.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// Latencies a crowd keeps (a uniform sample of all it measured).
const size_t SampleCap = 20000;
const long long DrainQuietUs = 2000000;
const size_t ReceiveSize = 64 * 1024;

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
        auto is = [&](const char* name) {
            return item.KeyLength == strlen(name) && memcmp(key, name, item.KeyLength) == 0;
        };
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
    int Index = 0;  // across the whole load
    LoadSocket Socket = LoadNoSocket;
    CMessageReader Reader{PPCP_ROOM_MESSAGE_MAX};
    bool Joined = false;
    bool Closed = false;
    int Sequence = 0;
    long long NextSend = 0;  // paced: when the next line is due
    std::vector<long long> Expected;  // per sender: the next sequence number
    std::string Out;                  // what the socket has not taken yet
};

}  // namespace

struct CCrowd {
    CCrowdSetup Setup;
    std::vector<std::unique_ptr<CMember>> Members;
    std::vector<LoadPollFd> Polled;
    bool Running = false;
    CCrowdFigures Figures;
    long long LastArrival = 0;
    long long Seen = 0;
    std::mt19937 Random{12345};
    // Reused for every message, so that reading one allocates nothing.
    std::string Line;
    std::vector<PPCP_Item> Items;
    CLoadMessage Message;
    std::vector<char> Chunk = std::vector<char>(ReceiveSize);

    ~CCrowd()
    {
        for (const auto& member : Members)
            LoadNet_Close(member->Socket);
    }

    void Flush(CMember* member)
    {
        while (!member->Out.empty() && !member->Closed) {
            long sent = LoadNet_Send(member->Socket, member->Out.data(), member->Out.size());
            if (sent < 0) {
                member->Closed = sent == LOADNET_FAILED;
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
        message.AddValue("kavoid", Setup.Kavoid.c_str(), 0);
        if (!Setup.RoomId.empty())
            message.AddValue("roomid", Setup.RoomId.c_str(), 0);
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
        if (Setup.Mode == LOAD_CHAT) {
            items = Item("kavoid", Setup.Kavoid) + "&" + Item("roomid", Setup.RoomId) + "&" +
                    Item("userid", "m" + std::to_string(member->Index)) + "&" +
                    Item("nick", "n" + std::to_string(member->Index)) + "&";
        }
        items += Item("from", std::to_string(member->Index)) + "&" + Item("n", std::to_string(member->Sequence++)) +
                 "&" + Item("t", std::to_string(LoadNet_NowUs())) + "&data:";
        // The head with its item-length field, and the closing CR LF.
        const std::string command = "ppcp:///message";
        size_t fixed = command.size() + 1 + items.size() + 4 + 2;
        size_t room = LoadMessageSize > fixed + 8 ? LoadMessageSize - fixed - 8 : 1;
        items += std::to_string(room) + "=" + std::string(room, 'x');
        std::string text = command;
        if (Setup.Mode == LOAD_CHAT)
            text += ":" + std::to_string(items.size());
        text += "?" + items + "\r\n";
        SendText(member, text);
        ++Figures.Sent;
    }

    void Sample(double us)
    {
        // Reservoir sampling: every measurement is kept with equal chance.
        std::vector<double>& samples = Figures.LatenciesUs;
        ++Seen;
        if (samples.size() < SampleCap) {
            samples.push_back(us);
            return;
        }
        std::uniform_int_distribution<long long> pick(0, Seen - 1);
        long long at = pick(Random);
        if (at < static_cast<long long>(SampleCap))
            samples[static_cast<size_t>(at)] = us;
    }

    void OnJoinReply(CMember* member, const CLoadMessage& message)
    {
        if (message.Result != "success")
            return;
        if (!message.RoomId.empty())
            Setup.RoomId = message.RoomId;
        member->Joined = true;
    }

    void OnLine(CMember* member, const char* text, size_t length)
    {
        // A relay's greeting is a plain line.
        if (Setup.Mode == LOAD_RELAY && !member->Joined) {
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
        const long long now = LoadNet_NowUs();
        if (static_cast<size_t>(message.From) >= member->Expected.size())
            member->Expected.resize(static_cast<size_t>(message.From) + 1, 0);
        long long& expected = member->Expected[static_cast<size_t>(message.From)];
        ++Figures.Received;
        LastArrival = now;
        if (message.Sequence != expected)
            ++Figures.Reordered;
        expected = message.Sequence + 1;
        if (message.Stamp > 0 && Running) {
            Sample(static_cast<double>(now - message.Stamp));
            ++Figures.Delivered;
        }
        if (message.From == member->Index && Running && Setup.PaceMs == 0)
            SendLine(member);
    }

    void Receive(CMember* member)
    {
        long got = LoadNet_Receive(member->Socket, Chunk.data(), Chunk.size());
        if (got == 0 || got == LOADNET_FAILED) {
            member->Closed = true;
            return;
        }
        if (got < 0)
            return;
        member->Reader.Append(Chunk.data(), static_cast<size_t>(got));
        size_t lineLength = 0;
        int next;
        while ((next = member->Reader.Next(&Line, &lineLength)) == 1)
            OnLine(member, Line.data(), lineLength);
        if (next < 0)
            member->Closed = true;
    }

    // One poll over every member, then what each socket is ready for.
    void Turn(unsigned waitMs)
    {
        Polled.clear();
        for (const auto& member : Members) {
            if (member->Closed)
                continue;
            LoadPollFd entry = {};
            entry.fd = member->Socket;
            entry.events = static_cast<short>(POLLIN | (member->Out.empty() ? 0 : POLLOUT));
            Polled.push_back(entry);
        }
        if (Polled.empty()) {
            LoadNet_Sleep(waitMs);
            return;
        }
        if (LoadNet_Poll(Polled.data(), Polled.size(), static_cast<int>(waitMs)) <= 0)
            return;
        size_t at = 0;
        for (const auto& member : Members) {
            if (member->Closed)
                continue;
            const short ready = Polled[at++].revents;
            if (ready & POLLOUT)
                Flush(member.get());
            if (ready & (POLLIN | POLLHUP | POLLERR))
                Receive(member.get());
        }
    }

    bool Paced() const { return Setup.PaceMs != 0 && Running; }

    // Members' first lines spread over one period, so that the room's
    // lines come evenly, not in a burst per period.
    void StartPace()
    {
        const long long now = LoadNet_NowUs();
        for (const auto& member : Members)
            member->NextSend = now + static_cast<long long>(Setup.PaceMs) * ((member->Index * 7919) % 1000);
    }

    void SendDue()
    {
        const long long now = LoadNet_NowUs();
        for (const auto& member : Members) {
            if (member->NextSend > now)
                continue;
            SendLine(member.get());
            member->NextSend += static_cast<long long>(Setup.PaceMs) * 1000;
        }
    }

    // Paced members wait no longer than until the next line is due.
    unsigned WaitMs() const
    {
        if (!Paced())
            return 10;
        long long next = Members.empty() ? LoadNet_NowUs() : Members.front()->NextSend;
        for (const auto& member : Members)
            next = std::min(next, member->NextSend);
        const long long us = next - LoadNet_NowUs();
        return us <= 0 ? 0 : static_cast<unsigned>(std::min(us / 1000, 10LL));
    }

    bool TurnUntil(const std::function<bool()>& done, unsigned timeoutMs)
    {
        const long long start = LoadNet_NowUs();
        while (!done()) {
            if (LoadNet_NowUs() - start >= static_cast<long long>(timeoutMs) * 1000)
                return false;
            Turn(WaitMs());
            if (Paced())
                SendDue();
        }
        return true;
    }

    bool Add(int index)
    {
        std::unique_ptr<CMember> member(new CMember);
        member->Index = index;
        member->Socket = LoadNet_Connect(Setup.Port, true);
        if (member->Socket == LoadNoSocket)
            return false;
        CMember* added = member.get();
        Members.push_back(std::move(member));
        if (Setup.Mode == LOAD_CHAT)
            SendEntry(added, Setup.RoomId.empty() ? "createjoin" : "joinroom");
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

std::string CrowdFigures_Write(const CCrowdFigures& f)
{
    char head[256];
    snprintf(head, sizeof head, "%d %lld %lld %lld %lld %f %f %zu\n", f.Ran ? 1 : 0, f.Sent, f.Received, f.Delivered,
             f.Reordered, f.Seconds, f.Busy, f.LatenciesUs.size());
    std::string text = head;
    for (double us : f.LatenciesUs) {
        char line[32];
        snprintf(line, sizeof line, "%.1f\n", us);
        text += line;
    }
    return text;
}

bool CrowdFigures_Read(const std::string& text, CCrowdFigures* f)
{
    int ran = 0;
    size_t count = 0;
    int used = 0;
    if (sscanf(text.c_str(), "%d %lld %lld %lld %lld %lf %lf %zu%n", &ran, &f->Sent, &f->Received, &f->Delivered,
               &f->Reordered, &f->Seconds, &f->Busy, &count, &used) != 8)
        return false;
    f->Ran = ran != 0;
    const char* at = text.c_str() + used;
    for (size_t i = 0; i < count; ++i) {
        char* end = nullptr;
        const double us = strtod(at, &end);
        if (end == at)
            return false;
        f->LatenciesUs.push_back(us);
        at = end;
    }
    return true;
}

CCrowdSetup Crowd_SetupFromArgs(char** args)
{
    CCrowdSetup setup;
    setup.Port = static_cast<unsigned short>(atoi(args[0]));
    setup.First = atoi(args[1]);
    setup.Count = atoi(args[2]);
    setup.Mode = strcmp(args[3], "chat") == 0 ? LOAD_CHAT : LOAD_RELAY;
    setup.Kavoid = strcmp(args[4], "-") == 0 ? "" : args[4];
    setup.RoomId = strcmp(args[5], "-") == 0 ? "" : args[5];
    setup.RunMs = static_cast<unsigned>(atoi(args[6]));
    setup.PaceMs = static_cast<unsigned>(atoi(args[7]));
    return setup;
}

CMemberCrowd::CMemberCrowd(const CCrowdSetup& setup) : m_Crowd(new CCrowd)
{
    m_Crowd->Setup = setup;
}

CMemberCrowd::~CMemberCrowd() = default;

bool CMemberCrowd::Join()
{
    CCrowd& crowd = *m_Crowd;
    bool joined = true;
    int next = 0;
    if (crowd.Setup.Mode == LOAD_CHAT && crowd.Setup.RoomId.empty()) {
        // The room's maker goes first; the rest follow into its room.
        joined = crowd.Add(crowd.Setup.First) &&
                 crowd.TurnUntil([&] { return crowd.AllJoined(); }, LoadJoinMs);
        next = 1;
    }
    for (int i = next; i < crowd.Setup.Count && joined; ++i)
        joined = crowd.Add(crowd.Setup.First + i);
    crowd.Figures.Ran = joined && crowd.TurnUntil([&] { return crowd.AllJoined(); }, LoadJoinMs);
    return crowd.Figures.Ran;
}

const std::string& CMemberCrowd::RoomId() const
{
    return m_Crowd->Setup.RoomId;
}

bool CMemberCrowd::WaitFor(const std::function<bool()>& go, unsigned timeoutMs)
{
    m_Crowd->Figures.Ran = m_Crowd->Figures.Ran && m_Crowd->TurnUntil(go, timeoutMs);
    return m_Crowd->Figures.Ran;
}

void CMemberCrowd::Run()
{
    CCrowd& crowd = *m_Crowd;
    if (!crowd.Figures.Ran)
        return;
    crowd.Running = true;
    if (crowd.Setup.PaceMs != 0) {
        crowd.StartPace();
    } else {
        for (const auto& member : crowd.Members) {
            for (int i = 0; i < LoadInFlight; ++i)
                crowd.SendLine(member.get());
        }
    }
    const long long start = LoadNet_NowUs();
    const double processorStart = LoadNet_ProcessSeconds();
    const long long runUs = static_cast<long long>(crowd.Setup.RunMs) * 1000;
    crowd.TurnUntil([&] { return LoadNet_NowUs() - start >= runUs; }, crowd.Setup.RunMs + 1000);
    crowd.Figures.Seconds = static_cast<double>(LoadNet_NowUs() - start) / 1e6;
    crowd.Figures.Busy =
        crowd.Figures.Seconds > 0 ? (LoadNet_ProcessSeconds() - processorStart) / crowd.Figures.Seconds : 0;
    crowd.Running = false;
    // What is still on its way arrives before anything is counted; other
    // crowds may still be sending theirs for a while.
    crowd.LastArrival = LoadNet_NowUs();
    crowd.TurnUntil([&] { return LoadNet_NowUs() - crowd.LastArrival > DrainQuietUs; }, 20000);
}

CCrowdFigures CMemberCrowd::Figures() const
{
    return m_Crowd->Figures;
}
