#include "OwnerChildren.h"

#include "DriverWindows.h"

#include <commctrl.h>

#include <cstdlib>

std::string ProgramFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\') + 1);
}

CChild::CChild(const std::string& line)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE write = nullptr;
    CreatePipe(&m_Output, &write, &inherit, 0);
    SetHandleInformation(m_Output, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = write;
    std::string command = "\"" + ProgramFolder() + line;
    m_Started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                               &m_Process) != 0;
    CloseHandle(write);
}

CChild::~CChild()
{
    if (m_Started) {
        if (WaitForSingleObject(m_Process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(m_Process.hProcess, 1);
        WaitForSingleObject(m_Process.hProcess, 5000);
        CloseHandle(m_Process.hProcess);
        CloseHandle(m_Process.hThread);
    }
    CloseHandle(m_Output);
}

std::string CChild::ReadUntil(const std::string& text)
{
    char buffer[256];
    auto have = [&] {
        size_t at = m_Read.find(text);
        return at != std::string::npos && m_Read.find('\n', at) != std::string::npos;
    };
    for (int waited = 0; !have() && waited < 20000; waited += 50) {
        DWORD ready = 0;
        if (!PeekNamedPipe(m_Output, nullptr, 0, nullptr, &ready, nullptr))
            break;
        if (ready == 0) {
            Sleep(50);
            continue;
        }
        DWORD n = 0;
        if (!ReadFile(m_Output, buffer, sizeof buffer, &n, nullptr) || n == 0)
            break;
        m_Read.append(buffer, n);
    }
    return m_Read;
}

CChatStandin::CChatStandin() : m_Program("QuillStandin.exe\" -port 0 -chatport 0")
{
    const std::string web = "listening on http://127.0.0.1:";
    const std::string chat = "chat server on 127.0.0.1 port ";
    const std::string output = m_Program.ReadUntil(chat);
    const size_t webAt = output.find(web), chatAt = output.find(chat);
    if (!m_Program.Started() || webAt == std::string::npos || chatAt == std::string::npos)
        return;
    m_WebPort = std::to_string(atoi(output.c_str() + webAt + web.size()));
    m_ChatPort = std::to_string(atoi(output.c_str() + chatAt + chat.size()));
}

void ShortenChatTimeOut()
{
    WritePrivateProfileStringA("Chat", "ChatTimeOut", "3000", (ProgramFolder() + "config.ini").c_str());
}

std::string LobbyOwnerLine(const std::string& id, const std::string& nick, const std::string& port)
{
    return "room_owner.exe\" lobby " + id + " " + nick + " 127.0.0.1 " + port + " QP 10";
}

HWND WaitFor(const char* className, DWORD pid, DWORD ms, bool visible)
{
    CWindowQuery query;
    query.ClassName = className;
    query.ProcessId = pid;
    query.VisibleOnly = visible;
    return Drive_WaitWindow(query, ms);
}

HWND OwnerWindow(DWORD pid)
{
    return WaitFor("QuillRoomOwner", pid, 20000, false);
}

int Rows(HWND window, int list)
{
    DWORD_PTR count = 0;
    HWND control = GetDlgItem(window, list);
    if (!control || !SendMessageTimeoutA(control, LVM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 3000, &count))
        return -1;
    return static_cast<int>(count);
}

bool Until(const std::function<bool()>& done, DWORD ms)
{
    for (DWORD waited = 0; waited < ms; waited += 50) {
        if (done())
            return true;
        Sleep(50);
    }
    return done();
}
