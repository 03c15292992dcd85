// A program folder, a stand-in service with alice logged in through the
// session, and a main window whose procedure routes the login and logout
// messages to the steps and records what else is posted to it.
#pragma once

#include "TempProgramFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct PostedMessage {
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
    int OnlineState;  // of the session when it arrived
};

class CStepsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A key of config.ini, then the service map reads it again.
    void SetConfig(const char* section, const char* key, const std::string& value);
    void SetProgramIni(const char* section, const char* key, const char* value);
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

    void CreateMainWindow();
    // Pumps messages (the stand-in steps on a timer) until done or the time
    // is up; returns done().
    bool PumpUntil(const std::function<bool()>& done, DWORD ms);
    // Waits until no request is outstanding.
    bool WaitRequestsDone(DWORD ms = 10000);
    // "<method> <path> <status> <user>" per served request.
    std::vector<std::string> Served() const;
    // The served lines joined by " | ", for failure messages.
    std::string ServedText() const;
    // Messages of that number posted to the main window, in order.
    std::vector<PostedMessage> Posted(UINT message) const;
    std::vector<WPARAM> PostedIds(UINT message) const;

    std::unique_ptr<CTempProgramFolder> m_Folder;
    int m_Port = 0;
    std::string m_ServedLog;
    HWND m_Window = nullptr;
};

// Every message the test window received through its queue or directly.
extern std::vector<PostedMessage> g_Received;
