// V3PRO32E.DLL: the antivirus engine the messenger finds through the
// registry (HKEY_LOCAL_MACHINE "Software\Ahnlab\V3Pro", default value = the
// engine folder) and binds by export name.
//
// The engine knows one signature: the EICAR antivirus test text. A file that
// holds it is reported infected; repairing cuts the text out, and a file that
// is nothing but the test text (and white space) must be deleted instead.
//
// Not reentrant: the record of a check lives until the next check.
#ifndef V3ENGINE_H
#define V3ENGINE_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// What a check found. Callers read only the two codes, at offsets 6 and 8.
typedef struct AhnCheckRecord {
    DWORD Size;        // sizeof(AhnCheckRecord)
    WORD Reserved;     // always 0; keeps the codes at their offsets
    WORD VirusCode;    // for AhnExGetVirusName
    WORD RepairCode;   // for AhnGetExtRepairStatus
} AhnCheckRecord;

// Length of the text AhnExGetEngineDate writes, terminator included.
#define AHN_ENGINE_DATE_SIZE 11

// AhnGetExtRepairStatus results.
#define AHN_REPAIR_POSSIBLE 0
#define AHN_REPAIR_UNKNOWN 1

// AhnExRepairFile results.
#define AHN_REPAIR_DONE 0
#define AHN_REPAIR_OPEN_FAILED 12   // the file cannot be opened or read
#define AHN_REPAIR_WRITE_FAILED 13  // the cleaned file cannot be written
#define AHN_REPAIR_BAD_RECORD 100   // no record, or one naming no known virus
#define AHN_REPAIR_DELETE 800       // nothing but the virus: delete the file

// Writes the signature date "YYYY.MM.DD" (AHN_ENGINE_DATE_SIZE bytes); 1.
int WINAPI AhnExGetEngineDate(char* buffer);

// Null when nothing was found: GetLastError() is then 0 for a clean file and
// the system error for a file that could not be read. Otherwise the record
// of the first signature found.
const AhnCheckRecord* WINAPI AhnExCheckFile(const char* path);

// The name of a virus code; the empty text for an unknown code. Never null.
const char* WINAPI AhnExGetVirusName(WORD virusCode);

WORD WINAPI AhnGetExtRepairStatus(WORD repairCode);

// Removes the virus the record names from the file (replaced atomically).
WORD WINAPI AhnExRepairFile(const char* path, const AhnCheckRecord* record);

typedef int(WINAPI* AhnExGetEngineDateProc)(char*);
typedef const AhnCheckRecord*(WINAPI* AhnExCheckFileProc)(const char*);
typedef const char*(WINAPI* AhnExGetVirusNameProc)(WORD);
typedef WORD(WINAPI* AhnGetExtRepairStatusProc)(WORD);
typedef WORD(WINAPI* AhnExRepairFileProc)(const char*, const AhnCheckRecord*);

#ifdef __cplusplus
}
#endif

#endif
