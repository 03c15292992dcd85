// A stand-in main window for the presence tests: it hands WM_PRESENCECOMMAND
// and WM_TIMER to the module, as the real one does, and records what was
// posted to it.
#pragma once

#include "StandinFixture.h"
#include "TempProgramFolder.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct CPostedMessage {
    UINT Message;  // WM_COMMAND or WM_PRESENCECOMMAND
    WPARAM Id;
    LPARAM LParam;
};

class CTestMainWindow {
public:
    // Becomes the main window (Main_SetWindow).
    CTestMainWindow();
    ~CTestMainWindow();
    CTestMainWindow(const CTestMainWindow&) = delete;
    CTestMainWindow& operator=(const CTestMainWindow&) = delete;

    HWND Handle() const { return m_Window; }
    bool Destroyed() const { return m_Destroyed; }
    // Posted commands and steps, in order of arrival.
    std::vector<CPostedMessage> Posted;
    // How many of the posts carried this id.
    int Count(UINT message, WPARAM id) const;
    // The messages the message button (control 40055) got.
    std::vector<CPostedMessage> ButtonMessages;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_Window = nullptr;
    bool m_Destroyed = false;
};

// Dispatches messages (and steps the stand-in when it runs) until the
// condition holds or the time is up; true when it held.
bool Test_PumpUntil(const std::function<bool()>& done, DWORD ms);
void Test_PumpFor(DWORD ms);

// Installs the service map for config.ini in a temporary program folder.
class CConfiguredTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void UseConfig(const std::string& text);

    std::unique_ptr<CTempProgramFolder> m_Folder;
};

// The same with a recording main window.
class CMainWindowTest : public CConfiguredTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<CTestMainWindow> m_Main;
};

// A logged-in user at a stand-in on a free port, whose config.ini the
// program folder holds, and a main window.
class CStandinPresenceTest : public CStandinFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Later requests carry this user's session; returns its Cookie line.
    std::string LogInAs(const std::string& id, const std::string& password);
    // The served-request lines since the start.
    std::vector<std::string> Served();
    // Served lines that begin with the text, e.g. "GET /Status ".
    int CountServed(const std::string& prefix);

    std::unique_ptr<CTempProgramFolder> m_Folder;
    std::unique_ptr<CTestMainWindow> m_Main;
};

// Sets the request layer's session cookie items.
void Test_SetSessionCookie(const std::string& items);
// A fresh resource id: each test works on resources of its own.
std::string Test_UniqueId(const char* stem);
