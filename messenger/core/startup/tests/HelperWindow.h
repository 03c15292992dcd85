// Windows of a test: a login helper that keeps every WM_COPYDATA record it
// is sent, and a main window that runs the login steps of the hand-over
// as the program's main window does.
#pragma once

#include "AuthRecord.h"

#include <windows.h>

#include <string>
#include <vector>

struct ReceivedCopy {
    ULONG_PTR Kind;
    WPARAM Sender;
    AuthRequestRecord Record;
};

class CHelperWindow {
public:
    CHelperWindow();
    ~CHelperWindow();
    CHelperWindow(const CHelperWindow&) = delete;
    CHelperWindow& operator=(const CHelperWindow&) = delete;

    HWND GetHandle() const { return m_Window; }
    const std::vector<ReceivedCopy>& GetReceived() const { return m_Received; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_Window;
    std::vector<ReceivedCopy> m_Received;
};

class CTestMainWindow {
public:
    CTestMainWindow();
    ~CTestMainWindow();
    CTestMainWindow(const CTestMainWindow&) = delete;
    CTestMainWindow& operator=(const CTestMainWindow&) = delete;

    HWND GetHandle() const { return m_Window; }
    // Texts that reached WM_URLCOMMAND, and the login steps run, in order.
    const std::vector<std::string>& GetUrlCommands() const { return m_UrlCommands; }
    const std::vector<WPARAM>& GetSteps() const { return m_Steps; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_Window;
    std::vector<std::string> m_UrlCommands;
    std::vector<WPARAM> m_Steps;
};

// Dispatches the posted messages of this thread until none is left.
void Test_PumpMessages(void);
