// Whole-file reading, process start, and the one way every store or
// settings file is written: into a temporary file beside it, then moved over
// the old one in one step, so a failed write leaves the old file as it was.
#pragma once

#include <cstddef>

// Writes the new content into the temporary file `path`; 1 on success.
typedef int (*FILEWRITEPROC)(const char* path, void* context);

// Replaces the file with what `write` produces. With startFromOld the
// temporary file starts as a copy of the old file (for editors such as the
// profile functions); an old file that cannot be copied is left alone and
// 0 returned. 1 when the new file is in place, 0 when anything failed (the
// temporary file is then removed and the old file untouched).
int Util_ReplaceFile(const char* path, FILEWRITEPROC write, void* context, int startFromOld);

// Deletes the temporary files "~qt*.tmp" of replaces in the folder, which a
// process ended during a replace leaves behind; returns how many went.
int Util_RemoveReplaceLeftovers(const char* folder);

// Util_ReplaceFile with the given bytes.
int Util_WriteFileAtomic(const char* path, const void* data, size_t length);

// Copies the file over the destination through Util_ReplaceFile: 1 when
// the copy is in place, 0 with the old destination kept otherwise.
int Util_CopyFile(const char* destination, const char* source);

// The whole file in a new heap block (free()) one byte longer than the file
// and ended with a zero byte; its length in *length (0 first). Null when
// the file cannot be opened (no sharing) or is empty.
char* Util_ReadWholeFile(const char* path, size_t* length);

// Starts a detached process (no console, inherited handles) from the
// command line and does not wait; 1 when it was created.
int Util_RunProgram(const char* commandLine);
