// Hands every queued message to its window a few rounds over, so that
// what windows post one another while handling them arrives too.
#pragma once

#include <windows.h>

inline void PumpMessages()
{
    MSG message;
    for (int i = 0; i < 20; ++i) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}
