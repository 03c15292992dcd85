// The stand-in as a module of the web-server core: it starts the core on a
// port, steps it, and hands every request to the services.
#pragma once

#include <string>

struct CStandinSetup {
    int Port = 0;              // 0: any free port
    std::string SeedText;      // the seed file's text
    std::string TemplateText;  // the config.ini template
    std::string Secret;        // the session-key secret
    std::string ServedLogPath; // "" keeps no record
    int ChatPort = -1;         // the chat server's; 0: any free port, -1: none
};

// 1 with the port in use; 0 with the reason.
int Standin_Start(const CStandinSetup& setup, int* port, std::string* error);
// The chat server's port, 0 when none runs.
int Standin_ChatPort();
// One step of the core; 1 when it did any work.
int Standin_Step();
void Standin_Stop();
// A user whose web server no longer takes connections (a killed client)
// is listed offline. Off until asked for; the program turns it on.
void Standin_SetPeerProbe(int on);
// Puts a user behind a private network as the seed's "private" line does
// (0: a public address again). 0 when the id names nobody.
int Standin_SetPrivateNetwork(const std::string& id, int network);
