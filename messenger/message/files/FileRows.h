// The file list of the file send dialog: one row per file, its name and
// the small icon of its type, the full path kept as the row's data.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

const int kMaxListedFiles = 10;

// Lists the file by its full path unless it is listed already; the row
// index, or -1. No file is made to get the icon.
int FileXfer_AddFileRow(HWND list, HIMAGELIST images, const char* path);
// The row of the path (case-blind), or -1.
int FileXfer_FindFileRow(HWND list, const char* path);
// The row's path, or null; valid while the row stays.
const char* FileXfer_GetFilePath(HWND list, int index);
// Removes the row and releases its path.
void FileXfer_RemoveFileRow(HWND list, int index);
// Releases the paths of every row.
void FileXfer_ReleaseFileRows(HWND list);

// The full form of a path as offers keep it; "" when it has none.
std::string FileXfer_FullPath(const char* path);
