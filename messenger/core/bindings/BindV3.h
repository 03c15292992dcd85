// The AhnLab V3 engine, found through the registry and bound by export
// name at run time. Without it received files are kept unchecked.
#pragma once

#include <windows.h>

#include <cstddef>

const size_t kVirusNameSize = 64;
const size_t kRemovedVirusesSize = 512;

// What the file download window keeps of a check. The engine keeps only
// its latest finding, so each download holds a copy of its own for the
// repair.
struct V3ScanNames {
    char VirusName[kVirusNameSize];
    char Removed[kRemovedVirusesSize];  // ", " between names
    int Found;                          // the codes below are a finding
    WORD VirusCode;
    WORD RepairCode;
};

enum V3CheckOutcome {
    V3CHECK_NO_ENGINE,  // nothing loaded, or an export is missing
    V3CHECK_CLEAN,
    V3CHECK_INFECTED
};

// The engine folder (HKLM "Software\Ahnlab\V3Pro", default value), valid
// until the next call; null when unset or empty.
const char* Bind_GetV3Path(void);
// Start-up: loads V3PRO32E.DLL from the engine folder; 1 when loaded.
int Bind_LoadV3Engine(void);

// 1 when the engine and all its check and repair exports are there.
int Bind_IsV3EngineReady(void);
// One engine check. Infected: the virus name goes into the names.
V3CheckOutcome Bind_CheckV3File(const char* path, V3ScanNames* names);
// Repairs the virus a check found (its names) when the engine says it can:
// 1 with the engine's repair result (0 repaired, see V3Engine.h), or 0 when
// it cannot repair it and the file is left as it is.
int Bind_RepairV3File(const char* path, const V3ScanNames* finding, int* result);

// A check from a thread of its own (a download's), so that a large file is
// not read on the UI thread; the engine takes one check at a time. An
// infected result leaves the engine's record, which a repair goes by, in
// doubt: such a file is checked again on the UI thread, where the user is
// asked about a repair.
V3CheckOutcome Bind_CheckV3FileAside(const char* path);

// Checks a file the download window received, asking the user whether to
// repair it. 1 keep the file, 0 it was deleted or must not be used.
int Bind_ScanReceivedFile(HWND dialog, const char* path, V3ScanNames* names);
// Shows in the window what a check aside found: the file is clean.
void Bind_ShowReceivedFileClean(HWND dialog);
// Tells the user what an engine result means; 1 for a clean result.
int Bind_ReportV3Result(int result, const char* path);
