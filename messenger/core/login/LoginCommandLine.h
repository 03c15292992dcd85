// What the login takes from the program's command line: the initial id
// ("/QPN:<id>" or a quill:// link), a link's password and the start flag.
// Pure computation.
#pragma once

#include <cstddef>

// The id the command line names, copied into `size` bytes. 1 when it names
// one that fits, else 0 with an empty output.
int Login_ParseInitialId(const char* commandLine, char* id, size_t size);
// The "password=" value of a quill:// link, as for the id.
int Login_ParseLinkPassword(const char* commandLine, char* password, size_t size);
// 1 for a quill:// link (case-blind, after leading blanks and a quote).
int Login_IsQuillLink(const char* commandLine);
// 1 when the command line is empty or is the option alone, case-blind,
// blanks around it ignored.
int Login_IsEmptyOr(const char* commandLine, const char* option);
