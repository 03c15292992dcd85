#include "MessageBoxAnswer.h"

namespace {

// The window's text as it stands, read without a message: GetWindowText
// sends WM_GETTEXT to a window of this process and waits for its thread,
// which may be waiting for this watcher to end (a deadlock).
std::string StoredText(HWND window)
{
    WCHAR wide[1024];
    const int length = InternalGetWindowText(window, wide, sizeof wide / sizeof wide[0]);
    if (length <= 0)
        return std::string();
    char text[2048];
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide, length, text, sizeof text, nullptr, nullptr);
    return std::string(text, bytes > 0 ? bytes : 0);
}

BOOL CALLBACK CollectStatic(HWND child, LPARAM out)
{
    char className[32];
    GetClassNameA(child, className, sizeof(className));
    if (!lstrcmpiA(className, "Static"))
        *reinterpret_cast<std::string*>(out) += StoredText(child);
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
    if (process != GetCurrentProcessId() || !IsWindowVisible(window)
        || !GetClassNameA(window, className, sizeof(className)) || lstrcmpA(className, "#32770")
        || StoredText(window) != answer->m_Caption)
        return TRUE;
    // Only this thread changes the answered list.
    for (HWND done : answer->m_Answered) {
        if (done == window)
            return TRUE;
    }
    std::string text;
    EnumChildWindows(window, CollectStatic, reinterpret_cast<LPARAM>(&text));
    std::lock_guard<std::mutex> hold(answer->m_Lock);
    answer->m_Texts.push_back(text);
    answer->m_Answered.push_back(window);
    const int button = answer->m_Button;
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, button)));
    return TRUE;
}
