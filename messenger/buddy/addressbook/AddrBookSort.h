// The order of the address book's rows: by status rank, by address, or by
// text, empty values last in both directions.
#pragma once

#include <windows.h>

#include "rdf.h"

// The sort parameter: direction in the high word (1 ascending), table row
// in the low word.
inline LPARAM AddrBook_SortParam(int row, int ascending)
{
    return static_cast<LPARAM>(MAKELONG(row, ascending ? 1 : 0));
}

// Rank of a contact status code in the status order, -1 outside 0 to 8.
int AddrBook_StatusRank(int status);
// Mail and web addresses: by what follows the first '.', then what follows
// '@', then as a whole, case-blind.
int AddrBook_CompareAddresses(const char* a, const char* b);
// The list-view comparison of two entries (the rows' item data).
int CALLBACK AddrBook_CompareRows(LPARAM a, LPARAM b, LPARAM param);
