// Checking and cleaning files on disk against the signature set.
#ifndef V3_FILE_SCAN_H
#define V3_FILE_SCAN_H

#include "Signatures.h"

#include <windows.h>

// The first signature found in the file, or null: `*error` is then 0 for a
// clean file, else the system error that kept the file from being read.
const V3Signature* V3_ScanFile(const char* path, DWORD* error);

// Cuts every occurrence of the signature out of the file; an
// AhnExRepairFile result.
WORD V3_CleanFile(const char* path, const V3Signature& signature);

#endif
