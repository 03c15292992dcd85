// The main window's services the panes call, which the program's main-window
// module gives; the pane tests need none of them to work.
#include "MainWindow.h"

int Main_AddToolTip(HWND)
{
    return 1;
}
