// A message-only window that carries its owner in its user data, for the
// benches' socket and relay notices.
#pragma once

#include <windows.h>

HWND Bench_MakeOwnerWindow(const char* className, WNDPROC proc, void* owner);
