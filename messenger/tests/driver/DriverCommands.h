// The command line of quill_driver.exe, so that a script or another program
// can drive the messenger's windows:
//
//   quill_driver <command> [window] [options]
//
// window: -hwnd H | -class NAME | -title TEXT | -pid N | -visible
//         (the first top-level window that matches all of them)
// commands:
//   list                       matching windows: handle pid visible class "title"
//   find                       the handle of the first match
//   wait [-timeout MS]         the handle, once a match exists (default 30000)
//   gone [-timeout MS]         returns once no window matches
//   text [-control ID]         the text of the window or of its control
//   click -control ID          presses a button of the window
//   command -id N [-lparam N] [-send]
//                              WM_COMMAND, queued (or sent and answered)
//   post -msg N [-wparam N] [-lparam N]
//   send -msg N [-wparam N] [-lparam N]   prints the result
//   copydata -text T [-data N] WM_COPYDATA with the text (dwData 0 default)
//   shot -file PATH.png        a picture of the window as the screen shows it
//
// Numbers are decimal or 0x hexadecimal. Exit code 0 done, 1 no such window
// or the window did not take it, 2 a wrong command line.
#pragma once

#include <string>
#include <vector>

enum { DRIVE_DONE = 0, DRIVE_FAILED = 1, DRIVE_USAGE = 2 };

// Runs one command; what it prints goes to *output (one line each), the
// reason of a failure to *error.
int Drive_RunCommand(const std::vector<std::string>& args, std::string* output, std::string* error);
