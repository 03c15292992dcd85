// Reads the macro table from chatset.ini [ChatMacroSet] of the program
// folder, afresh on every call: the Macro preferences page may have
// changed it. A missing file is an empty table.
#pragma once

#include "MacroTable.h"

#include <string>
#include <vector>

// Entries up to the first empty or missing "Macro_%d".
std::vector<MacroEntry> Macro_ReadTable();
