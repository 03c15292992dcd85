// Tells the messenger's main windows that the user touched the machine.
#ifndef IDLEWATCH_ACTIVITY_REPORT_H
#define IDLEWATCH_ACTIVITY_REPORT_H

#include <windows.h>

// `module` is this library: its folder holds the resource.inf that names the
// main window class.
void Idle_ReportActivity(HMODULE module);

#endif
