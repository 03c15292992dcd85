// The in-process server: its module, and the count of live objects and
// locks that decides whether it may be unloaded.
#ifndef XECURE_SERVER_H
#define XECURE_SERVER_H

#include <windows.h>

#include <string>

HMODULE Xecure_GetModule();
// The path of a file in the library's own folder.
std::string Xecure_GetModuleFilePath(const char* fileName);

void Xecure_AddServerRef();
void Xecure_ReleaseServerRef();

#endif
