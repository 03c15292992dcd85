// A stand-in for the sending side of the message windows: peers that are
// online and take or refuse what is sent to them, a record of every send,
// and a script that works a window from inside its own message loop.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MsgCoreLink.h"
#include "TempProgramFolder.h"
#include "rdf.h"

#include <gtest/gtest.h>

struct SentMessage {
    std::string Id;
    std::string Url;
    std::string Type;
    std::string Content;
    std::string Attach;
    std::string Extra;
};

class MsgWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Opens a window, and runs each step on this thread every 30 ms (also
    // inside a modal dialog's loop) until it returns true; then the next
    // one. Returns when every step ran or after 20 s.
    static void RunScript(const std::function<void()>& open, std::vector<std::function<bool()>> steps);
    static bool Pump(const std::function<bool()>& done);

    // The visible dialog of this thread that holds the control.
    static HWND FindDialogWith(int controlId);
    static std::string Text(HWND window);

public:
    // Whether each peer's deliveries go out (lParam 1) or fail (0).
    static std::map<std::string, LPARAM> s_Delivers;
    // Known contacts as the lookup answers them; a peer not named here is
    // online at a fixed address.
    static std::map<std::string, MsgPeerInfo> s_Peers;
    // Peers whose status the lookup asks the server about (WM_COMMAND
    // 50001 follows, which the test sends).
    static std::vector<std::string> s_AskServer;
    static std::vector<SentMessage> s_Sent;
    static RDF_Resource s_Received;
    static RDF_Resource s_SentList;
    static int s_SavedSent;
    // The texts of the program's message boxes, answered on this
    // thread (a watcher thread could deadlock with a window it asks).
    static std::vector<std::string> s_BoxTexts;
    // The button that answers them (IDOK unless a test says otherwise).
    static int s_BoxAnswer;

protected:
    CTempProgramFolder* m_Folder = nullptr;
    UINT_PTR m_BoxTimer = 0;
};

// A received or sent record of the message kind, in a document of its own.
RDF_Resource Test_MessageRecord(const std::string& from, const std::string& to, const std::string& text,
                                const std::string& extra = "");
