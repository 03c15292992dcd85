// Works a modal dialog the code under test runs: a watcher thread finds
// each new visible dialog of this process with the caption and runs the
// script on it (SendMessage reaches the dialog through its modal loop).
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CDialogScript {
public:
    CDialogScript(const std::string& caption, std::function<void(HWND)> script);
    ~CDialogScript();
    CDialogScript(const CDialogScript&) = delete;
    CDialogScript& operator=(const CDialogScript&) = delete;

    // Dialogs the script ran on so far.
    size_t GetRuns();

private:
    void Watch();
    static BOOL CALLBACK VisitWindow(HWND window, LPARAM self);

    std::string m_Caption;
    std::function<void(HWND)> m_Script;
    std::atomic<bool> m_Stop{false};
    std::mutex m_Lock;
    std::vector<HWND> m_Done;
    std::thread m_Thread;
};
