// One messenger per user: a new start hands its command line to the
// running instance instead, unless it asks to run beside it.
#pragma once

#include <windows.h>

enum HandOverAction {
    HANDOVER_RAISE,   // bring the running instance to the front, then exit
    HANDOVER_SEND,    // raise it and give it the command line, then exit
    HANDOVER_SECOND   // run as a second instance
};

// What a start with this command line does when an instance runs. The file
// test says whether a text names an existing non-empty file.
HandOverAction Main_ChooseHandOver(const char* commandLine, int (*isNonEmptyFile)(const char* path));

// The main window of a running instance, or NULL.
HWND Main_FindRunningInstance(void);

// The single-instance step of start-up: 1 when the command line went to the
// running instance and this process must end; 0 to go on.
int Main_HandOverToRunningInstance(const char* commandLine);
