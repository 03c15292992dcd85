// A plain socket client of the peer server, shared by the tests and the
// benchmark; it pumps no messages, so it runs on a thread of its own. It
// builds natively on Linux too, so that the benchmark's load can run outside
// Wine.
#pragma once

#ifdef _WIN32
#include <winsock2.h>
#include <windows.h>
#else
#include "PosixSocket.h"
#endif

#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::pair<std::string, std::string>> HeaderList;

// Connects to the server on loopback, sends the chunks with a pause between
// them and returns everything read, readSize bytes at most a call, until
// the server closes.
std::string Peer_Talk(int port, const std::vector<std::string>& chunks, DWORD pauseMs = 0, size_t readSize = 8192);
// A connected socket (its receive buffer set first when receiveBuffer is
// not 0), or INVALID_SOCKET. With from, it comes from that loopback address.
SOCKET Peer_Connect(int port, int receiveBuffer = 0, const char* from = nullptr);
// The text of a request ("Connection: close" added).
std::string Peer_RequestText(const std::string& method, const std::string& path, const HeaderList& headers,
                             const std::string& body);
// The headers a buddy's client sends with every peer request.
HeaderList Peer_Headers(const std::string& senderId, const std::string& senderNumber, const std::string& toId,
                        const std::string& toQpn, const std::string& authKey);
std::string Peer_Base64(const std::string& bytes);
