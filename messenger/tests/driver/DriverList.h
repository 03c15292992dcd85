// The rows of a report list view of another program, read as a user sees
// them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Each row's cell texts, columns 0 to columns-1, in display order. 0 when
// the list cannot be read.
int Drive_ReadList(HWND list, int columns, std::vector<std::vector<std::string>>* rows);
