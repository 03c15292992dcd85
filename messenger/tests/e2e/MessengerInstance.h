// One KeloMsgr.exe process started by a test, ended by the test when it is
// still running at the end.
#pragma once

#include "DriverWindows.h"

#include <windows.h>

#include <string>

class CMessengerInstance {
  public:
    CMessengerInstance() = default;
    ~CMessengerInstance();
    CMessengerInstance(const CMessengerInstance&) = delete;
    CMessengerInstance& operator=(const CMessengerInstance&) = delete;

    // Starts the program of the folder with the command line (may be empty).
    bool Start(const std::string& folder, const std::string& commandLine);
    DWORD ProcessId() const { return m_Info.dwProcessId; }
    bool IsRunning() const;
    // 1 with the exit code once the process ended within the time.
    int WaitForExit(DWORD timeoutMs, const DRIVE_IDLEPROC& idle, DWORD* exitCode);

    // Its windows, for the message of a failing test: class, title and the
    // text of a message box.
    std::string DescribeWindows() const;

  private:
    PROCESS_INFORMATION m_Info = {};
};
