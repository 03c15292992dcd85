// The peer server's socket notices, gathered on a thread of their own and
// handed to the user-interface thread one batch at a time. Posted straight
// to the UI thread, a steady stream of them would come before its input,
// paint and timers for as long as the load lasts; a batch is posted only
// once the previous one has been taken, so the UI thread's queue runs dry
// between them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// Starts the thread; the window that the core's sockets notify with
// message (wParam the socket) comes back in *noticeWindow. Each batch is
// announced by posting batchMessage to target.
bool SocketNotices_Start(HWND target, UINT batchMessage, UINT message, HWND* noticeWindow);
struct CSocketNotice {
    uintptr_t Socket;
    long Events;  // the FD_ events seen since the last batch
};

// On the UI thread, for batchMessage: the sockets that were ready, each once.
void SocketNotices_Take(std::vector<CSocketNotice>* notices);
// On the UI thread: notices of a batch that were not served yet go back,
// ahead of newer ones; those to be served again go behind them.
void SocketNotices_PutBack(const std::vector<CSocketNotice>& unserved, const std::vector<CSocketNotice>& again);
// On the UI thread, once the batch has been served: the next may come, a
// moment later when the thread has input, paint or timers waiting.
void SocketNotices_Done();
void SocketNotices_Stop();
