// Two users as they meet: alice and bob, each in a messenger of an
// installation of its own, against one stand-in that the test program
// serves. Both start once for every test of a program, and its tests run in
// order.
#pragma once

#include "ConfigTemplate.h"
#include "MainMessages.h"
#include "MainWndIds.h"
#include "MessengerInstance.h"
#include "ProgramFolder.h"
#include "RunHelpers.h"
#include "StandinFixture.h"
#include "StandinFiles.h"
#include "StandinServer.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>


const DWORD kLoginTimeoutMs = 60000;
// A change reaches the other side by a notice at once, or at the next
// status refresh (two seconds here).
const DWORD kSeenTimeoutMs = 20000;
const DWORD kLogoutTimeoutMs = 12000;
const int kOwnStateButton = 40111;
const int kConversationHistory = 6082;
const int kLoginId = 1001;
const int kLoginPassword = 1002;
const int kMessageInput = 1073;
const int kRecipients = 1026;
const int kOpenSendDialog = 40007;
const int kEditStatusText = 40489;
const int kStatusTextEdit = 6134;
// The buddy tree's pictures of a buddy's presence.
const int kImageOnline = 2;
const int kImageOffline = 3;
const int kImageBusy = 13;
const int kImageAbsent = 15;
// A chat room window of RoomChat, its display and its input line.
const char kRoomClass[] = "RCChatWindowClass";
const int kRoomDisplay = 52038;
const int kRoomInput = 52039;

struct CUserRun {
    std::string Id;
    std::string Password;
    std::string NickName;  // as the other's tree shows the user
    std::string Folder;
    std::unique_ptr<CMessengerInstance> Messenger;
    HWND Main = nullptr;
    int PeerPort = 0;  // of the messenger's own web server, fixed for its restarts
};

class TwoUsersRunTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        s_Error.clear();
        s_Alice.reset(new CUserRun{"alice", "alice-pw", "Alice", "", nullptr, nullptr});
        s_Bob.reset(new CUserRun{"bob", "bob-pw", "Bob", "", nullptr, nullptr});
        if (!StandinTest_Start(&s_Port, &s_ServedLog, &s_Error))
            return;
        // As a portal's server notices a client that died without logging
        // out: its address no longer takes connections.
        Standin_SetPeerProbe(1);
        if (s_BobNetwork != 0 && !Standin_SetPrivateNetwork("bob", s_BobNetwork)) {
            s_Error = "the stand-in cannot put bob behind a private network";
            return;
        }
        for (CUserRun* user : {s_Alice.get(), s_Bob.get()})
            if (!MakeFolder(user))
                return;
        // alice logs in by herself; bob starts as a second instance, whose
        // login waits for its button.
        if (!StartAlice() || !StartBob())
            return;
    }

    static void TearDownTestSuite()
    {
        for (CUserRun* user : {s_Alice.get(), s_Bob.get()}) {
            user->Messenger.reset();
            Test_RemoveTree(user->Folder);
        }
        Standin_Stop();
        DeleteFileA(s_ServedLog.c_str());
    }

    void SetUp() override { ASSERT_TRUE(s_Error.empty()) << s_Error << "\nserved:\n" << ServedText(); }

    void TearDown() override
    {
        if (!HasFailure())
            return;
        for (CUserRun* user : {s_Alice.get(), s_Bob.get()}) {
            if (user->Messenger)
                printf("%s's windows:\n%s", user->Id.c_str(), user->Messenger->DescribeWindows().c_str());
            printf("%s's log (end):\n%s\n", user->Id.c_str(), LogEnd(user).c_str());
        }
    }

    // The end of the messenger's own log, "(no log)" when there is none.
    static std::string LogEnd(CUserRun* user)
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((user->Folder + "\\temp\\log*.tmp").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return "(no log)";
        FindClose(search);
        const std::string text = Run_FileText(user->Folder + "\\temp\\" + found.cFileName);
        const size_t kTail = 3000;
        return text.size() > kTail ? text.substr(text.size() - kTail) : text;
    }

    static DRIVE_IDLEPROC Serve()
    {
        return []() { Standin_Step(); };
    }

    static bool MakeFolder(CUserRun* user)
    {
        user->Folder = Test_TempFolder("quill_two_" + std::to_string(GetCurrentProcessId()) + "_" + user->Id);
        Test_RemoveTree(user->Folder);
        CProgramFolderSetup setup;
        setup.BinFolder = Standin_ProgramFolder();
        setup.BinFolder.pop_back();
        setup.Folder = user->Folder;
        setup.ServiceBase = "http://127.0.0.1:" + std::to_string(s_Port);
        user->PeerPort = PF_FindFreePort();
        setup.PeerPort = user->PeerPort;
        CHttpReply config;
        if (!HttpTest_Send(s_Port, "GET", "/config.ini", {}, "", &config) || config.Status != 200) {
            s_Error = "no config.ini from the stand-in";
            return false;
        }
        // Presence is refreshed every two seconds instead of five minutes.
        setup.ConfigText = config.Body;
        const size_t at = setup.ConfigText.find("StatusRefreshTime=");
        if (at == std::string::npos) {
            s_Error = "config.ini names no StatusRefreshTime";
            return false;
        }
        setup.ConfigText.replace(at, setup.ConfigText.find_first_of("\r\n", at) - at, "StatusRefreshTime=2");
        setup.UserId = user->Id;
        setup.Password = user->Password;
        // The stored version is the service's: the login keeps this copy
        // instead of fetching the service's own again.
        setup.Settings = {{"Default", "IdleTimeToGetServerMessage", "500"},
                          {"Config", "Version", ConfigIni_VersionOf(config.Body)}};
        if (!s_SkinSource.empty())
            setup.Settings.push_back({"Default", "SkinDir", "skin"});
        return PF_MakeProgramFolder(setup, &s_Error) == 1 && InstallSkin(user);
    }

    // The skin's files go to the installation's "skin" folder, which its
    // program ini names.
    static bool InstallSkin(CUserRun* user)
    {
        if (s_SkinSource.empty())
            return true;
        const std::string folder = user->Folder + "\\skin";
        CreateDirectoryA(folder.c_str(), nullptr);
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((s_SkinSource + "\\*").c_str(), &found);
        bool copied = search != INVALID_HANDLE_VALUE;
        for (bool more = copied; more; more = FindNextFileA(search, &found) != 0)
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                copied = copied
                    && CopyFileA((s_SkinSource + "\\" + found.cFileName).c_str(),
                                 (folder + "\\" + found.cFileName).c_str(), FALSE);
        if (search != INVALID_HANDLE_VALUE)
            FindClose(search);
        if (!copied)
            s_Error = "the skin of " + s_SkinSource + " could not be installed for " + user->Id;
        return copied;
    }

    static HWND WaitMain(CUserRun* user)
    {
        user->Main = Drive_WaitWindow(Run_MainWindowOf(user->Messenger->ProcessId(), true), kLoginTimeoutMs, Serve());
        if (!user->Main)
            s_Error = user->Id + " has no main window after the login; its windows:\n"
                + user->Messenger->DescribeWindows();
        return user->Main;
    }

    static bool StartAlice()
    {
        s_Alice->Messenger.reset(new CMessengerInstance);
        if (!s_Alice->Messenger->Start(s_Alice->Folder, "")) {
            s_Error = "alice's messenger did not start";
            return false;
        }
        return WaitMain(s_Alice.get()) != nullptr;
    }

    // A start with "/QPN:" beside a running messenger is a second instance
    // that fills in the id and waits for the user: it never logs in by
    // itself. The user types the password and presses the button.
    static bool StartSecond(CUserRun* user)
    {
        user->Messenger.reset(new CMessengerInstance);
        if (!user->Messenger->Start(user->Folder, "/QPN:" + user->Id)) {
            s_Error = user->Id + "'s messenger did not start";
            return false;
        }
        CWindowQuery login;
        login.ClassName = "#32770";
        login.ProcessId = user->Messenger->ProcessId();
        login.VisibleOnly = true;
        HWND dialog = Drive_WaitWindow(login, kLoginTimeoutMs, Serve());
        std::string id;
        if (!dialog || !Drive_GetText(dialog, kLoginId, &id) || id != user->Id) {
            s_Error = "no login dialog with " + user->Id + "'s id (\"" + id + "\"); windows:\n"
                + user->Messenger->DescribeWindows();
            return false;
        }
        if (!Drive_Type(dialog, kLoginPassword, user->Password) || !Drive_Click(dialog, IDOK)) {
            s_Error = user->Id + "'s login dialog took no password or click";
            return false;
        }
        return WaitMain(user) != nullptr;
    }

    static bool StartBob() { return StartSecond(s_Bob.get()); }

    static std::string ServedText() { return Run_FileText(s_ServedLog); }
    // Waits until a served line after the first `from` lines begins with
    // the text.
    static bool WaitForServed(const std::string& begin, size_t from, DWORD timeoutMs)
    {
        auto served = [&] {
            std::istringstream in(ServedText());
            size_t index = 0;
            for (std::string line; std::getline(in, line); ++index)
                if (index >= from && line.compare(0, begin.size(), begin) == 0)
                    return true;
            return false;
        };
        return Drive_WaitUntil(served, timeoutMs, Run_Repeat(Serve(), 20)) != 0;
    }
    static size_t ServedCount()
    {
        const std::string text = ServedText();
        return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    // The image of the other user's row in the watcher's tree once the test
    // passes, else the one it showed when the time was up (-1: no row).
    static int WaitForRowImage(CUserRun* watcher, CUserRun* other, const std::function<bool(int)>& test,
                               std::string* rowsText)
    {
        HWND tree = Run_WaitBuddyTree(watcher->Main, kSeenTimeoutMs, Serve());
        std::vector<CTreeRow> rows;
        const std::string name = other->NickName;
        int image = -1;
        if (tree)
            Run_WaitForTree(
                   tree,
                   [&](const std::vector<CTreeRow>& r) {
                       const CTreeRow* row = Run_FindRow(r, name);
                       image = row ? row->Image : -1;
                       return row && test(row->Image);
                   },
                   kSeenTimeoutMs, Serve(), &rows);
        *rowsText = Run_DescribeRows(rows);
        return image;
    }

    // A text as the messenger's own resources have it.
    static std::string ResText(CUserRun* user, UINT id)
    {
        HMODULE resources
            = LoadLibraryExA((user->Folder + "\\LangRes.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        char text[128] = "";
        if (resources) {
            LoadStringA(resources, id, text, sizeof text);
            FreeLibrary(resources);
        }
        return text;
    }

    // Waits until the watcher shows the other with the picture; the
    // picture it shows when the time is up.
    static int WaitForImage(CUserRun* watcher, CUserRun* other, int expected, std::string* rowsText)
    {
        return WaitForRowImage(watcher, other, [expected](int i) { return i == expected; }, rowsText);
    }

    static std::string OwnStateText(CUserRun* user)
    {
        std::string text;
        Drive_GetText(user->Main, kOwnStateButton, &text);
        return text;
    }

    // A shown dialog of the user's messenger that has a control of that id
    // (the last one found); null when none comes in time.
    static HWND WaitDialogWith(CUserRun* user, int control, DWORD timeoutMs)
    {
        CWindowQuery query;
        query.ClassName = "#32770";
        query.ProcessId = user->Messenger->ProcessId();
        query.VisibleOnly = true;
        HWND dialog = nullptr;
        Drive_WaitUntil(
            [&] {
                for (HWND window : Drive_ListWindows(query))
                    if (GetDlgItem(window, control))
                        dialog = window;
                return dialog != nullptr;
            },
            timeoutMs, Serve());
        return dialog;
    }

    // Sets the user's status text through the main window's command and
    // its dialog.
    static void SetStatusText(CUserRun* user, const std::string& text)
    {
        ASSERT_TRUE(Drive_Post(user->Main, WM_COMMAND, kEditStatusText, 0));
        HWND dialog = WaitDialogWith(user, kStatusTextEdit, 15000);
        ASSERT_NE(nullptr, dialog) << "no status-text dialog";
        ASSERT_EQ(1, Drive_Type(dialog, kStatusTextEdit, text));
        ASSERT_EQ(1, Drive_Click(dialog, IDOK));
        CWindowQuery gone;
        gone.Handle = dialog;
        ASSERT_EQ(1, Drive_WaitGone(gone, 10000, Serve())) << "the status-text dialog stays open";
    }

    // Waits until the watcher's tooltip of the other's row passes the test;
    // the last tip read.
    static std::string WaitForTip(CUserRun* watcher, CUserRun* other, const std::function<bool(const std::string&)>& test)
    {
        HWND tree = Run_WaitBuddyTree(watcher->Main, kSeenTimeoutMs, Serve());
        std::string tip = "(no tree)";
        std::vector<CTreeRow> rows;
        if (tree)
            Run_WaitForTree(
                tree,
                [&](const std::vector<CTreeRow>& r) {
                    const CTreeRow* row = Run_FindRow(r, other->NickName);
                    tip = "(no row)";
                    if (!row || r.front().Handle == row->Handle)
                        return false;
                    // The tip follows a row the mouse comes onto: off the
                    // row and back, as the user does to see it again. Only
                    // the selected buddy has one.
                    std::string away;
                    Drive_ReadTreeTip(tree, r.front().Handle, &away);
                    if (!Drive_SelectTreeRow(tree, row->Handle) || !Drive_ReadTreeTip(tree, row->Handle, &tip))
                        return false;
                    return test(tip);
                },
                kSeenTimeoutMs, Serve(), &rows);
        return tip;
    }

    // Chooses the other user's row in the sender's tree, opens the send
    // dialog for it from the main window, writes the line and sends it; the
    // dialog closes when the send succeeded.
    static void SendLine(CUserRun* from, CUserRun* to, const std::string& line)
    {
        HWND tree = Run_WaitBuddyTree(from->Main, kSeenTimeoutMs, Serve());
        ASSERT_NE(nullptr, tree);
        std::vector<CTreeRow> rows;
        ASSERT_TRUE(Run_WaitForTree(
            tree, [&](const std::vector<CTreeRow>& r) { return Run_FindRow(r, to->NickName) != nullptr; },
            kSeenTimeoutMs, Serve(), &rows))
            << Run_DescribeRows(rows);
        ASSERT_EQ(1, Drive_SelectTreeRow(tree, Run_FindRow(rows, to->NickName)->Handle));
        ASSERT_TRUE(Drive_Post(from->Main, WM_COMMAND, kOpenSendDialog, 0));
        HWND dialog = WaitDialogWith(from, kRecipients, 15000);
        ASSERT_NE(nullptr, dialog) << "no send dialog";
        std::string recipients;
        Drive_GetText(dialog, kRecipients, &recipients);
        std::string lower = recipients;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return static_cast<char>(tolower(c)); });
        EXPECT_NE(std::string::npos, lower.find(to->Id)) << "the dialog is for \"" << recipients << "\"";
        ASSERT_EQ(1, Drive_Type(dialog, kMessageInput, line));
        ASSERT_EQ(1, Drive_Click(dialog, IDOK));
        CWindowQuery gone;
        gone.Handle = dialog;
        ASSERT_EQ(1, Drive_WaitGone(gone, 20000, Serve())) << "the send dialog stays open";
    }

    // The user's conversation window whose title names the text (the other
    // party's id); null when none opens in time.
    static HWND WaitConversationWith(CUserRun* user, const std::string& text)
    {
        CWindowQuery query;
        query.ClassName = "#32770";
        query.ProcessId = user->Messenger->ProcessId();
        query.VisibleOnly = true;
        HWND found = nullptr;
        Drive_WaitUntil(
            [&] {
                for (HWND window : Drive_ListWindows(query)) {
                    std::string title;
                    if (!found && GetDlgItem(window, kConversationHistory) && Drive_GetText(window, -1, &title)
                        && title.find(text) != std::string::npos)
                        found = window;
                }
                return found != nullptr;
            },
            kSeenTimeoutMs, Run_Repeat(Serve(), 20));
        return found;
    }

    // The chat room window that opens in the user's messenger.
    static HWND WaitRoom(CUserRun* user)
    {
        CWindowQuery query;
        query.ClassName = kRoomClass;
        query.ProcessId = user->Messenger->ProcessId();
        query.VisibleOnly = true;
        return Drive_WaitWindow(query, kSeenTimeoutMs, Serve());
    }

    // What a room's display shows once it holds the text (else what it
    // showed when the time was up).
    static std::string WaitRoomShows(HWND room, const std::string& text)
    {
        std::string shown;
        Drive_WaitUntil(
            [&] { return Drive_GetText(room, kRoomDisplay, &shown) && shown.find(text) != std::string::npos; },
            kSeenTimeoutMs, Serve());
        return shown;
    }

    // Closes the room as the user does, answering what it asks (whether to
    // leave, or that the other left) until it is gone.
    static void CloseRoom(CUserRun* user, HWND room)
    {
        Drive_Post(room, WM_CLOSE, 0, 0);
        CWindowQuery query;
        query.ClassName = "#32770";
        query.ProcessId = user->Messenger->ProcessId();
        query.VisibleOnly = true;
        const bool gone = Drive_WaitUntil(
            [&] {
                for (HWND box : Drive_ListWindows(query))
                    if (GetWindow(box, GW_OWNER) == room && !Drive_Click(box, IDYES))
                        Drive_Click(box, IDOK);
                return !IsWindow(room);
            },
            kSeenTimeoutMs, Serve());
        EXPECT_TRUE(gone) << user->Id << "'s room stays open; windows:\n" << user->Messenger->DescribeWindows();
    }

    static std::string StoreOf(CUserRun* user, const char* ending)
    {
        return user->Folder + "\\logs\\" + user->Id + ending;
    }

    static void LogOut(CUserRun* user)
    {
        ASSERT_TRUE(Drive_Post(user->Main, WM_COMMAND, CMD_EXIT, 0));
        // Conversation windows are dialogs too: the question is the one with Yes.
        HWND box = WaitDialogWith(user, IDYES, 10000);
        ASSERT_NE(nullptr, box) << "no exit question";
        ASSERT_EQ(1, Drive_Click(box, IDYES));
        DWORD exitCode = 99;
        ASSERT_EQ(1, user->Messenger->WaitForExit(kLogoutTimeoutMs, Serve(), &exitCode)) << "still running";
        EXPECT_EQ(0u, exitCode);
    }

    static inline std::string s_Error;
    static inline int s_Port;
    static inline std::string s_ServedLog;
    static inline std::unique_ptr<CUserRun> s_Alice;
    static inline std::unique_ptr<CUserRun> s_Bob;
    // The private network bob sits behind; 0: both have public addresses.
    static inline int s_BobNetwork = 0;
    // A skin folder both installations use; empty: the built-in look.
    static inline std::string s_SkinSource;
};
