// The rows of a tree view of another program, read as a user sees them.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

struct CTreeRow {
    HTREEITEM Handle;
    int Depth;  // 0 for the top level
    std::string Text;
    int Image;
};

// Every row, depth first in display order (collapsed children too). 0 when
// the tree cannot be read.
int Drive_ReadTree(HWND tree, std::vector<CTreeRow>* rows);
// Selects the row as the program's own code would; 1 when it answered.
int Drive_SelectTreeRow(HWND tree, HTREEITEM row);
// Moves the mouse onto the row and reads the tree's tooltip text, as the
// user would see it; 0 when the tree or its tooltip cannot be read.
int Drive_ReadTreeTip(HWND tree, HTREEITEM row, std::string* text);
