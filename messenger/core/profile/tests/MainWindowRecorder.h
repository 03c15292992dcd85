// A main window of class "Quill" that keeps the commands posted or sent to
// it, registered as the program's main window while it lives.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct CRecordedMessage {
    UINT Message;
    WPARAM Command;
    bool operator==(const CRecordedMessage& other) const
    {
        return Message == other.Message && Command == other.Command;
    }
};

std::string Test_Describe(const std::vector<CRecordedMessage>& messages);

class CMainWindowRecorder {
public:
    CMainWindowRecorder();
    ~CMainWindowRecorder();
    CMainWindowRecorder(const CMainWindowRecorder&) = delete;
    CMainWindowRecorder& operator=(const CMainWindowRecorder&) = delete;

    HWND GetWindow() const { return m_Window; }
    // WM_COMMAND and WM_PRESENCECOMMAND received so far, in order.
    std::vector<CRecordedMessage> Take();
    // Without WM_COMMAND 40203, the input reports of the idle hooks, which
    // real input on the display may add at any time.
    std::vector<CRecordedMessage> TakeCommands();
    bool Has(UINT message, WPARAM command) const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_Window;
};

void Test_Pump(DWORD milliseconds);
// Pumps until done() holds; false after `milliseconds`.
bool Test_PumpUntil(const std::function<bool()>& done, DWORD milliseconds);
