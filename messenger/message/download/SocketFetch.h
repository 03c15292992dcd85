// An offered file read straight from the sender's peer server over a socket
// of its own, on a thread of its own. WinHTTP under Wine hands a reply over
// in 8 KB pieces, which holds a download far below what loopback or a LAN
// carries, and every piece would cross the UI thread. The thread writes the
// part file itself; the window only gets progress and the end, as window
// messages.
#pragma once

#include "PartFile.h"

#include <windows.h>

#include <memory>
#include <string>

struct CSocketFetchJob {
    std::string Url;      // http, as the request layer escaped it
    std::string Headers;  // the request layer's header lines, Range included
    HWND Window = nullptr;
    // Posted with wParam the bytes in the part file and lParam the file's
    // whole size (0 while unknown), at most every ProgressEveryMs.
    UINT ProgressMessage = 0;
    DWORD ProgressEveryMs = 100;
    // Posted as WM_COMMAND once the file took its name: lParam 2 when the
    // virus check found it clean, 1 when it was not checked or not found
    // clean; else 0 (the part file then stays for a resume when it holds
    // good bytes).
    WPARAM DoneCommand = 0;
    DWORD ConnectMs = 10000;
    DWORD IdleMs = 30000;  // no byte for this long ends the download
};

// Starts the thread, which owns the part file from now on; false when it
// could not start (the part file is then closed, kept for a resume).
bool FileXfer_StartSocketFetch(const CSocketFetchJob& job, std::unique_ptr<CPartFile> part);
