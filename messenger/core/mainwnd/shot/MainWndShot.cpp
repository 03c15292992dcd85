// Shows the main window with the default skin, as start-up makes it, and
// saves a PNG of it beside the program (or in the folder given), to check
// the look by eye.
#include "MainWindowForShot.h"

#include "WindowShot.h"

#include <string>

namespace {

const char kDesktop[] = "mainwnd_shot";

} // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    HWND window = MainShot_OpenMainWindow(40, 40);
    if (!window)
        return 1;
    Shot_Pump(500);
    const bool saved = Shot_SaveWindow(window, folder + "\\mainwnd.png");
    MainShot_CloseMainWindow(window);
    return saved ? 0 : 1;
}
