// Test owners as child programs of an end-to-end test, and waiting for
// what their windows show.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <functional>
#include <string>

// The folder of the test program, with its final backslash.
std::string ProgramFolder();

// A child program of the test's folder; its output is read when asked for.
class CChild {
public:
    explicit CChild(const std::string& line);
    ~CChild();
    CChild(const CChild&) = delete;
    CChild& operator=(const CChild&) = delete;
    bool Started() const { return m_Started; }
    DWORD Pid() const { return m_Process.dwProcessId; }
    // What the program printed until a whole line with the text came, it
    // ended or 20 s passed.
    std::string ReadUntil(const std::string& text);
    bool Ended(DWORD ms) const { return WaitForSingleObject(m_Process.hProcess, ms) == WAIT_OBJECT_0; }

private:
    bool m_Started = false;
    PROCESS_INFORMATION m_Process = {};
    HANDLE m_Output = nullptr;
    std::string m_Read;
};

// The stand-in service of the test's folder on free ports, for its chat
// server and its web server (which serves whiteboard backgrounds).
class CChatStandin {
public:
    CChatStandin();
    bool Started() const { return !m_ChatPort.empty(); }
    const std::string& ChatPort() const { return m_ChatPort; }
    const std::string& WebPort() const { return m_WebPort; }

private:
    CChild m_Program;
    std::string m_ChatPort;
    std::string m_WebPort;
};

// Test owners of this folder await a chat server's reply for 3 seconds.
void ShortenChatTimeOut();
// The command line of a test owner in the waiting room of the channel
// QP 10 on the chat server at the port.
std::string LobbyOwnerLine(const std::string& id, const std::string& nick, const std::string& port);

HWND WaitFor(const char* className, DWORD pid, DWORD ms = 20000, bool visible = true);
// The owner window of a test owner: its title tells the last event.
HWND OwnerWindow(DWORD pid);
// The rows of a list view control of the window; -1 when it cannot be asked.
int Rows(HWND window, int list);
bool Until(const std::function<bool()>& done, DWORD ms = 20000);
