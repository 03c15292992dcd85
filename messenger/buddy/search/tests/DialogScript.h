// Works the modal dialogs that the code under test runs on this thread, as
// a user would: a hook sees each dialog that holds the control become
// active and the script runs on it from the dialog's own message loop, so
// no other thread touches the windows and nothing waits on a clock.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

class CDialogScript {
public:
    CDialogScript(int control, std::function<void(HWND)> script);
    ~CDialogScript();
    CDialogScript(const CDialogScript&) = delete;
    CDialogScript& operator=(const CDialogScript&) = delete;

    // Dialogs the script ran on so far.
    size_t GetRuns() const { return m_Runs; }

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK RunProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self);

    int m_Control;
    std::function<void(HWND)> m_Script;
    HHOOK m_Hook = nullptr;
    std::vector<HWND> m_Seen;
    size_t m_Runs = 0;
};
