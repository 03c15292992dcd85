#include "DialogScript.h"

CDialogScript::CDialogScript(const std::string& caption, std::function<void(HWND)> script)
    : m_Caption(caption), m_Script(std::move(script)), m_Thread(&CDialogScript::Watch, this)
{
}

CDialogScript::~CDialogScript()
{
    m_Stop = true;
    m_Thread.join();
}

size_t CDialogScript::GetRuns()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_Done.size();
}

void CDialogScript::Watch()
{
    while (!m_Stop) {
        EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(this));
        Sleep(20);
    }
}

BOOL CALLBACK CDialogScript::VisitWindow(HWND window, LPARAM self)
{
    CDialogScript* script = reinterpret_cast<CDialogScript*>(self);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[32];
    char caption[256];
    if (process != GetCurrentProcessId() || !IsWindowVisible(window)
        || !GetClassNameA(window, className, sizeof(className)) || lstrcmpA(className, "#32770")
        || !GetWindowTextA(window, caption, sizeof(caption)) || script->m_Caption != caption)
        return TRUE;
    {
        std::lock_guard<std::mutex> hold(script->m_Lock);
        for (HWND done : script->m_Done)
            if (done == window)
                return TRUE;
        script->m_Done.push_back(window);
    }
    script->m_Script(window);
    return TRUE;
}
