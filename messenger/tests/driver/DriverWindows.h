// The hands and eyes of a user on the windows of other programs: find a
// window, wait for it, read texts, press buttons, send commands and take a
// picture of it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Which windows a command means: top-level ones, or the children of Parent.
// Empty fields match anything.
struct CWindowQuery {
    std::string ClassName;  // exact, case ignored
    std::string Title;      // exact
    DWORD ProcessId = 0;
    bool VisibleOnly = false;
    HWND Handle = nullptr;  // a known window; the other fields then test it
    HWND Parent = nullptr;  // look among this window's children
};

// Called between two looks while waiting, so that the caller can keep its
// own work going (a server stepped on the same thread, a message loop).
typedef std::function<void()> DRIVE_IDLEPROC;

// Every matching window, in Z order.
std::vector<HWND> Drive_ListWindows(const CWindowQuery& query);
HWND Drive_FindWindow(const CWindowQuery& query);
// The first match within the time, else null.
HWND Drive_WaitWindow(const CWindowQuery& query, DWORD timeoutMs, const DRIVE_IDLEPROC& idle = nullptr);
// 1 once no window matches, 0 when one still does at the end of the time.
int Drive_WaitGone(const CWindowQuery& query, DWORD timeoutMs, const DRIVE_IDLEPROC& idle = nullptr);
// 1 once the test holds, 0 when it still does not at the end of the time;
// the test is asked at least once and once more at the end.
int Drive_WaitUntil(const std::function<bool()>& test, DWORD timeoutMs, const DRIVE_IDLEPROC& idle = nullptr);

// Class name and process of any window.
std::string Drive_GetClassName(HWND window);
DWORD Drive_GetProcessId(HWND window);

// A control id names the child of that id that the user sees (shown and
// inside the window's client area) when several children have it: a
// skinned dialog hides its template's button, or moves it out of sight, and
// draws one of its own. Else the first child of that id.
//
// The text of a window or of its child control (controlId < 0: the window
// itself), asked of the window's own thread so that edits of other programs
// answer too. 0 when the window or control does not exist or does not
// answer within a few seconds.
int Drive_GetText(HWND window, int controlId, std::string* text);
// Texts between the ANSI code page (949) and Unicode.
std::wstring Drive_Widen(const std::string& text);
std::string Drive_Narrow(const std::wstring& wide);

// Presses a button as a click would (a button of its own kind gets the
// mouse in its middle): refused (0) when the control is missing, hidden or
// disabled. The press is queued to the window's thread,
// so a button that opens a modal window does not hold the caller.
int Drive_Click(HWND window, int controlId);
// Types the text into a control as keys would, over what it held: refused
// (0) when the control is missing, hidden or disabled. Queued like a click,
// but a text beyond ASCII is set whole and at once.
int Drive_Type(HWND window, int controlId, const std::string& text);
// Types a line into an input box (an edit, or the edit of a combo box) and
// presses Enter, as a user sends a line to a chat room: 0 when the box is
// missing, hidden or disabled.
int Drive_Say(HWND window, int controlId, const std::string& line);

// Chooses an item of an open popup menu (a window of class "#32768") as
// the arrow keys and Enter do: position counts the items the keys step
// on, separators left out, from 0. 0 when it is no menu window.
int Drive_ChooseMenuItem(HWND menuWindow, int position);

// Queues a message (1 when queued).
int Drive_Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Sends a message and waits at most timeoutMs for the answer; 0 on time-out
// or when the window is gone, else 1 with the result.
int Drive_Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs, LRESULT* result);
// WM_COPYDATA with the text (and its terminating zero) as data.
int Drive_SendCopyData(HWND window, ULONG_PTR dataId, const std::string& text, DWORD timeoutMs, LRESULT* result);

// A message whose lParam is a record that another module of the window's
// own program would pass: make builds the record's bytes (at most size)
// for the address they get there, so that pointers inside it can point
// into it. Sent as Drive_Send does; the record is freed afterwards.
int Drive_SendRecord(HWND window, UINT message, WPARAM wParam, size_t size,
                     const std::function<std::string(ULONG_PTR address)>& make, DWORD timeoutMs, LRESULT* result);

// The window's rectangle as it shows on the screen, as a PNG file. 1 when
// written.
int Drive_SaveShot(HWND window, const char* path);
