#include "MessageBoxAnswer.h"

namespace {

BOOL CALLBACK CollectStatic(HWND child, LPARAM out)
{
    char className[32];
    char text[1024];
    GetClassNameA(child, className, sizeof(className));
    if (!lstrcmpiA(className, "Static") && GetWindowTextA(child, text, sizeof(text)) > 0)
        *reinterpret_cast<std::string*>(out) += text;
    return TRUE;
}

}  // namespace

CMessageBoxAnswer::CMessageBoxAnswer(const std::string& caption, int button)
    : m_Caption(caption), m_Button(button), m_Thread(&CMessageBoxAnswer::Watch, this)
{
}

CMessageBoxAnswer::~CMessageBoxAnswer()
{
    m_Stop = true;
    m_Thread.join();
}

std::vector<std::string> CMessageBoxAnswer::GetTexts()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_Texts;
}

void CMessageBoxAnswer::Watch()
{
    while (!m_Stop) {
        EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(this));
        Sleep(20);
    }
}

BOOL CALLBACK CMessageBoxAnswer::VisitWindow(HWND window, LPARAM self)
{
    CMessageBoxAnswer* answer = reinterpret_cast<CMessageBoxAnswer*>(self);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[32];
    char caption[256];
    if (process != GetCurrentProcessId() || !IsWindowVisible(window)
        || !GetClassNameA(window, className, sizeof(className)) || lstrcmpA(className, "#32770")
        || !GetWindowTextA(window, caption, sizeof(caption)) || answer->m_Caption != caption)
        return TRUE;
    // Only this thread changes the answered list.
    for (HWND done : answer->m_Answered) {
        if (done == window)
            return TRUE;
    }
    // Reading the texts waits for the window's thread, which may itself be
    // waiting in GetTexts: the lock is not held meanwhile.
    std::string text;
    EnumChildWindows(window, CollectStatic, reinterpret_cast<LPARAM>(&text));
    std::lock_guard<std::mutex> hold(answer->m_Lock);
    answer->m_Texts.push_back(text);
    answer->m_Answered.push_back(window);
    const int button = answer->m_Button;
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, button)));
    return TRUE;
}
