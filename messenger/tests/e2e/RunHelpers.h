// What the end-to-end tests read off a running messenger: its main window,
// the buddy tree of that window and its rows, and the files it writes.
#pragma once

// Ahead of windows.h, for the tests that use sockets as well.
#include <winsock2.h>

#include "DriverTree.h"
#include "DriverWindows.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

typedef std::function<bool(const std::vector<CTreeRow>&)> ROWSTEST;

// An idle that runs the given one that many times, 5 ms apart, for waits
// whose look is costly to repeat.
DRIVE_IDLEPROC Run_Repeat(const DRIVE_IDLEPROC& idle, int times);

CWindowQuery Run_MainWindowOf(DWORD processId, bool visible);
// The buddy-list pane's tree of a main window; null while there is none.
HWND Run_BuddyTree(HWND main);
// Waits, idling, for the tree of the main window; null when none came.
HWND Run_WaitBuddyTree(HWND main, DWORD timeoutMs, const DRIVE_IDLEPROC& idle);
// The rows one to a line, indented by depth, with their image numbers.
std::string Run_DescribeRows(const std::vector<CTreeRow>& rows);
// The first row whose text begins with the text; null when none does.
const CTreeRow* Run_FindRow(const std::vector<CTreeRow>& rows, const std::string& begin);
// Waits, idling, until the tree's rows pass the test; the rows in *rows.
bool Run_WaitForTree(HWND tree, const ROWSTEST& test, DWORD timeoutMs, const DRIVE_IDLEPROC& idle,
                     std::vector<CTreeRow>* rows);
// Waits, idling, until a row's text begins with the text; the rows in *rows.
bool Run_WaitForRow(HWND tree, const std::string& begin, DWORD timeoutMs, const DRIVE_IDLEPROC& idle,
                    std::vector<CTreeRow>* rows);
// The whole file, "" when it cannot be read.
std::string Run_FileText(const std::string& path);
// Waits, idling, until the file holds the text.
bool Run_WaitForFileText(const std::string& path, const std::string& text, DWORD timeoutMs,
                         const DRIVE_IDLEPROC& idle);
