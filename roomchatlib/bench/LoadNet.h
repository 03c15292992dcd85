// Sockets and clocks of the member load, alike under Windows and Linux, so
// that the same members run as Windows processes under Wine or as a native
// program beside it.
#pragma once

#include <cstddef>

#ifdef _WIN32
#include <winsock2.h>
typedef SOCKET LoadSocket;
typedef WSAPOLLFD LoadPollFd;
const LoadSocket LoadNoSocket = INVALID_SOCKET;
#else
#include <poll.h>
typedef int LoadSocket;
typedef pollfd LoadPollFd;
const LoadSocket LoadNoSocket = -1;
#endif

const long LOADNET_WOULDBLOCK = -1;
const long LOADNET_FAILED = -2;

bool LoadNet_Start();
// A connection to 127.0.0.1:port without Nagle (the members' small sends
// must not wait for acknowledgements); LoadNoSocket when it failed.
LoadSocket LoadNet_Connect(unsigned short port, bool nonBlocking);
// Bytes taken, LOADNET_WOULDBLOCK or LOADNET_FAILED.
long LoadNet_Send(LoadSocket socket, const char* data, size_t size);
// Bytes read, 0 at the stream's end, LOADNET_WOULDBLOCK or LOADNET_FAILED.
long LoadNet_Receive(LoadSocket socket, char* data, size_t size);
// Sends all of it, waiting while the socket is full; false on an error.
bool LoadNet_SendAll(LoadSocket socket, const char* data, size_t size);
int LoadNet_Poll(LoadPollFd* sockets, size_t count, int timeoutMs);
void LoadNet_Close(LoadSocket socket);
void LoadNet_Sleep(unsigned ms);

// A clock that all processes of the machine share, in microseconds.
long long LoadNet_NowUs();
// Processor time of this process, user and system, in seconds.
double LoadNet_ProcessSeconds();
