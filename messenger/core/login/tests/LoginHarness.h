// A program folder laid out like an installation and talking to a stand-in
// on a free port, and a driver for the modal login windows: steps run from
// a timer inside the window's own message loop.
#pragma once

#include "StandinFixture.h"
#include "TempProgramFolder.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One step of a script; true when it is done and the next may run.
typedef std::function<bool(HWND dialog)> DialogStep;

struct CScriptRun {
    INT_PTR Result = -1;
    // Steps finished; less than the script's length when it timed out.
    size_t StepsDone = 0;
    bool TimedOut = false;
};

// Shows the window with `show` and drives the first login-style window
// (one with an id field) of this thread through the steps. After the last
// step, or at the time-out, waits for the window to end by itself; a window
// still open at the time-out is cancelled.
CScriptRun Test_RunScript(const std::function<INT_PTR()>& show, const std::vector<DialogStep>& steps,
                          DWORD timeoutMs = 15000);

// Steps.
DialogStep Test_SetText(int id, const std::string& text);
DialogStep Test_Press(int id);
// Waits until every control with the id is enabled.
DialogStep Test_WaitEnabled(int id);
DialogStep Test_WaitUntil(const std::function<bool()>& condition);

std::string Test_GetText(HWND dialog, int id);
// The first visible top-level window of this thread with the control.
HWND Test_FindWindowWith(int controlId);
// A paused stand-in accepts connections but answers nothing.
void Test_PauseStandin(bool paused);
// True when every child with the id is enabled (the skin doubles buttons).
bool Test_AllEnabled(HWND dialog, int id);

// Log lines of the request layer since the last fixture start.
const std::string& Test_NetLog();

class CLoginFixture : public CStandinFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The paths the stand-in served, in order.
    std::vector<std::string> ServedPaths() const;
    std::string ProgramIni() const;

    std::unique_ptr<CTempProgramFolder> m_Folder;
};
