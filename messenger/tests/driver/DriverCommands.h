// The command line of quill_driver.exe, so that a script or another program
// can drive the messenger's windows:
//
//   quill_driver <command> [window] [options]
//
// Drive_UsageText lists the commands with their options.
#pragma once

#include <string>
#include <vector>

enum { DRIVE_DONE = 0, DRIVE_FAILED = 1, DRIVE_USAGE = 2 };

// Runs one command; what it prints goes to *output (one line each), the
// reason of a failure to *error.
int Drive_RunCommand(const std::vector<std::string>& args, std::string* output, std::string* error);

// Every command with its options and what it does, and the window options.
std::string Drive_UsageText();
