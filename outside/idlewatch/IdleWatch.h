// idlewatch.dll: the idle-hook library of the away status.
//
// The messenger installs HookProc, looked up by name, as a keyboard hook
// (WH_KEYBOARD) and as a mouse hook (WH_MOUSE) for all threads. Wherever it
// runs, the hook reports input to the messenger's main windows: the top-level
// windows of the class named by key `Messenger` of section `Application` of
// the resource.inf beside this library (default "Quill") and of the class
// "Quillpost", with WM_COMMAND, wParam IDLEWATCH_ACTIVITY_COMMAND, lParam 0.
// A burst of input is reported once: at most one report per process every
// IDLEWATCH_REPORT_INTERVAL_MS.
#ifndef IDLEWATCH_H
#define IDLEWATCH_H

#include <windows.h>

#define IDLEWATCH_ACTIVITY_COMMAND 40203
#define IDLEWATCH_REPORT_INTERVAL_MS 1000

#ifdef __cplusplus
extern "C" {
#endif

LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);

#ifdef __cplusplus
}
#endif

#endif
