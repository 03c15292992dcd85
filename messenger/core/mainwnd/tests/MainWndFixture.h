// A main window made as start-up makes it: class "Quill" registered, the
// built-in main skin loaded, tray icon, tooltips and controls created.
#pragma once

#include <windows.h>

// Runs the thread's pending messages (but keeps a WM_QUIT out of the way).
void Test_PumpMessages(void);

class CMainWindowFixture {
public:
    CMainWindowFixture(int width = 240, int height = 520);
    ~CMainWindowFixture();
    CMainWindowFixture(const CMainWindowFixture&) = delete;
    CMainWindowFixture& operator=(const CMainWindowFixture&) = delete;

    HWND Window() const { return m_Window; }
    HWND Control(int id) const { return GetDlgItem(m_Window, id); }
    // Destroys the window now (the destructor then does nothing).
    void Destroy();

private:
    HWND m_Window;
};

// The one program folder of the test run.
const char* Test_ProgramFolder(void);
