// The columns of the address book: the keys its file writes, the titles and
// default widths of the window's list, and where each key is shown, with
// the user's choices kept in addressbook.ini.
#pragma once

#include <cstddef>

struct AddrBookColumn {
    char Key[30];
    char Title[22];
    int Enabled;      // by default
    int Width;        // by default, in pixels
    int Control;      // the entry dialog's field, 0 for none
    int ListColumn;   // -1 while not shown
};

enum {
    kAddrBookColumnCount = 15,
    kAddrBookStatusRow = 0,
    kAddrBookDisplayNameRow = 1,
    kAddrBookRealNameRow = 4,
    kAddrBookUrlRow = 5
};

// The entry's own display name: the key of row 1, which the file writes
// like every other key.
#define ADDRBOOK_DISPLAY_NAME "ABDisplayName"

// The program-wide table, changed at run time.
AddrBookColumn* AddrBook_GetColumns(void);
// The row of a key, -1 when none.
int AddrBook_FindColumn(const char* key);
// Titles of rows 3 to 14 from the language resources; in the VREL edition
// the nickname column starts disabled.
void AddrBook_LoadColumnTitles(void);

// addressbook.ini values of a row's section, with the table's defaults.
int AddrBook_IsColumnEnabled(int row, const char* iniPath);
int AddrBook_GetColumnWidth(int row, const char* iniPath);
// Writes "%d"; 1 when written.
int AddrBook_WriteIniInt(const char* section, const char* key, int value, const char* path);

// Today of the local time as "%Y-%m-%d" into at least 11 bytes.
char* AddrBook_FormatToday(char* buffer, size_t size);
