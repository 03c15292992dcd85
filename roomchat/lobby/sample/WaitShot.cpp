// Opens the waiting room with the sample skin on a channel of a scripted
// chat server that lists three rooms, and saves the window's picture as
// waitingroom.png in the folder given (else beside the program).
#include "SampleRoomOwner.h"
#include "SampleRoomSkin.h"

#include "ChatApi.h"
#include "PPCPParser.h"
#include "ServerMessages.h"
#include "WindowShot.h"

#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

void Add(CPPCPParser* message, const std::string& key, const std::string& value)
{
    message->AddValue(key.c_str(), value.c_str(), static_cast<int>(value.size()));
}

// The channel's answer to the lobby's "joinstandby".
std::string ListReply()
{
    struct Room {
        const char* Title;
        const char* Type;
        int Limit;
        std::vector<std::pair<const char*, const char*>> Members;  // nick, birth
    };
    const Room rooms[] = {
        {"\xBC\xF6\xB4\xD9\x20\xB6\xB0\xB4\xC2\x20\xB9\xE6", "public", 20,
         {{"\xBE\xD9\xB8\xAE\xBD\xBA", "1990010200"}, {"bob", "1988050500"}, {"carol", "25"}}},
        {"\xC1\xD6\xB8\xBB\x20\xB5\xEE\xBB\xEA\x20\xB8\xF0\xC0\xD3", "private", 8, {{"dave", "1979111100"}}},
        {"\xC0\xBD\xBE\xC7\x20\xC0\xCC\xBE\xDF\xB1\xE2", "public", 30, {{"erin", "2001020300"}, {"frank", "30"}}},
    };
    CPPCPParser message("joinstandby", nullptr, 0);
    Add(&message, "result", "success");
    Add(&message, "cm", "2");
    Add(&message, "cc", "3");
    Add(&message, "sc", "1");
    for (int i = 0; i < 3; ++i) {
        const Room& room = rooms[i];
        Add(&message, SRM_Key("d", i), "R" + std::to_string(i));
        Add(&message, SRM_Key("t", i), room.Title);
        Add(&message, SRM_Key("y", i), room.Type);
        Add(&message, SRM_Key("m", i), std::to_string(room.Members.size()));
        Add(&message, SRM_Key("l", i), std::to_string(room.Limit));
        Add(&message, SRM_Key("mc", i), std::to_string(room.Members.size()));
        Add(&message, SRM_Key("a", i), "127.0.0.1");
        Add(&message, SRM_Key("p", i), "7100");
        for (int j = 0; j < static_cast<int>(room.Members.size()); ++j) {
            Add(&message, SRM_Key2("m", i, "i", j), room.Members[static_cast<size_t>(j)].first);
            Add(&message, SRM_Key2("m", i, "k", j), room.Members[static_cast<size_t>(j)].first);
            Add(&message, SRM_Key2("m", i, "n", j), "novalue");
            Add(&message, SRM_Key2("m", i, "b", j), room.Members[static_cast<size_t>(j)].second);
            Add(&message, SRM_Key2("m", i, "g", j), j % 2 ? "M" : "F");
            Add(&message, SRM_Key2("m", i, "z", j), "Seoul");
            Add(&message, SRM_Key2("m", i, "j", j), "novalue");
            Add(&message, SRM_Key2("m", i, "v", j), std::to_string(j));
            Add(&message, SRM_Key2("m", i, "f", j), "buddy");
            Add(&message, SRM_Key2("m", i, "a", j), j == 0 ? "host" : "guest");
            Add(&message, SRM_Key2("m", i, "c", j), "hello");
        }
    }
    const char* waiting[] = {"i0", "gina", "k0", "gina", "n0", "novalue", "b0", "1995070700", "g0", "F",
                             "z0", "Busan", "j0", "novalue", "f0", "buddy", "c0", "hello"};
    for (size_t k = 0; k + 1 < sizeof waiting / sizeof waiting[0]; k += 2)
        Add(&message, waiting[k], waiting[k + 1]);
    return SRM_Wire(message);
}

// A chat server of one channel: answers the first line with the list and
// then listens until the lobby goes.
void Serve(SOCKET listener)
{
    SOCKET peer = accept(listener, nullptr, nullptr);
    if (peer == INVALID_SOCKET)
        return;
    std::string received;
    char chunk[4096];
    int got;
    bool answered = false;
    while ((got = recv(peer, chunk, sizeof chunk, 0)) > 0) {
        received.append(chunk, static_cast<size_t>(got));
        if (!answered && received.find("\r\n") != std::string::npos) {
            answered = true;
            const std::string reply = ListReply();
            send(peer, reply.data(), static_cast<int>(reply.size()), 0);
        }
    }
    closesocket(peer);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string out = Shot_OutputFolder(argc, argv) + "\\waitingroom.png";
    Shot_UseOwnDesktop("quillwait");
    CSampleRoomOwner owner;
    SampleRoomSkin_Fill();
    SOCKET listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    if (listener == INVALID_SOCKET || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 1) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        fprintf(stderr, "wait_shot: no server socket\n");
        return 1;
    }
    std::thread server(Serve, listener);
    int result = Chat_InitWaitingRoom(owner.Window(), 2025, "alice", "Alice", "1990010200", "F", "Seoul", "dev", 0);
    if (result != CHAT_OK ||
        !Chat_OpenWaitingRoom("127.0.0.1", ntohs(address.sin_port), SAMPLE_ROOM_SERVICE, "1",
                              "\xBB\xE7\xB6\xFB\xB9\xE6", "\xBE\xD9\xB8\xAE\xBD\xBA", "http://list/", 5, 0, 0)) {
        fprintf(stderr, "wait_shot: the waiting room did not open (%d)\n", result);
        closesocket(listener);
        server.detach();
        return 1;
    }
    Shot_Pump(1500);
    HWND window = FindWindowA("RCWaitingRoomWindowClass", nullptr);
    const bool saved = window && Shot_SaveWindow(window, out);
    Chat_FinishWaitingRoom(1);
    closesocket(listener);
    Shot_Pump(300);
    server.join();
    return saved ? 0 : 1;
}
