// The chat server on a thread of its own, with the message loop its sockets
// need. One per process, as the socket library's event window is: a server
// can be opened and closed again on it many times.
#pragma once

#include "ChatListener.h"
#include "ChatServer.h"

#include <functional>
#include <string>
#include <vector>

struct CChatHostSetup {
    int Port = 0;  // 0: any free port
    CChatSettings Settings;
    CChatLimits Limits;
    std::vector<CChatChannelSetup> Channels;
    std::function<void(const std::string&)> LogSink;
    // Period of the server's clock; 0 leaves the clock to ChatHost_Run.
    unsigned TickMs = 250;
};

// 1 with the port in use; 0 with the reason. A server already open is
// closed first.
int ChatHost_Open(const CChatHostSetup& setup, int* port, std::string* error);
void ChatHost_Close();
// Runs work on the server's thread as one event of its sockets and waits
// for it; nothing while no server is open.
void ChatHost_Run(const std::function<void(CChatServer* server, CChatListener* listener)>& work);
