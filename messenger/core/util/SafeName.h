// Turns a user id into a name that can only stand for one folder entry or
// one ini section. Pure computation.
#pragma once

#include <cstddef>

enum SafeNameKind {
    SAFENAME_FILE,     // a file or folder name: '*' becomes '#'
    SAFENAME_SECTION,  // an ini section name: '*' is kept
};

// Characters that would change a path (\ / : * ? " < > |, control
// characters, a second dot of "..") or the ini structure ([ ] =) become '_';
// for a file name '*' becomes '#' as it always has, and a name of dots alone
// is spelled with '_'. Ordinary ids come out unchanged. Returns 1, or 0 with
// an empty output when the id is empty or the name does not fit.
int Util_MakeSafeName(char* output, size_t size, const char* id, SafeNameKind kind);
