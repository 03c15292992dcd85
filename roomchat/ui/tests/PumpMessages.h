// Hands every queued message to its window a few rounds over, so that
// what windows post one another while handling them arrives too.
#pragma once

#include <windows.h>

#include <functional>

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

// Runs the thread's messages, timers among them, until done() holds or
// timeoutMs passes; done() then.
inline bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000)
{
    const DWORD start = GetTickCount();
    while (!done() && GetTickCount() - start < timeoutMs) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        PumpMessages();
    }
    return done();
}
