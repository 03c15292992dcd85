// Files the stand-in finds beside itself.
#pragma once

#include <string>

// The folder of the running program, with a trailing '\'.
std::string Standin_ProgramFolder();
// 1 with the whole file; 0 when it cannot be read.
int Standin_ReadFile(const std::string& path, std::string* text);
// The session-key secret: [TokenKit] Secret of tokenkit.ini in the folder,
// the library's default when missing or empty, as tokenkit.dll reads it.
std::string Standin_ReadSecret(const std::string& folder);
