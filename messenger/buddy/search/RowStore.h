// The rows of a result list. The lists are virtual (LVS_OWNERDATA): a
// reply of thousands of users costs no message per cell, and only the rows
// on screen are ever drawn. The texts, image and resource of every row live
// here, in the list's order; the list's parent is answered what it draws.
#pragma once

#include <windows.h>

#include <string>

#include "rdf.h"

// A new last row; its index, or -1 when no store can be made.
int RowStore_Append(HWND list, const std::string& text, int image, RDF_Resource resource);
void RowStore_SetCell(HWND list, int row, int column, const char* text);
void RowStore_SetImage(HWND list, int row, int image);
// "" for a row or column that holds nothing.
std::string RowStore_Text(HWND list, int row, int column);
// -1 for a row that is not there.
int RowStore_Image(HWND list, int row);
RDF_Resource RowStore_Resource(HWND list, int row);
// Every row goes; the list shows none.
void RowStore_Clear(HWND list);
// While one lives the list is not told of each change: it learns the
// count and redraws once, when the batch ends. For filling from a reply.
class CRowBatch {
public:
    explicit CRowBatch(HWND list);
    ~CRowBatch();
    CRowBatch(const CRowBatch&) = delete;
    CRowBatch& operator=(const CRowBatch&) = delete;

private:
    HWND m_List;
};
// Sorts the rows by the text of the column, case-blind and stable; the
// selected and the focused users keep their marks.
void RowStore_Sort(HWND list, int column);
