// The download window while a file of a Korean name is on its way, as a PNG
// file beside the program (or in the folder given), to check its look by
// eye. The server takes the connection and never answers, so the window
// stays in the middle of its download.
#include "DownloadWindow.h"

#include "LookStartup.h"
#include "NetLib.h"
#include "NetLink.h"
#include "SessionLink.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <winsock2.h>

#include <cstdio>
#include <string>

namespace {

const char kDesktop[] = "download_shot";

const char* OwnId() { return "alice@q.test"; }
const char* OwnNumber() { return "10000001"; }
const char* NickName() { return "alice"; }

// A loopback port that takes connections and answers nothing.
SOCKET Listen(int* port)
{
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    if (listener == INVALID_SOCKET || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || listen(listener, 4) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return INVALID_SOCKET;
    *port = ntohs(address.sin_port);
    return listener;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    int port = 0;
    SOCKET listener = Listen(&port);
    if (listener == INVALID_SOCKET) {
        fprintf(stderr, "no listening socket (%d)\n", WSAGetLastError());
        return 1;
    }
    RDFLib_Initialize();
    Look_Initialize();
    NetLib_Initialize();
    SESSIONLINK session = {};
    session.GetFullId = OwnId;
    session.GetNickName = NickName;
    SessionLink_Install(&session);
    NETREQLINK net = {};
    net.GetUserNumber = OwnNumber;
    NetLink_Install(&net);

    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    // "회의 자료.doc"
    const std::string target = std::string(temp) + "\xC8\xB8\xC0\xC7 \xC0\xDA\xB7\xE1.doc";
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/meeting.doc";
    HWND window = FileXfer_OpenDownloadWindowTo(nullptr, url.c_str(), nullptr, target.c_str());
    if (!window) {
        fprintf(stderr, "no download window (%lu)\n", GetLastError());
        return 1;
    }
    SetWindowPos(window, nullptr, 40, 40, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    SetForegroundWindow(window);
    Shot_Pump(600);
    const bool saved = Shot_SaveWindow(window, folder + "\\download.png");
    DestroyWindow(window);
    closesocket(listener);
    Shot_Pump(200);
    DeleteFileA((target + ".part").c_str());
    NetLib_Shutdown();
    RDFLib_Shutdown();
    return saved ? 0 : 1;
}
