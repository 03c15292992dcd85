#include "MessengerInstance.h"

namespace {

// The text control of a standard message box.
const int kMessageBoxText = 0xFFFF;

}  // namespace

CMessengerInstance::~CMessengerInstance()
{
    if (!m_Info.hProcess)
        return;
    if (IsRunning()) {
        TerminateProcess(m_Info.hProcess, 1);
        WaitForSingleObject(m_Info.hProcess, 5000);
    }
    CloseHandle(m_Info.hProcess);
    CloseHandle(m_Info.hThread);
}

bool CMessengerInstance::Start(const std::string& folder, const std::string& commandLine)
{
    std::string command = "\"" + folder + "\\KeloMsgr.exe\"";
    if (!commandLine.empty())
        command += " " + commandLine;
    STARTUPINFOA start = {};
    start.cb = sizeof(start);
    start.dwFlags = STARTF_USESHOWWINDOW;
    start.wShowWindow = SW_SHOWNORMAL;
    return CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &start,
                          &m_Info) != FALSE;
}

bool CMessengerInstance::IsRunning() const
{
    return m_Info.hProcess && WaitForSingleObject(m_Info.hProcess, 0) == WAIT_TIMEOUT;
}

int CMessengerInstance::WaitForExit(DWORD timeoutMs, const DRIVE_IDLEPROC& idle, DWORD* exitCode)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (IsRunning()) {
        if (GetTickCount64() >= end)
            return 0;
        if (idle)
            idle();
        Sleep(5);
    }
    return m_Info.hProcess && GetExitCodeProcess(m_Info.hProcess, exitCode) ? 1 : 0;
}

std::string CMessengerInstance::DescribeWindows() const
{
    CWindowQuery query;
    query.ProcessId = m_Info.dwProcessId;
    std::string text;
    for (HWND window : Drive_ListWindows(query)) {
        std::string title;
        std::string message;
        Drive_GetText(window, -1, &title);
        Drive_GetText(window, kMessageBoxText, &message);
        text += "  " + Drive_GetClassName(window) + (IsWindowVisible(window) ? " visible" : " hidden") + " \"" + title
            + "\"" + (message.empty() ? "" : " says \"" + message + "\"") + "\n";
    }
    return text.empty() ? "  no windows\n" : text;
}
