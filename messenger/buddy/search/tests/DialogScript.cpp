#include "DialogScript.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// The scripts alive on this thread, newest last.
thread_local std::vector<CDialogScript*> t_Scripts;

const UINT_PTR kSubclassId = 0x5C41;

UINT RunMessage()
{
    static const UINT message = RegisterWindowMessageA("Quill.DialogScript.Run");
    return message;
}

bool IsDialog(HWND window)
{
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    return lstrcmpA(className, "#32770") == 0;
}

}  // namespace

CDialogScript::CDialogScript(int control, std::function<void(HWND)> script)
    : m_Control(control), m_Script(std::move(script))
{
    m_Hook = SetWindowsHookExA(WH_CBT, HookProc, nullptr, GetCurrentThreadId());
    t_Scripts.push_back(this);
}

CDialogScript::~CDialogScript()
{
    t_Scripts.erase(std::remove(t_Scripts.begin(), t_Scripts.end(), this), t_Scripts.end());
    if (m_Hook)
        UnhookWindowsHookEx(m_Hook);
}

LRESULT CALLBACK CDialogScript::HookProc(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && IsDialog(window)) {
        for (CDialogScript* script : t_Scripts) {
            if (!GetDlgItem(window, script->m_Control) ||
                std::find(script->m_Seen.begin(), script->m_Seen.end(), window) != script->m_Seen.end())
                continue;
            script->m_Seen.push_back(window);
            SetWindowSubclass(window, RunProc, kSubclassId, reinterpret_cast<DWORD_PTR>(script));
            PostMessageA(window, RunMessage(), 0, 0);
            break;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CDialogScript::RunProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self)
{
    if (message == RunMessage() || message == WM_NCDESTROY)
        RemoveWindowSubclass(window, RunProc, kSubclassId);
    if (message != RunMessage())
        return DefSubclassProc(window, message, wParam, lParam);
    CDialogScript* script = reinterpret_cast<CDialogScript*>(self);
    if (std::find(t_Scripts.begin(), t_Scripts.end(), script) != t_Scripts.end()) {
        ++script->m_Runs;
        script->m_Script(window);
    }
    return 0;
}
