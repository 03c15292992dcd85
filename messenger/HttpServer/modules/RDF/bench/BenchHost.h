// What a bench process around a peer server sets up alike: the RDF store,
// a message-only window for the server's notices, the links that name the
// process's own user, and a large file to serve.
#pragma once

#include <windows.h>

#include <string>

// Installs the links for the user (the strings must outlive the process's
// use of the server); the window it returns is the server's message window.
HWND BenchHost_Install(const char* id, const char* number);
// A file of whole megabytes of one pattern.
bool BenchHost_MakeFile(const std::string& path, long long bytes);
