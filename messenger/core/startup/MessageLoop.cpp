#include "MessageLoop.h"

#include "BindQpAuto.h"
#include "MainState.h"
#include "StartUp.h"

int Main_RunMessageLoop(HACCEL accelerators)
{
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // The browser controls see every message; it goes on whatever they do.
        Bind_TranslateBrowserAccelerator(&message);
        if (Main_IsEditableFocus(GetFocus())
            || !TranslateAcceleratorA(Main_GetWindow(), accelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
