// The messenger as a user runs it: one KeloMsgr.exe in a fresh installation
// against a stand-in service that this test serves on its own thread.
// The chat client's winsock2.h comes before windows.h.
#include "RawChatClient.h"

#include "AuthToken.h"
#include "CipherKey.h"
#include "MessengerInstance.h"
#include "ProgramFolder.h"
#include "RunHelpers.h"
#include "StandinFixture.h"
#include "StandinFiles.h"
#include "StandinServer.h"
#include "TestFolders.h"

#include "DriverList.h"
#include "DriverTree.h"
#include "DriverWindows.h"
#include "AniGifRecords.h"
#include "ChatViewerList.h"
#include "MainMessages.h"

#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>

namespace {

const char kMainClass[] = "Quill";
const char kUser[] = "alice@127.0.0.1";
const DWORD kLoginTimeoutMs = 60000;
// The idle time is a second here (the setting in milliseconds).
const DWORD kAwayTimeoutMs = 30000;
// The logout dialog ends by its own timer after ten seconds at the latest;
// the rest is the process leaving.
const DWORD kLogoutTimeoutMs = 12000;
// The buddy-list tree comes with the main window's first tabs.
const DWORD kTreeTimeoutMs = 15000;
const WPARAM kUserActivity = 40203;
const int kLoginIdEdit = 1001;

double SecondsSince(ULONGLONG start)
{
    return static_cast<double>(GetTickCount64() - start) / 1000.0;
}

class MessengerRunTest : public CStandinFixture {
  protected:
    void SetUp() override
    {
        CStandinFixture::SetUp();
        if (HasFatalFailure())
            return;
        // One folder per test: the idle hook library of an earlier messenger
        // may stay loaded in other processes, so its files cannot be
        // overwritten.
        m_Folder = Test_TempFolder("quill_e2e_" + std::to_string(GetCurrentProcessId()) + "_"
                                   + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        Test_RemoveTree(m_Folder);

        CProgramFolderSetup setup;
        setup.BinFolder = Standin_ProgramFolder();
        setup.BinFolder.pop_back();
        setup.Folder = m_Folder;
        setup.ServiceBase = BaseUrl();
        const CHttpReply config = Send("GET", "/config.ini");
        ASSERT_EQ(200, config.Status);
        setup.ConfigText = config.Body;
        setup.UserId = "alice";
        setup.Password = "alice-pw";
        setup.Settings = {{"OPTION", "IdeleTimeToBeAbsent", "1"}};
        std::string error;
        ASSERT_EQ(1, PF_MakeProgramFolder(setup, &error)) << error;
    }

    void TearDown() override
    {
        if (HasFailure())
            printf("program log (end):\n%s\n", ProgramLogEnd().c_str());
        m_Instances.clear();
        CStandinFixture::TearDown();
        Test_RemoveTree(m_Folder);
    }

    // Keeps the stand-in answering while the test waits.
    static DRIVE_IDLEPROC Serve()
    {
        return []() { Standin_Step(); };
    }

    CMessengerInstance* Start(const std::string& commandLine)
    {
        m_Instances.emplace_back(new CMessengerInstance);
        CMessengerInstance* instance = m_Instances.back().get();
        EXPECT_TRUE(instance->Start(m_Folder, commandLine)) << m_Folder << " " << commandLine;
        return instance;
    }

    static CWindowQuery MainWindowOf(const CMessengerInstance& instance, bool visible)
    {
        return Run_MainWindowOf(instance.ProcessId(), visible);
    }

    // Starts the messenger and waits until its main window shows after the
    // automatic login; null when it does not.
    HWND StartLoggedIn(CMessengerInstance** started)
    {
        const ULONGLONG start = GetTickCount64();
        CMessengerInstance* instance = Start("");
        *started = instance;
        HWND main = Drive_WaitWindow(MainWindowOf(*instance, true), kLoginTimeoutMs, Serve());
        if (main)
            printf("[ figure   ] start to logged-in main window: %.2f s\n", SecondsSince(start));
        else
            ADD_FAILURE() << "no main window after the automatic login; its windows:\n"
                          << instance->DescribeWindows() << "served:\n"
                          << ServedText();
        return main;
    }

    // The messenger's own log; "(no log)" when there is none.
    std::string ProgramLog()
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((m_Folder + "\\temp\\log*.tmp").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return "(no log)";
        FindClose(search);
        std::string text;
        Standin_ReadFile(m_Folder + "\\temp\\" + found.cFileName, &text);
        return text;
    }
    // Its end, for the message of a failure.
    std::string ProgramLogEnd()
    {
        const std::string text = ProgramLog();
        const size_t kTail = 6000;
        return text.size() > kTail ? text.substr(text.size() - kTail) : text;
    }

    std::string ServedText()
    {
        std::string text;
        Standin_ReadFile(m_ServedLog, &text);
        return text;
    }
    std::vector<std::string> ServedLines()
    {
        std::vector<std::string> lines;
        std::istringstream in(ServedText());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Waits until a served line begins with the text; its index, or -1.
    int WaitForServed(const std::string& begin, DWORD timeoutMs, size_t from = 0)
    {
        int found = -1;
        Drive_WaitUntil(
            [&] {
                const std::vector<std::string> lines = ServedLines();
                for (size_t i = from; i < lines.size() && found < 0; ++i)
                    if (lines[i].compare(0, begin.size(), begin) == 0)
                        found = static_cast<int>(i);
                return found >= 0;
            },
            timeoutMs, Run_Repeat(Serve(), 10));
        return found;
    }

    // A user's status as another user sees it on the service.
    std::string StatusSeenBy(const std::string& cookie, const std::string& id)
    {
        const CHttpReply reply = Send("GET", "/Status", {cookie, "idList: " + id});
        return Test_Attribute(reply.Body, "Status");
    }
    bool WaitForStatus(const std::string& cookie, const std::string& id, const std::string& status, DWORD timeoutMs)
    {
        return Drive_WaitUntil([&] { return StatusSeenBy(cookie, id) == status; }, timeoutMs, Run_Repeat(Serve(), 100)) != 0;
    }

    static HWND BuddyTree(HWND main) { return Run_BuddyTree(main); }
    static std::string Describe(const std::vector<CTreeRow>& rows) { return Run_DescribeRows(rows); }
    static const CTreeRow* FindRow(const std::vector<CTreeRow>& rows, const std::string& begin)
    {
        return Run_FindRow(rows, begin);
    }
    bool WaitForTree(HWND tree, const ROWSTEST& test, DWORD timeoutMs, std::vector<CTreeRow>* rows)
    {
        return Run_WaitForTree(tree, test, timeoutMs, Serve(), rows);
    }
    // Answers the next dialog or message box of the messenger.
    HWND WaitDialog(const CMessengerInstance& messenger)
    {
        CWindowQuery dialog;
        dialog.ClassName = "#32770";
        dialog.ProcessId = messenger.ProcessId();
        dialog.VisibleOnly = true;
        return Drive_WaitWindow(dialog, 15000, Serve());
    }

    // A visible dialog of the messenger that is none of those given.
    HWND WaitNewDialog(const CMessengerInstance& messenger, const std::vector<HWND>& known, DWORD timeoutMs = 10000)
    {
        CWindowQuery dialog;
        dialog.ClassName = "#32770";
        dialog.ProcessId = messenger.ProcessId();
        dialog.VisibleOnly = true;
        HWND found = nullptr;
        Drive_WaitUntil(
            [&] {
                for (HWND window : Drive_ListWindows(dialog))
                    if (!found && std::find(known.begin(), known.end(), window) == known.end())
                        found = window;
                return found != nullptr;
            },
            timeoutMs, Serve());
        return found;
    }

    // A port no one listens on now.
    static int FreePort()
    {
        SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int length = sizeof address;
        int port = 0;
        if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        closesocket(s);
        return port;
    }
    // A message record from bob to alice as bob's messenger writes it.
    static std::string BobsRecord(const std::string& serial, const std::string& content)
    {
        return "<child href=\"bob@127.0.0.11766000000_" + serial
            + "\" Fromid=\"bob@127.0.0.1\" Toid=\"alice\" From=\"bob\" To=\"alice\" NickName=\"Bob\" "
              "Time=\"2026-12-17 14:00\" MsgType=\"MESSAGE\" MStatus=\"0\" IsPrivateIP=\"0\" BuddyType=\"1\" Content=\""
            + content + "\" Attach=\"\" />";
    }
    static std::string FileText(const std::string& path) { return Run_FileText(path); }
    bool WaitForFileText(const std::string& path, const std::string& text, DWORD timeoutMs)
    {
        return Run_WaitForFileText(path, text, timeoutMs, Serve());
    }

    // Whether the process runs this test's installation of the program.
    bool IsOwnProgram(DWORD processId) const
    {
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
        if (!process)
            return false;
        char path[MAX_PATH];
        DWORD length = sizeof path;
        const bool read = QueryFullProcessImageNameA(process, 0, path, &length) != 0;
        CloseHandle(process);
        const std::string folder = m_Folder + "\\";
        return read && _strnicmp(path, folder.c_str(), folder.size()) == 0;
    }

    std::string m_Folder;
    std::vector<std::unique_ptr<CMessengerInstance>> m_Instances;
};

TEST_F(MessengerRunTest, LogsInByItselfFetchesTheUsersDataInOrderAndLogsOut)
{
    // What an earlier run killed during a settings replace left behind.
    const std::string leftover = m_Folder + "\\~qt1A2B.tmp";
    FILE* file = fopen(leftover.c_str(), "wb");
    ASSERT_NE(nullptr, file) << leftover;
    fputs("[Default]\r\nhalf", file);
    fclose(file);
    CMessengerInstance* messenger = nullptr;
    HWND main = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(leftover.c_str())) << "left at the start: " << leftover;
    // The skin's buttons: minimise and close, the four tabs, the search.
    for (int id : {40136, 40006, 40373, 40374, 40421, 40375, 40372}) {
        HWND control = GetDlgItem(main, id);
        EXPECT_TRUE(control && IsWindowVisible(control)) << "no button " << id << " on the main window";
    }
    ASSERT_LE(0, WaitForServed("GET /Message ", 30000)) << ServedText();

    // The login, then the after-login chain one request at a time.
    const std::string user = std::string(" 200 ") + kUser;
    const std::vector<std::string> chain = {
        "GET /CheckConfig 200 -", "GET /AuthUser 200 -", "POST /Login" + user,
        "GET /Resource" + user,   "GET /MyChannel" + user, "GET /Message" + user,
    };
    const std::vector<std::string> lines = ServedLines();
    size_t next = 0;
    for (const std::string& line : lines)
        if (next < chain.size() && line == chain[next])
            ++next;
    EXPECT_EQ(chain.size(), next) << "missing in order: " << (next < chain.size() ? chain[next] : "") << "\nserved:\n"
                                  << ServedText();
    for (const std::string& line : lines)
        EXPECT_EQ(std::string::npos, line.find(" 40")) << "a request the stand-in could not serve: " << line;

    // The authentication URL reached the log, its password masked.
    const std::string log = ProgramLog();
    EXPECT_NE(std::string::npos, log.find("pw=***")) << "the logged authentication URL";
    const size_t leak = log.find("alice-pw");
    EXPECT_EQ(std::string::npos, leak) << "the password in the log:\n"
                                       << log.substr(leak > 200 ? leak - 200 : 0, 400);

    // Exit as the user chooses it: the command, then Yes in its question.
    const size_t before = ServedLines().size();
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, CMD_EXIT, 0));
    CWindowQuery question;
    question.ClassName = "#32770";
    question.ProcessId = messenger->ProcessId();
    question.VisibleOnly = true;
    HWND box = Drive_WaitWindow(question, 10000, Serve());
    ASSERT_NE(nullptr, box) << "no exit question; windows:\n" << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_Click(box, IDYES)) << messenger->DescribeWindows();
    const ULONGLONG pressed = GetTickCount64();
    DWORD exitCode = 99;
    ASSERT_EQ(1, messenger->WaitForExit(kLogoutTimeoutMs, Serve(), &exitCode))
        << "still running after the logout; windows:\n" << messenger->DescribeWindows();
    printf("[ figure   ] exit confirmed to process end: %.2f s\n", SecondsSince(pressed));
    EXPECT_EQ(0u, exitCode);
    EXPECT_LE(0, WaitForServed("POST /Logout" + user, 0, before)) << ServedText();
}

TEST_F(MessengerRunTest, SecondStartsHandOverToTheRunningOneAndLeave)
{
    CMessengerInstance* first = nullptr;
    HWND main = StartLoggedIn(&first);
    ASSERT_NE(nullptr, main);

    CMessengerInstance* link = Start("quill://chat?QPN=bob");
    DWORD exitCode = 99;
    ASSERT_EQ(1, link->WaitForExit(30000, Serve(), &exitCode)) << "a start with a link stays; its windows:\n"
                                                                 << link->DescribeWindows();
    EXPECT_EQ(0u, exitCode) << "a start with a link";
    EXPECT_TRUE(first->IsRunning());
    EXPECT_TRUE(IsWindow(main));

    // Put away as into the tray; a plain second start brings it back.
    ShowWindow(main, SW_HIDE);
    ASSERT_FALSE(IsWindowVisible(main));
    CMessengerInstance* plain = Start("");
    ASSERT_EQ(1, plain->WaitForExit(30000, Serve(), &exitCode)) << "a plain second start stays; its windows:\n"
                                                                  << plain->DescribeWindows();
    EXPECT_EQ(0u, exitCode) << "a plain second start";
    EXPECT_EQ(main, Drive_WaitWindow(MainWindowOf(*first, true), 5000, Serve()))
        << "the running messenger did not come to the front";
    EXPECT_TRUE(first->IsRunning());
}

// The restart command: a new messenger of the same installation starts and
// this one logs out and leaves. The new one fills in the user's id and saved
// password and waits: only a start without a command line, or after a skin
// change, logs in by itself. The user presses the login button.
TEST_F(MessengerRunTest, RestartLeavesAndTheNewMessengerWaitsForTheUserToLogIn)
{
    CMessengerInstance* first = nullptr;
    HWND main = StartLoggedIn(&first);
    ASSERT_NE(nullptr, main);
    const size_t before = ServedLines().size();
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, 40151, 0));
    DWORD exitCode = 99;
    ASSERT_EQ(1, first->WaitForExit(kLogoutTimeoutMs + 10000, Serve(), &exitCode))
        << "still running after the restart; windows:\n" << first->DescribeWindows();
    EXPECT_EQ(0u, exitCode);
    const int logout = WaitForServed("POST /Logout", 0, before);
    EXPECT_LE(0, logout) << ServedText();

    // The new messenger is not this test's child: it is known by its
    // program file, this installation's.
    HWND login = nullptr;
    const ULONGLONG end = GetTickCount64() + kLoginTimeoutMs;
    while (!login && GetTickCount64() < end) {
        CWindowQuery dialogs;
        dialogs.ClassName = "#32770";
        dialogs.VisibleOnly = true;
        for (HWND dialog : Drive_ListWindows(dialogs))
            if (IsOwnProgram(Drive_GetProcessId(dialog)) && GetDlgItem(dialog, kLoginIdEdit))
                login = dialog;
        for (int i = 0; !login && i < 20; ++i) {
            Standin_Step();
            Sleep(5);
        }
    }
    const DWORD processId = login ? Drive_GetProcessId(login) : 0;
    HANDLE process = processId ? OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId) : nullptr;
    HWND next = nullptr;
    std::string id;
    if (login && Drive_GetText(login, kLoginIdEdit, &id) && Drive_Click(login, IDOK))
        next = Drive_WaitWindow(Run_MainWindowOf(processId, true), kLoginTimeoutMs, Serve());
    const int loggedIn = WaitForServed("POST /Login", 10000, before);
    if (next)
        Drive_Post(next, WM_LOGOUTCOMMAND, LOGOUT_EXIT, 1);
    bool ended = false;
    for (int i = 0; process && i < 300 && !ended; ++i) {
        Standin_Step();
        ended = WaitForSingleObject(process, 50) == WAIT_OBJECT_0;
    }
    if (process && !ended)
        TerminateProcess(process, 1);
    if (process)
        CloseHandle(process);

    ASSERT_NE(nullptr, login) << "no login dialog of a new messenger after the restart; served:\n" << ServedText();
    EXPECT_NE(first->ProcessId(), processId);
    EXPECT_EQ("alice", id) << "the id the new messenger's login dialog offers";
    ASSERT_NE(nullptr, next) << "no main window after the login press; served:\n" << ServedText();
    EXPECT_LT(logout, loggedIn) << "the new messenger logs in after the old one logged out:\n" << ServedText();
    EXPECT_TRUE(ended) << "the new messenger did not leave when told to";
}

TEST_F(MessengerRunTest, GoesAwayWhenIdleAndComesBackAtTheFirstInput)
{
    WritePrivateProfileStringA("Default", "IdleAwayMs", "1000", (m_Folder + "\\KeloMsgr.ini").c_str());
    CMessengerInstance* messenger = nullptr;
    HWND main = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, main);
    const std::string bob = LoginCookie("bob", "bob-pw");
    ASSERT_FALSE(bob.empty());

    // Nobody touches keyboard or mouse here, so the idle time runs out.
    EXPECT_TRUE(WaitForStatus(bob, "alice", "Absent", kAwayTimeoutMs))
        << "alice is " << StatusSeenBy(bob, "alice") << "\nserved:\n" << ServedText();
    const int upload = WaitForServed("POST /Status 200 " + std::string(kUser), 0);
    EXPECT_LE(0, upload) << ServedText();

    // What the idle hook reports at the first key or mouse move; the idle
    // count that input starts is the usual one again.
    WritePrivateProfileStringA("Default", "IdleAwayMs", nullptr, (m_Folder + "\\KeloMsgr.ini").c_str());
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, kUserActivity, 0));
    EXPECT_TRUE(WaitForStatus(bob, "alice", "Online", 20000))
        << "alice is " << StatusSeenBy(bob, "alice") << "\nserved:\n" << ServedText();
    EXPECT_TRUE(messenger->IsRunning());
}

TEST_F(MessengerRunTest, TheBuddyListShowsItsGroupsWithTheirBuddies)
{
    CMessengerInstance* messenger = nullptr;
    HWND main = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, main);
    HWND tree = Run_WaitBuddyTree(main, kTreeTimeoutMs, Serve());
    ASSERT_NE(nullptr, tree) << "no buddy-list tree on the main window";
    std::vector<CTreeRow> rows;
    EXPECT_TRUE(WaitForTree(
        tree, [](const std::vector<CTreeRow>& r) { return FindRow(r, "Friends") && FindRow(r, "Bob") && FindRow(r, "Carol"); },
        30000, &rows))
        << "the tree:\n" << Describe(rows) << "served:\n" << ServedText();
    const CTreeRow* friends = FindRow(rows, "Friends");
    const CTreeRow* bobRow = FindRow(rows, "Bob");
    ASSERT_TRUE(friends && bobRow) << Describe(rows);
    EXPECT_EQ(0, friends->Depth);
    EXPECT_EQ(1, bobRow->Depth) << "buddies show inside their group";
    const std::string picture = m_Folder + "\\buddy-list.png";
    EXPECT_EQ(1, Drive_SaveShot(main, picture.c_str()));
}

TEST_F(MessengerRunTest, BuddiesAndGroupsChangedByTheUserSurviveLogoutAndLogin)
{
    CMessengerInstance* messenger = nullptr;
    HWND main = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, main);
    std::vector<CTreeRow> rows;
    HWND tree = Run_WaitBuddyTree(main, kTreeTimeoutMs, Serve());
    ASSERT_NE(nullptr, tree);
    ASSERT_TRUE(WaitForTree(tree, [](const std::vector<CTreeRow>& r) { return FindRow(r, "Carol") != nullptr; },
                            30000, &rows))
        << Describe(rows);
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, CMD_BRING_TO_FRONT, 0));

    // Add: the group selected, the add-buddy dialog, an id, OK.
    ASSERT_EQ(1, Drive_SelectTreeRow(tree, FindRow(rows, "Friends")->Handle));
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, 40013, 0));
    HWND dialog = WaitDialog(*messenger);
    ASSERT_NE(nullptr, dialog) << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_Type(dialog, 1043, "dave"));
    ASSERT_EQ(1, Drive_Click(dialog, IDOK));
    ASSERT_TRUE(WaitForTree(tree, [](const std::vector<CTreeRow>& r) { return FindRow(r, "dave") != nullptr; },
                            15000, &rows))
        << "no dave after adding him\n" << Describe(rows) << messenger->DescribeWindows();
    EXPECT_EQ(1, FindRow(rows, "dave")->Depth) << "dave went into the selected group\n" << Describe(rows);

    // A new group at the top.
    ASSERT_EQ(1, Drive_SelectTreeRow(tree, nullptr));
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, 40014, 0));
    dialog = WaitDialog(*messenger);
    ASSERT_NE(nullptr, dialog) << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_Type(dialog, 1045, "Project"));
    ASSERT_EQ(1, Drive_Click(dialog, IDOK));
    ASSERT_TRUE(WaitForTree(tree, [](const std::vector<CTreeRow>& r) { return FindRow(r, "Project") != nullptr; },
                            15000, &rows))
        << Describe(rows) << messenger->DescribeWindows();

    // Rename: the new group selected, the rename command, a new name, OK.
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, CMD_BRING_TO_FRONT, 0));
    ASSERT_EQ(1, Drive_SelectTreeRow(tree, FindRow(rows, "Project")->Handle));
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, 40137, 0));
    dialog = WaitDialog(*messenger);
    ASSERT_NE(nullptr, dialog) << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_Type(dialog, 1045, "Office"));
    ASSERT_EQ(1, Drive_Click(dialog, IDOK));
    ASSERT_TRUE(WaitForTree(tree,
                            [](const std::vector<CTreeRow>& r) { return FindRow(r, "Office") && !FindRow(r, "Project"); },
                            15000, &rows))
        << "the group keeps its old name\n" << Describe(rows) << messenger->DescribeWindows();

    // Delete: carol selected, the delete command, Yes.
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, CMD_BRING_TO_FRONT, 0));
    ASSERT_EQ(1, Drive_SelectTreeRow(tree, FindRow(rows, "Carol")->Handle));
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, 40015, 0));
    HWND question = WaitDialog(*messenger);
    ASSERT_NE(nullptr, question) << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_Click(question, IDYES));
    ASSERT_TRUE(WaitForTree(tree, [](const std::vector<CTreeRow>& r) { return FindRow(r, "Carol") == nullptr; },
                            15000, &rows))
        << "carol is still there\n" << Describe(rows);

    // Log out; the service keeps what the tree showed.
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, CMD_EXIT, 0));
    HWND exitBox = WaitDialog(*messenger);
    ASSERT_NE(nullptr, exitBox);
    ASSERT_EQ(1, Drive_Click(exitBox, IDYES));
    DWORD exitCode = 99;
    ASSERT_EQ(1, messenger->WaitForExit(kLogoutTimeoutMs, Serve(), &exitCode)) << messenger->DescribeWindows();
    const std::string alice = LoginCookie("alice", "alice-pw");
    const std::string stored = Send("GET", "/Resource", {alice}).Body;
    EXPECT_NE(std::string::npos, stored.find("pmtp:///dave")) << stored;
    EXPECT_EQ(std::string::npos, stored.find("pmtp:///carol")) << stored;
    EXPECT_NE(std::string::npos, stored.find("Office")) << stored;
    EXPECT_EQ(std::string::npos, stored.find("Project")) << stored;
    Send("POST", "/Logout", {alice}, " ");

    // Log in again: the tree shows the service's copy.
    HWND again = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, again);
    HWND treeAgain = Run_WaitBuddyTree(again, kTreeTimeoutMs, Serve());
    ASSERT_NE(nullptr, treeAgain);
    EXPECT_TRUE(WaitForTree(
        treeAgain,
        [](const std::vector<CTreeRow>& r) {
            return FindRow(r, "dave") && FindRow(r, "Bob") && FindRow(r, "Office") && !FindRow(r, "Project")
                && !FindRow(r, "Carol");
        },
        30000, &rows))
        << "after the next login:\n" << Describe(rows);
}

// A window of the messenger's class in this process plays the running
// messenger, so that what a second start hands over can be read exactly.
struct CHandOver {
    std::vector<WPARAM> Commands;
    std::vector<std::pair<ULONG_PTR, std::string>> CopyData;
};

CHandOver g_HandOver;

LRESULT CALLBACK RunningMessengerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        g_HandOver.Commands.push_back(wParam);
        return 0;
    }
    if (message == WM_COPYDATA) {
        const COPYDATASTRUCT* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        const char* bytes = static_cast<const char*>(data->lpData);
        g_HandOver.CopyData.push_back({data->dwData, std::string(bytes, bytes ? strnlen(bytes, data->cbData) : 0)});
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(MessengerRunTest, SecondStartHandsItsCommandLineToTheRunningMessenger)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RunningMessengerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kMainClass;
    ASSERT_TRUE(RegisterClassA(&wc));
    HWND running = CreateWindowExA(0, kMainClass, "running", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, running);
    // Answers the second start's messages while waiting for it.
    const DRIVE_IDLEPROC pump = []() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    };

    const std::string file = Test_TempFolder("quill_e2e_offer.txt");
    FILE* offer = fopen(file.c_str(), "wb");
    ASSERT_NE(nullptr, offer);
    fputs("a file to send", offer);
    fclose(offer);

    const struct {
        std::string commandLine;
        bool handedOver;
    } cases[] = {
        {"", false},
        {"quill://chat?QPN=bob&room=7", true},
        {"QUILL://channel?id=3", true},
        {"/SKIN Z:\\skins\\blue.skn", true},
        {file, true},
    };
    for (const auto& c : cases) {
        g_HandOver = CHandOver();
        CMessengerInstance* second = Start(c.commandLine);
        DWORD exitCode = 99;
        ASSERT_EQ(1, second->WaitForExit(30000, pump, &exitCode)) << c.commandLine << ": it stays; its windows:\n"
                                                                   << second->DescribeWindows();
        pump();
        EXPECT_EQ(0u, exitCode) << c.commandLine;
        EXPECT_EQ(std::vector<WPARAM>{CMD_BRING_TO_FRONT}, g_HandOver.Commands)
            << c.commandLine << ": brought to the front once";
        if (c.handedOver) {
            ASSERT_EQ(1u, g_HandOver.CopyData.size()) << c.commandLine;
            EXPECT_EQ(0u, g_HandOver.CopyData[0].first) << c.commandLine;
            EXPECT_EQ(c.commandLine, g_HandOver.CopyData[0].second);
        } else {
            EXPECT_TRUE(g_HandOver.CopyData.empty()) << "an empty command line hands nothing over";
        }
    }
    DeleteFileA(file.c_str());
    DestroyWindow(running);
    UnregisterClassA(kMainClass, GetModuleHandleA(nullptr));
}

// The find-users dialog of the main window against the stand-in's search.
class FindUsersRunTest : public MessengerRunTest {
  protected:
    // The shown child dialog (search page) of the find-users dialog.
    static HWND ShownPage(HWND dialog)
    {
        CWindowQuery page;
        page.Parent = dialog;
        page.ClassName = "#32770";
        page.VisibleOnly = true;
        return Drive_FindWindow(page);
    }
    // Waits until the list holds a row whose id starts with the text.
    bool WaitForListRow(HWND list, const std::string& begin, DWORD timeoutMs, std::vector<std::vector<std::string>>* rows)
    {
        auto listed = [&] {
            if (!Drive_ReadList(list, 2, rows))
                return false;
            for (const auto& row : *rows)
                if (row[0].compare(0, begin.size(), begin) == 0)
                    return true;
            return false;
        };
        return Drive_WaitUntil(listed, timeoutMs, Run_Repeat(Serve(), 20)) != 0;
    }
    // A visible dialog of the messenger other than the one given.
    HWND WaitOtherDialog(const CMessengerInstance& messenger, HWND other)
    {
        return WaitNewDialog(messenger, {other}, 15000);
    }
    bool WaitForText(HWND window, int control, const std::string& wanted, std::string* text)
    {
        // A window that is gone ends the wait.
        Drive_WaitUntil([&] { return !Drive_GetText(window, control, text) || *text == wanted; }, 15000, Serve());
        return *text == wanted;
    }
};

TEST_F(FindUsersRunTest, SearchByNameFindsTheUserWhoseProfileOpensAndWhoBecomesABuddy)
{
    CMessengerInstance* messenger = nullptr;
    HWND main = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, main);
    std::vector<CTreeRow> treeRows;
    HWND tree = Run_WaitBuddyTree(main, kTreeTimeoutMs, Serve());
    ASSERT_NE(nullptr, tree);
    ASSERT_TRUE(WaitForTree(tree, [](const std::vector<CTreeRow>& r) { return FindRow(r, "Bob") != nullptr; }, 30000,
                            &treeRows))
        << Describe(treeRows);

    // The find-users button of the main window.
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, 40033, 0));
    HWND dialog = WaitDialog(*messenger);
    ASSERT_NE(nullptr, dialog) << messenger->DescribeWindows();
    HWND page = ShownPage(dialog);
    ASSERT_NE(nullptr, page) << "the indexed page shows first";
    ASSERT_EQ(1, Drive_Type(page, 6013, "Erin"));
    ASSERT_EQ(1, Drive_Click(page, IDOK));
    HWND list = GetDlgItem(dialog, 6083);
    std::vector<std::vector<std::string>> rows;
    ASSERT_TRUE(WaitForListRow(list, "erin@", 20000, &rows))
        << rows.size() << " rows; served:\n" << ServedText() << messenger->DescribeWindows();
    EXPECT_EQ(1u, rows.size()) << "only the user of that name";
    EXPECT_EQ("erin@127.0.0.1", rows[0][0]);
    EXPECT_EQ("Erin", rows[0][1]) << "the nickname column";
    EXPECT_LE(0, WaitForServed("GET /OnlineSearch 200", 5000)) << ServedText();
    const std::string picture = m_Folder + "\\find-users.png";
    EXPECT_EQ(1, Drive_SaveShot(dialog, picture.c_str()));

    // The found user's profile, from the list (row 0 is selected).
    ASSERT_TRUE(Drive_Post(dialog, WM_COMMAND, 40074, 0));
    HWND profile = WaitOtherDialog(*messenger, dialog);
    ASSERT_NE(nullptr, profile) << messenger->DescribeWindows();
    std::string text;
    EXPECT_TRUE(WaitForText(profile, 6015, "Erin Park", &text)) << "real name: " << text << "\nserved:\n" << ServedText();
    EXPECT_TRUE(Drive_GetText(profile, 6027, &text));
    EXPECT_EQ("\xBC\xAD\xBF\xEF", text) << "region letter I is Seoul (code page 949)";
    ASSERT_EQ(1, Drive_Click(profile, IDOK));
    CWindowQuery gone;
    gone.Handle = profile;
    ASSERT_EQ(1, Drive_WaitGone(gone, 10000, Serve()));

    // Added from the list: the group chooser, then the buddy in the tree.
    ASSERT_TRUE(Drive_Post(dialog, WM_COMMAND, 40013, 0));
    HWND chooser = WaitOtherDialog(*messenger, dialog);
    ASSERT_NE(nullptr, chooser) << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_Click(chooser, IDOK));
    EXPECT_TRUE(WaitForTree(tree, [](const std::vector<CTreeRow>& r) { return FindRow(r, "Erin") != nullptr; }, 15000,
                            &treeRows))
        << "no Erin in the buddy list\n" << Describe(treeRows) << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_Click(dialog, IDCANCEL));
}

// The chat-user page against the stand-in's own chat server, where bob
// hosts a room through a chat connection of the test's.
class ChatUsersRunTest : public FindUsersRunTest {
  protected:
    bool WithChat() const override { return true; }

    // Bob's room in the Lounge channel; its id, "" when it was not made.
    std::string BobHostsARoom()
    {
        m_Bob.reset(new CRawChatClient(m_ChatPort));
        m_Bob->Send("createjoin", {{"kavoid", "QP_10"}, {"userid", "bob@127.0.0.1"}, {"name", "Bob"},
                                   {"nick", "Bobby"}, {"birth", "19900101"}, {"gender", "M"}, {"zone", "Seoul"},
                                   {"job", "none"}, {"version", "010424"}, {"clientinfo", "buddy"},
                                   {"roomtitle", "Tea time"}, {"roomtype", "public"}, {"maxmembers", "5"},
                                   {"authority", "host"}});
        std::unique_ptr<CPPCPParser> made = m_Bob->Expect("createjoin");
        if (!made || Chat_Value(*made, "result") != "success")
            return std::string();
        m_RoomId = Chat_Value(*made, "roomid");
        return m_RoomId;
    }
    // Keeps the stand-in serving and bob's connection answering the
    // server's "ping" rounds until the test holds.
    bool Until(const std::function<bool()>& test, DWORD timeoutMs)
    {
        const ULONGLONG end = GetTickCount64() + timeoutMs;
        while (!test()) {
            if (GetTickCount64() >= end)
                return false;
            if (m_Bob && m_Bob->Holds("ping") && m_Bob->Expect("ping", 0))
                m_Bob->Send("ping", {{"kavoid", "QP_10"}, {"roomid", m_RoomId}, {"userid", "bob@127.0.0.1"}});
            for (int i = 0; i < 10; ++i) {
                Standin_Step();
                Sleep(5);
            }
        }
        return true;
    }
    // The last shown dialog of the messenger that passes the test, once one
    // does; null when none came in time.
    HWND UntilDialog(const CMessengerInstance& messenger, const std::function<bool(HWND)>& test, DWORD timeoutMs)
    {
        CWindowQuery query;
        query.ClassName = "#32770";
        query.ProcessId = messenger.ProcessId();
        query.VisibleOnly = true;
        HWND found = nullptr;
        Until([&] {
            for (HWND window : Drive_ListWindows(query))
                if (test(window))
                    found = window;
            return found != nullptr;
        }, timeoutMs);
        return found;
    }
    std::vector<std::vector<std::string>> ReadRows(HWND list, int columns)
    {
        std::vector<std::vector<std::string>> rows;
        Drive_ReadList(list, columns, &rows);
        return rows;
    }

    std::unique_ptr<CRawChatClient> m_Bob;
    std::string m_RoomId;
};

// Alice finds bob among the chat users, joins him in his room from the
// result list, and the room's viewer list (command 40503 as the room sends
// it) shows both of them beside the room.
TEST_F(ChatUsersRunTest, AFoundChatUserIsJoinedInHisRoomWhoseViewerListShowsBoth)
{
    CMessengerInstance* messenger = nullptr;
    HWND main = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, main);
    ASSERT_FALSE(BobHostsARoom().empty()) << "port " << m_ChatPort;

    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, 40033, 0));
    HWND dialog = WaitDialog(*messenger);
    ASSERT_NE(nullptr, dialog) << messenger->DescribeWindows();
    // The third tab, as the arrow keys reach it.
    HWND tabs = GetDlgItem(dialog, 1048);
    HWND list = GetDlgItem(dialog, 40553);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Drive_Post(tabs, WM_KEYDOWN, VK_RIGHT, 0));
    ASSERT_TRUE(Until([&] { return IsWindowVisible(list) != 0; }, 10000)) << "the chat-user list shows";
    HWND page = ShownPage(dialog);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1, Drive_Type(page, 1024, "bob"));
    ASSERT_EQ(1, Drive_Click(page, IDOK));
    std::vector<std::vector<std::string>> rows;
    ASSERT_TRUE(Until([&] { return !(rows = ReadRows(list, 6)).empty(); }, 20000)) << ServedText();
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("Bob", rows[0][0]) << "the nickname";
    EXPECT_EQ("Tea time [ Lounge ]", rows[0][5]) << "his room and channel";

    // The join button of the chat-user page enters his room.
    ASSERT_EQ(1, Drive_Click(dialog, 40165));
    CWindowQuery roomQuery;
    roomQuery.ClassName = "RCChatWindowClass";
    roomQuery.ProcessId = messenger->ProcessId();
    HWND room = nullptr;
    ASSERT_TRUE(Until([&] { return (room = Drive_FindWindow(roomQuery)) != nullptr; }, 20000))
        << messenger->DescribeWindows() << ServedText();
    const std::string cookie = LoginCookie("carol", "carol-pw");
    std::string users;
    EXPECT_TRUE(Until([&] {
        users = Send("GET", "/ChatViewerList?roomid=" + m_RoomId, {cookie}).Body;
        return Test_CountChildren(users) == 2;
    }, 20000)) << "the chat server has alice in bob's room: " << users;
    EXPECT_NE(std::string::npos, users.find("pmtp:///alice@127.0.0.1")) << users;

    // The room asks for its viewer list.
    LRESULT answer = 0;
    ASSERT_EQ(1, Drive_SendRecord(main, WM_COMMAND, 40503, sizeof(ChatViewerListStruct) + 64,
                                  [&](ULONG_PTR address) {
                                      ChatViewerListStruct record = {room, 0, 0, nullptr};
                                      record.RoomId = reinterpret_cast<const char*>(address + sizeof record);
                                      std::string bytes(reinterpret_cast<const char*>(&record), sizeof record);
                                      return bytes + m_RoomId + '\0';
                                  },
                                  10000, &answer));
    HWND viewer = UntilDialog(*messenger, [&](HWND window) { return GetWindow(window, GW_OWNER) == room; }, 10000);
    ASSERT_NE(nullptr, viewer) << messenger->DescribeWindows();
    HWND viewers = GetDlgItem(viewer, 6152);
    ASSERT_TRUE(Until([&] { return (rows = ReadRows(viewers, 2)).size() == 2; }, 20000)) << rows.size() << " rows";
    EXPECT_EQ((std::vector<std::string>{"bob@127.0.0.1", "Bobby"}), rows[0]);
    EXPECT_EQ("alice@127.0.0.1", rows[1][0]);
    RECT roomRect, viewerRect;
    GetWindowRect(room, &roomRect);
    GetWindowRect(viewer, &viewerRect);
    EXPECT_TRUE(viewerRect.right == roomRect.left || viewerRect.left == roomRect.right) << "beside the room";
    EXPECT_EQ(roomRect.bottom - roomRect.top, viewerRect.bottom - viewerRect.top) << "as tall as the room";
    const std::string picture = m_Folder + "\\chat-viewers.png";
    EXPECT_EQ(1, Drive_SaveShot(viewer, picture.c_str()));

    // Alice leaves the room, which asks first, and its viewer list goes
    // with it.
    ASSERT_TRUE(Drive_Post(room, WM_CLOSE, 0, 0));
    HWND ask = UntilDialog(
        *messenger, [&](HWND window) { return window != viewer && GetWindow(window, GW_OWNER) == room; }, 10000);
    ASSERT_NE(nullptr, ask) << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_Click(ask, IDYES));
    CWindowQuery roomGone;
    roomGone.Handle = room;
    EXPECT_EQ(1, Drive_WaitGone(roomGone, 15000, Serve()));
    CWindowQuery viewerGone;
    viewerGone.Handle = viewer;
    EXPECT_EQ(1, Drive_WaitGone(viewerGone, 15000, Serve()));
    EXPECT_TRUE(Until([&] {
        users = Send("GET", "/ChatViewerList?roomid=" + m_RoomId, {cookie}).Body;
        return Test_CountChildren(users) == 1;
    }, 20000)) << "alice left bob's room: " << users;

    // Carol waits in the Lounge's waiting room: joining her opens it.
    CRawChatClient carol(m_ChatPort);
    carol.Send("joinstandby", {{"kavoid", "QP_10"}, {"userid", "carol@127.0.0.1"}, {"name", "Carol"}, {"nick", "Caz"},
                               {"birth", "19900101"}, {"gender", "F"}, {"zone", "Seoul"}, {"job", "none"},
                               {"version", "010424"}, {"clientinfo", "buddy"}});
    ASSERT_NE(nullptr, carol.Expect("joinstandby"));
    ASSERT_EQ(1, Drive_Type(page, 1024, "carol"));
    ASSERT_EQ(1, Drive_Click(page, IDOK));
    ASSERT_TRUE(Until([&] { rows = ReadRows(list, 6); return rows.size() == 1 && rows[0][0] == "Carol"; }, 20000))
        << ServedText();
    EXPECT_EQ("Lounge [ Lounge ]", rows[0][5]);
    ASSERT_EQ(1, Drive_Click(dialog, 40165));
    CWindowQuery lobbyQuery;
    lobbyQuery.ClassName = "RCWaitingRoomWindowClass";
    lobbyQuery.ProcessId = messenger->ProcessId();
    EXPECT_TRUE(Until([&] { return Drive_FindWindow(lobbyQuery) != nullptr; }, 20000)) << messenger->DescribeWindows();
    std::string alice;
    EXPECT_TRUE(Until([&] {
        alice = Send("GET", "/ChatSearch?seek_id=alice%40127.0.0.1", {cookie}).Body;
        return alice.find("roomtype=\"standby\"") != std::string::npos;
    }, 20000)) << "alice waits in the channel too: " << alice;
    ASSERT_EQ(1, Drive_Click(dialog, IDCANCEL));
}

// A room link opened with the program while alice is online reaches her
// running messenger, which fetches the room's description and enters the
// room it names.
TEST_F(ChatUsersRunTest, ARoomLinkFetchesTheRoomsDescriptionAndEntersTheRoom)
{
    CMessengerInstance* messenger = nullptr;
    ASSERT_NE(nullptr, StartLoggedIn(&messenger));
    ASSERT_FALSE(BobHostsARoom().empty()) << "port " << m_ChatPort;

    const std::string description = BaseUrl() + "/ChatRoom?roomid=" + m_RoomId;
    CMessengerInstance* link = Start("quill://JOINCHATROOM?" + description);
    DWORD exitCode = 99;
    ASSERT_EQ(1, link->WaitForExit(30000, Serve(), &exitCode)) << "the link is handed over:\n"
                                                               << link->DescribeWindows();
    CWindowQuery roomQuery;
    roomQuery.ClassName = "RCChatWindowClass";
    roomQuery.ProcessId = messenger->ProcessId();
    ASSERT_TRUE(Until([&] { return Drive_FindWindow(roomQuery) != nullptr; }, 20000))
        << messenger->DescribeWindows() << ServedText();
    EXPECT_NE(std::string::npos, ServedText().find("GET /ChatRoom 200 alice@127.0.0.1")) << "asked as alice";
    const std::string cookie = LoginCookie("carol", "carol-pw");
    std::string users;
    EXPECT_TRUE(Until([&] {
        users = Send("GET", "/ChatViewerList?roomid=" + m_RoomId, {cookie}).Body;
        return Test_CountChildren(users) == 2;
    }, 20000)) << "the chat server has alice in bob's room: " << users;
    EXPECT_NE(std::string::npos, users.find("pmtp:///alice@127.0.0.1")) << users;
}

// Alice asks for the information of bob's room, as an invitation's room
// button does: the dialog asks the room's information service, which knows
// her, and shows the room's title, size, kind and members.
TEST_F(ChatUsersRunTest, TheRoomInformationDialogShowsTheRoomAndItsMembers)
{
    CMessengerInstance* messenger = nullptr;
    HWND main = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, main);
    ASSERT_FALSE(BobHostsARoom().empty()) << "port " << m_ChatPort;
    // Where the service says the room's information is.
    const std::string found = Send("GET", "/ChatSearch", {LoginCookie("carol", "carol-pw")}).Body;
    const size_t at = found.find("#bob@127.0.0.1\"");
    ASSERT_NE(std::string::npos, at) << found;
    const std::string roomText = Test_Attribute(found.substr(at), "infoqueryurl") + "#" + m_RoomId;

    // The dialog is modal: the send returns when it closes, or times out.
    LRESULT answer = 0;
    Drive_SendRecord(main, WM_PPCHAT, 40164, roomText.size() + 1,
                     [&](ULONG_PTR) { return roomText + '\0'; }, 1000, &answer);
    HWND dialog = UntilDialog(*messenger, [](HWND window) { return GetDlgItem(window, 1218) != nullptr; }, 15000);
    ASSERT_NE(nullptr, dialog) << messenger->DescribeWindows();
    std::vector<std::vector<std::string>> rows;
    EXPECT_TRUE(Until([&] { return !(rows = ReadRows(GetDlgItem(dialog, 1218), 2)).empty(); }, 15000))
        << "no members; served:\n" << ServedText();
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"bob", "Bobby"}}), rows) << "the id without the home domain";
    const struct {
        int Control;
        const char* Text;
    } fields[] = {{1219, "Tea time"}, {1220, "5"}, {1221, "1"}, {1222, "public"}};
    for (const auto& field : fields) {
        std::string text;
        EXPECT_TRUE(Drive_GetText(dialog, field.Control, &text));
        EXPECT_EQ(field.Text, text) << "control " << field.Control;
    }
    EXPECT_LE(0, WaitForServed("GET /ChatChannels 200", 5000)) << ServedText();
    const std::string picture = m_Folder + "\\room-info.png";
    EXPECT_EQ(1, Drive_SaveShot(dialog, picture.c_str()));
    ASSERT_EQ(1, Drive_Click(dialog, IDOK));
    CWindowQuery gone;
    gone.Handle = dialog;
    EXPECT_EQ(1, Drive_WaitGone(gone, 10000, Serve()));
}

// A Korean line reaches alice's message store three ways: queued while she
// was away (fetched at her login), through the service's relay, and straight
// from a buddy's messenger to her peer web server.
TEST_F(MessengerRunTest, MessagesReachTheReceiversStoreQueuedRelayedAndDirect)
{
    const std::string ini = m_Folder + "\\KeloMsgr.ini";
    const int peerPort = FreePort();
    ASSERT_NE(0, peerPort);
    WritePrivateProfileStringA("OPTION", "WebServerPort", std::to_string(peerPort).c_str(), ini.c_str());
    WritePrivateProfileStringA("Default", "IdleTimeToGetServerMessage", "1000", ini.c_str());
    const std::string bob = LoginCookie("bob", "bob-pw");
    // The three lines in code page 949, base64.
    const char* queued = "vsiz58fPvLy/5Cwgvtm4rr26ISC/wMfBtvPAziC43r3DwfbA1LTPtNk=";
    const char* relayed = "uLG3ucDMt84gv8Igx9Gxub7uIMfRIMHZ";
    const char* direct = "wffBoiC/wiDH0bG5vu4gx9Egwdk=";
    ASSERT_EQ(200, Send("PUT", "/OfflineMessage", {bob, "Toid: alice@127.0.0.1"}, BobsRecord("1", queued)).Status);

    CMessengerInstance* messenger = nullptr;
    ASSERT_NE(nullptr, StartLoggedIn(&messenger));
    const std::string store = m_Folder + "\\logs\\alice.rcv";
    EXPECT_TRUE(WaitForFileText(store, queued, 30000)) << "the queued line in " << store;

    ASSERT_EQ(200, Send("PUT", "/SystemMessage", {bob, "Toid: alice@127.0.0.1"}, BobsRecord("2", relayed)).Status);
    EXPECT_TRUE(WaitForFileText(store, relayed, 30000)) << "the relayed line";

    // Tokens are sealed under the key the service's configuration check names.
    Crypt_SetKeyEditText(Test_Attribute(Send("GET", "/CheckConfig").Body, "DummyKey").c_str());
    char token[1024];
    ASSERT_NE(nullptr, Crypt_MakeAuthKey(token, sizeof token, "alice@127.0.0.1", "bob@127.0.0.1", "alice@127.0.0.1", "bob"));
    CHttpReply reply;
    ASSERT_EQ(1, HttpTest_Send(peerPort, "PUT", "/Message",
                               {"Content-Type: quill/rdf", "id: bob@127.0.0.1", "QPN: bob", "Toid: alice@127.0.0.1",
                                std::string("AuthKey: ") + token},
                               BobsRecord("3", direct), &reply));
    EXPECT_EQ(200, reply.Status) << reply.Body;
    EXPECT_TRUE(WaitForFileText(store, direct, 30000)) << "the direct line";
    const std::string text = FileText(store);
    EXPECT_EQ(text.find(queued), text.rfind(queued)) << "the queued line is stored once";
}

// Every command of the main window as a user reaches it from a button or a
// menu: each is posted to the running messenger, which opens its window,
// asks the service, changes a state, or says that its window comes with a
// later version.
class MainCommandsRunTest : public MessengerRunTest {
  protected:
    enum Outcome {
        kDialog, kComesLater, kServed, kMenu, kTopmost, kOption, kMenuBar, kOpen, kHidden, kWindow, kGone, kAnswerNo,
        kShown
    };
    struct Command {
        const char* Name;
        WPARAM Id;
        Outcome Expect;
        const char* Detail;  // the served line's start, "section/key" of an option, or a window class
    };

    // The beginning of the answer for a command whose window comes later, as
    // the messenger's own resources have it (before the product's name).
    std::string ComesLaterText()
    {
        HMODULE resources = LoadLibraryExA((m_Folder + "\\LangRes.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        char text[512] = "";
        if (resources)
            LoadStringA(resources, 17600, text, sizeof text);
        if (resources)
            FreeLibrary(resources);
        const std::string whole = text;
        return whole.substr(0, whole.find("$("));
    }
    static std::string ChildTexts(HWND window)
    {
        std::string texts;
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char text[512] = "";
            GetWindowTextA(child, text, sizeof text);
            texts += std::string(text) + "\n";
        }
        return texts;
    }
    // The value as the file holds it: the profile functions of this process
    // would answer from a copy they keep while the file's time looks the
    // same.
    std::string IniValue(const std::string& section, const std::string& key)
    {
        std::istringstream lines(FileText(m_Folder + "\\KeloMsgr.ini"));
        bool inSection = false;
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] == '[')
                inSection = _stricmp(line.c_str(), ("[" + section + "]").c_str()) == 0;
            else if (inSection && line.compare(0, key.size() + 1, key + "=") == 0)
                return line.substr(key.size() + 1);
        }
        return std::string();
    }
    bool WaitFor(const std::function<bool()>& test, DWORD timeoutMs)
    {
        return Drive_WaitUntil(test, timeoutMs, Serve()) != 0;
    }
};

// What a chat room asks of the main window for its advertisement pane: a
// window made once per parent and id, a slide list from the record's own
// text or from the service, and the object removed again.
TEST_F(MainCommandsRunTest, AnimatedImageRecordsMakeAWindowRunItsSlidesAndRemoveIt)
{
    CMessengerInstance* messenger = nullptr;
    HWND main = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, main);
    auto create = [&](int id, LRESULT* answer) {
        return Drive_SendRecord(main, WM_COMMAND, ANIGIF_CMD_CREATE, sizeof(AniGif_CreateStruct),
                                [&](ULONG_PTR) {
                                    const AniGif_CreateStruct record = {main, 5, 5, 200, 24, id, 0};
                                    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
                                },
                                10000, answer);
    };
    auto load = [&](HWND pane, int id, const std::string& url, const std::string& text) {
        LRESULT answer = 0;
        const int sent = Drive_SendRecord(main, WM_COMMAND, ANIGIF_CMD_LOADLIST,
                                          sizeof(AniGif_ListStruct) + url.size() + text.size() + 2,
                                          [&](ULONG_PTR address) {
                                              AniGif_ListStruct record = {main, pane, id, nullptr, nullptr, 0};
                                              const ULONG_PTR texts = address + sizeof record;
                                              record.ListUrl = reinterpret_cast<const char*>(texts);
                                              if (!text.empty())
                                                  record.InlineRdf = reinterpret_cast<const char*>(texts + url.size() + 1);
                                              return std::string(reinterpret_cast<const char*>(&record), sizeof record) +
                                                     url + '\0' + text + '\0';
                                          },
                                          10000, &answer);
        return sent == 1 && answer == 1;
    };
    auto shows = [&](HWND pane, const std::string& wanted) {
        return WaitFor([&] {
            char text[128] = "";
            GetWindowTextA(pane, text, sizeof text);
            return wanted == text;
        }, 15000);
    };

    const int kPane = 45001;
    LRESULT made = 0;
    ASSERT_EQ(1, create(kPane, &made));
    HWND pane = reinterpret_cast<HWND>(made);
    ASSERT_TRUE(IsWindow(pane));
    char name[32] = "";
    GetClassNameA(pane, name, sizeof name);
    EXPECT_STREQ("AniGifWnd", name);
    EXPECT_EQ(main, GetParent(pane));
    LRESULT again = 0;
    ASSERT_EQ(1, create(kPane, &again));
    EXPECT_EQ(made, again) << "one window per parent and id";

    const std::string slides = "<RDF:RDF><Topic id=\"ResultList\"><child href=\"a\" Title=\"First headline\" />"
                               "<child href=\"b\" Title=\"Second\" /></Topic></RDF:RDF>";
    ASSERT_TRUE(load(pane, kPane, "http://127.0.0.1/RoomPane", slides));
    EXPECT_TRUE(shows(pane, "First headline")) << "the record's own list runs at once";

    // A list from the service arrives as 40562.
    const int kServedPane = 45002;
    LRESULT second = 0;
    ASSERT_EQ(1, create(kServedPane, &second));
    const size_t served = ServedLines().size();
    ASSERT_TRUE(load(reinterpret_cast<HWND>(second), kServedPane, BaseUrl() + "/TickerNews", ""));
    EXPECT_LE(0, WaitForServed("GET /TickerNews 200", 15000, served)) << ServedText();
    EXPECT_TRUE(shows(reinterpret_cast<HWND>(second), "Quill news"));

    LRESULT removed = 0;
    ASSERT_EQ(1, Drive_SendRecord(main, WM_COMMAND, ANIGIF_CMD_DESTROY, sizeof(AniGif_DestroyStruct),
                                  [&](ULONG_PTR) {
                                      const AniGif_DestroyStruct record = {main, pane, kPane};
                                      return std::string(reinterpret_cast<const char*>(&record), sizeof record);
                                  },
                                  10000, &removed));
    EXPECT_EQ(1, removed);
    EXPECT_TRUE(IsWindow(pane)) << "the window goes with its parent";
    LRESULT fresh = 0;
    ASSERT_EQ(1, create(kPane, &fresh));
    EXPECT_NE(made, fresh) << "the removed object is not found again";
}

// The service's searches come with the login's notice check: the button
// beside the search box offers them, and the picked one becomes what the
// box searches with, its hint shown in the box, also after the list came
// again.
TEST_F(MainCommandsRunTest, TheSearchMenuOffersTheServicesSearchesAndThePickedOneFillsTheBox)
{
    const int kSearchEdit = 40370;
    const int kSearchMenuButton = 40371;
    CMessengerInstance* messenger = nullptr;
    HWND main = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, main);
    EXPECT_LE(0, WaitForServed("GET /CheckNotice 200", 30000)) << ServedText();
    const size_t served = ServedLines().size();
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, 40568, 0));
    EXPECT_LE(0, WaitForServed("GET /CheckNotice 200", 15000, served)) << ServedText();

    CWindowQuery menus;
    menus.ClassName = "#32768";
    menus.ProcessId = messenger->ProcessId();
    menus.VisibleOnly = true;
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, kSearchMenuButton, 0));
    HWND popup = Drive_WaitWindow(menus, 10000, Serve());
    ASSERT_NE(nullptr, popup) << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_ChooseMenuItem(popup, 1));
    CWindowQuery gone;
    gone.Handle = popup;
    gone.VisibleOnly = true;
    ASSERT_EQ(1, Drive_WaitGone(gone, 5000, Serve()));

    // The picked search's hint shows while the box is not being typed in.
    HWND edit = GetDlgItem(main, kSearchEdit);
    ASSERT_NE(nullptr, edit);
    Drive_Post(edit, WM_KILLFOCUS, 0, 0);
    std::string text;
    EXPECT_TRUE(WaitFor([&] { return Drive_GetText(main, kSearchEdit, &text) && text == "Words in the news"; }, 10000))
        << "the box shows '" << text << "'";
    EXPECT_TRUE(messenger->IsRunning());
}

// A room asks the main window for the stock search (the room's stock
// button): the search dialog opens, finds stocks at the stock server, and
// the chosen stock's page waits in the room's input line to be shared.
// The room also has the web pane the main window made for it, which shows
// the slides config.ini names for rooms and goes when the room closes.
TEST_F(MainCommandsRunTest, ARoomsStockSearchOpensTheSearchWhoseChoiceReachesTheRoom)
{
    const int kChatTitle = 1126;
    const int kChatCreate = 1128;
    const int kRoomStockSearch = 52042;
    const int kRoomInput = 52039;
    const int kRoomWebPane = 52048;
    const int kStockFound = 6135;
    const int kStockInitialSa = 6045;
    CMessengerInstance* messenger = nullptr;
    HWND main = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, main);
    CWindowQuery dialogs;
    dialogs.ClassName = "#32770";
    dialogs.ProcessId = messenger->ProcessId();
    dialogs.VisibleOnly = true;

    // A room of the user's own, from the chat start dialog.
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, 40071, 0));
    HWND start = WaitNewDialog(*messenger, Drive_ListWindows(dialogs));
    ASSERT_NE(nullptr, start) << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_Type(start, kChatTitle, "Stocks"));
    ASSERT_EQ(1, Drive_Click(start, kChatCreate));
    CWindowQuery rooms;
    rooms.ClassName = "RCChatWindowClass";
    rooms.ProcessId = messenger->ProcessId();
    rooms.VisibleOnly = true;
    HWND room = Drive_WaitWindow(rooms, 30000, Serve());
    ASSERT_NE(nullptr, room) << messenger->DescribeWindows();
    HWND pane = GetDlgItem(room, kRoomWebPane);
    ASSERT_NE(nullptr, pane) << "no web pane in the room";
    EXPECT_EQ("AniGifWnd", Drive_GetClassName(pane));
    char slide[128] = "";
    EXPECT_TRUE(WaitFor([&] { return GetWindowTextA(pane, slide, sizeof slide) > 0 &&
                                     std::string(slide) == "Quill rooms"; }, 15000))
        << "the pane shows '" << slide << "'; " << ServedText();

    const std::vector<HWND> before = Drive_ListWindows(dialogs);
    const size_t served = ServedLines().size();
    ASSERT_TRUE(Drive_Post(room, WM_COMMAND, kRoomStockSearch, 0));
    HWND search = WaitNewDialog(*messenger, before);
    ASSERT_NE(nullptr, search) << "no search dialog; " << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_Click(search, kStockInitialSa));
    EXPECT_LE(0, WaitForServed("GET /StockCode 200", 15000, served)) << ServedText();
    HWND found = GetDlgItem(search, kStockFound);
    std::vector<std::vector<std::string>> rows;
    ASSERT_TRUE(WaitFor([&] { return Drive_ReadList(found, 2, &rows) && rows.size() == 1; }, 15000));
    EXPECT_EQ("005930", rows[0][1]);

    // The user picks the row and presses OK: the dialog closes and the
    // stock's page reaches the room.
    ASSERT_TRUE(Drive_Post(found, WM_KEYDOWN, VK_DOWN, 0));
    ASSERT_TRUE(Drive_Post(found, WM_KEYUP, VK_DOWN, 0));
    ASSERT_EQ(1, Drive_Click(search, IDOK));
    CWindowQuery gone;
    gone.Handle = search;
    gone.VisibleOnly = true;
    EXPECT_EQ(1, Drive_WaitGone(gone, 10000, Serve())) << "the search dialog stays";
    std::string input;
    EXPECT_TRUE(WaitFor([&] {
        return Drive_GetText(room, kRoomInput, &input) && input.find("/StockInfo?Code=005930") != std::string::npos;
    }, 15000)) << "the room's input line holds '" << input << "'";
    Drive_Post(room, WM_CLOSE, 1, 0);
    CWindowQuery paneGone;
    paneGone.Handle = pane;
    EXPECT_EQ(1, Drive_WaitGone(paneGone, 10000, Serve())) << "the web pane outlived its room";
    EXPECT_TRUE(messenger->IsRunning());
}

TEST_F(MainCommandsRunTest, EachCommandOpensItsWindowAsksTheServiceOrSaysItComesLater)
{
    // Every display of a banner is logged; the log goes out each second.
    const std::string ini = m_Folder + "\\KeloMsgr.ini";
    WritePrivateProfileStringA("Default", "AdLogInterval", "1000", ini.c_str());
    CMessengerInstance* messenger = nullptr;
    HWND main = StartLoggedIn(&messenger);
    ASSERT_NE(nullptr, main);
    EXPECT_LE(0, WaitForServed("GET /MainBanner 200", 30000)) << ServedText();
    EXPECT_LE(0, WaitForServed("GET /Log 200", 15000)) << "the banner's display was logged\n" << ServedText();

    const std::string later = ComesLaterText();
    ASSERT_FALSE(later.empty());
    const Command commands[] = {
        {"find users", 40033, kDialog, nullptr},
        {"find users from the menu", 40392, kDialog, nullptr},
        {"send a message", 40007, kDialog, nullptr},
        {"one-to-one chat request", 40008, kDialog, nullptr},
        {"address book", 40190, kDialog, nullptr},
        {"export the buddy list", 40321, kDialog, nullptr},
        {"import a buddy list", 40320, kDialog, nullptr},
        {"send a file", 40010, kDialog, nullptr},
        {"invite to a chat", 40071, kDialog, nullptr},
        {"preferences", 40104, kComesLater, nullptr},
        {"about", 40031, kDialog, nullptr},
        {"secret-message page", 40163, kDialog, nullptr},
        {"message manager", 40055, kDialog, nullptr},
        {"unread messages (none: a box says so)", 40391, kDialog, nullptr},
        {"channel-list editor", 40207, kComesLater, nullptr},
        {"send a note", 40105, kDialog, nullptr},
        {"server messages now", 40124, kServed, "GET /Message 200"},
        {"own profile", 40366, kServed, "GET /MyProfile 200"},
        {"banner refresh", 40170, kServed, "GET /MainBanner 200"},
        {"new mail", 40463, kServed, "GET /Mail-bin/nimb_newmail.cgi 200"},
        {"notice check", 40568, kServed, "GET /CheckNotice 200"},
        {"busy", 40113, kServed, "POST /Status 200"},
        {"online", 40112, kServed, "POST /Status 200"},
        {"file menu", 40373, kMenu, nullptr},
        {"buddy menu", 40374, kMenu, nullptr},
        {"channel menu", 40421, kMenu, nullptr},
        {"preferences menu", 40375, kMenu, nullptr},
        {"user menu", 50070, kMenu, nullptr},
        {"state menu", 40111, kMenu, nullptr},
        {"search indexes", 40476, kMenu, nullptr},
        {"search menu (the login's list)", 40371, kMenu, nullptr},
        {"always on top", 40147, kTopmost, nullptr},
        {"always on top off", 40147, kOption, "OPTION/TopWindow"},
        {"open the manager on arrival", 40148, kOption, "OPTION/PopupMsgMan"},
        {"menu bar off", 40319, kOption, "Option/ShowMenuBar"},
        {"menu bar on", 40319, kMenuBar, nullptr},
        {"message manager left open", 40055, kOpen, nullptr},
        {"hide to the tray with the manager", 40136, kHidden, nullptr},
        {"new account page (none configured: a box says so)", 40003, kDialog, nullptr},
        {"account update page (none configured)", 40004, kDialog, nullptr},
        {"weather options page (none configured)", 40406, kDialog, nullptr},
        {"stock portfolio", 40407, kDialog, nullptr},
        {"stock interest list", 40411, kDialog, nullptr},
        {"news ticker on", 40329, kWindow, "Ticker"},
        {"ticker news", 40333, kServed, "GET /TickerNews 200"},
        {"ticker list", 40334, kServed, "GET /TickerNews 200"},
        {"news ticker off", 40398, kGone, "Ticker"},
        {"news ticker from the menu", 40398, kWindow, "Ticker"},
        {"news ticker closed again", 40329, kGone, "Ticker"},
        {"privacy preferences", 40103, kComesLater, nullptr},
        {"general preferences", 40192, kComesLater, nullptr},
        {"skin preferences", 40482, kComesLater, nullptr},
        {"notice authoring", 40204, kComesLater, nullptr},
        {"own fortune chart", 40367, kComesLater, nullptr},
        {"user-menu editor", 40475, kComesLater, nullptr},
        {"exit answered no", 40006, kAnswerNo, nullptr},
        {"closing the window asks to exit too", 40378, kAnswerNo, nullptr},
        {"away", 40114, kServed, "POST /Status 200"},
        {"status 5", 40115, kServed, "POST /Status 200"},
        {"status 3", 40162, kServed, "POST /Status 200"},
        {"online again", 40112, kServed, "POST /Status 200"},
        {"own status text", 40489, kDialog, nullptr},
        {"welcome notice", 40357, kServed, "GET /CheckNotice 200"},
        {"import an address book", 40324, kDialog, nullptr},
        {"export the address book", 40325, kDialog, nullptr},
        {"InstantBuddy options", 40394, kDialog, nullptr},
        {"PartnerBuddy options", 40395, kDialog, nullptr},
        {"account update from the menu (none configured)", 40427, kDialog, nullptr},
        {"error report page (none configured)", 40500, kDialog, nullptr},
        {"policy page (none configured)", 40538, kDialog, nullptr},
        {"chart home (none configured)", 40524, kDialog, nullptr},
        {"minimise to the tray", 40377, kHidden, nullptr},
        {"raised from the tray by a second start", 40486, kShown, nullptr},
    };
    for (const Command& c : commands) {
        CWindowQuery dialogs;
        dialogs.ClassName = "#32770";
        dialogs.ProcessId = messenger->ProcessId();
        dialogs.VisibleOnly = true;
        const std::vector<HWND> before = Drive_ListWindows(dialogs);
        const size_t served = ServedLines().size();
        const bool topmost = (GetWindowLongA(main, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        const bool hadMenuBar = GetMenu(main) != nullptr;
        const std::string option = c.Detail ? c.Detail : "";
        const std::string section = option.substr(0, option.find('/'));
        const std::string key = option.find('/') == std::string::npos ? "" : option.substr(option.find('/') + 1);
        const std::string oldValue = c.Expect == kOption ? IniValue(section, key) : "";
        if (c.Expect == kShown) {
            Drive_Post(main, WM_COMMAND, 40136, 0);
            ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(main); }, 5000)) << c.Name;
        }
        ASSERT_TRUE(Drive_Post(main, WM_COMMAND, c.Id, 0)) << c.Name;
        switch (c.Expect) {
        case kDialog:
        case kComesLater: {
            HWND dialog = WaitNewDialog(*messenger, before);
            ASSERT_NE(nullptr, dialog) << c.Name << ": no window; its windows:\n" << messenger->DescribeWindows();
            const bool isLater = ChildTexts(dialog).find(later) != std::string::npos;
            EXPECT_EQ(c.Expect == kComesLater, isLater) << c.Name << ":\n" << ChildTexts(dialog);
            Drive_Post(dialog, WM_COMMAND, isLater ? IDOK : IDCANCEL, 0);
            CWindowQuery gone;
            gone.Handle = dialog;
            gone.VisibleOnly = true;
            if (!Drive_WaitGone(gone, 5000, Serve()))
                Drive_Post(dialog, WM_CLOSE, 0, 0);
            EXPECT_EQ(1, Drive_WaitGone(gone, 5000, Serve())) << c.Name << ": the window stays";
            break;
        }
        case kServed:
            EXPECT_LE(0, WaitForServed(c.Detail, 15000, served)) << c.Name << "; served:\n" << ServedText();
            break;
        case kMenu: {
            CWindowQuery menu;
            menu.ClassName = "#32768";
            menu.ProcessId = messenger->ProcessId();
            menu.VisibleOnly = true;
            HWND popup = Drive_WaitWindow(menu, 10000, Serve());
            ASSERT_NE(nullptr, popup) << c.Name << ": no menu";
            Drive_Post(popup, WM_KEYDOWN, VK_ESCAPE, 0);
            CWindowQuery gone;
            gone.Handle = popup;
            gone.VisibleOnly = true;
            EXPECT_EQ(1, Drive_WaitGone(gone, 5000, Serve())) << c.Name << ": the menu stays";
            break;
        }
        case kTopmost:
            EXPECT_TRUE(WaitFor([&] { return ((GetWindowLongA(main, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) != topmost; }, 15000))
                << c.Name << ": was topmost " << topmost;
            break;
        case kOption:
            EXPECT_TRUE(WaitFor([&] { return !IniValue(section, key).empty() && IniValue(section, key) != oldValue; }, 15000))
                << c.Name << ": " << option << " stays '" << oldValue << "'";
            break;
        case kMenuBar:
            EXPECT_TRUE(WaitFor([&] { return (GetMenu(main) != nullptr) != hadMenuBar; }, 15000))
                << c.Name << ": had a menu bar " << hadMenuBar;
            break;
        case kOpen:
            EXPECT_NE(nullptr, WaitNewDialog(*messenger, before)) << c.Name << ": no window";
            break;
        case kWindow:
        case kGone: {
            CWindowQuery query;
            query.ClassName = c.Detail;
            query.ProcessId = messenger->ProcessId();
            query.VisibleOnly = true;
            const bool wanted = c.Expect == kWindow;
            EXPECT_TRUE(WaitFor([&] { return Drive_ListWindows(query).empty() != wanted; }, 15000))
                << c.Name << ": its windows:\n" << messenger->DescribeWindows();
            // The option remembers the choice.
            const char* option = wanted ? "1" : "0";
            EXPECT_TRUE(WaitFor([&] { return IniValue("OPTION", "EnableNewsTicker") == option; }, 15000))
                << c.Name << ": EnableNewsTicker is '" << IniValue("OPTION", "EnableNewsTicker") << "'; its windows:\n"
                << messenger->DescribeWindows();
            break;
        }
        case kAnswerNo: {
            HWND box = WaitNewDialog(*messenger, before);
            ASSERT_NE(nullptr, box) << c.Name << ": no question; its windows:\n" << messenger->DescribeWindows();
            Drive_Post(box, WM_COMMAND, IDNO, 0);
            CWindowQuery gone;
            gone.Handle = box;
            gone.VisibleOnly = true;
            EXPECT_EQ(1, Drive_WaitGone(gone, 5000, Serve())) << c.Name << ": the question stays";
            EXPECT_TRUE(messenger->IsRunning()) << c.Name;
            EXPECT_TRUE(IsWindowVisible(main)) << c.Name;
            break;
        }
        case kShown:
            EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(main) != 0; }, 5000)) << c.Name;
            break;
        case kHidden:
            EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(main); }, 5000)) << c.Name;
            EXPECT_TRUE(WaitFor([&] { return Drive_ListWindows(dialogs).empty(); }, 5000))
                << c.Name << ": a window stays; its windows:\n" << messenger->DescribeWindows();
            Drive_Post(main, WM_COMMAND, CMD_SHOW_MAIN, 0);
            EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(main) != 0; }, 5000)) << "shown again";
            break;
        }
    }

    // Commands that read a record or a reply in lParam take neither 0 nor
    // 1 for one: nothing opens and the messenger runs on. The about box
    // posted after them opens once they are all done.
    const WPARAM withRecords[] = {40094, 40102, 40125, 40161, 40168, 40169, 40335, 40345, 40348, 40361, 40362,
                                  40396, 40397, 40401, 40402, 40426, 40457, 40473, 40478, 40497, 40501, 40502,
                                  40503, 40508, 40549, 40550, 40560, 40561, 40562, 40563, 40567};
    {
        CWindowQuery shown;
        shown.ClassName = "#32770";
        shown.ProcessId = messenger->ProcessId();
        shown.VisibleOnly = true;
        const std::vector<HWND> before = Drive_ListWindows(shown);
        for (LPARAM lParam : {0, 1})
            for (WPARAM id : withRecords)
                ASSERT_TRUE(Drive_Post(main, WM_COMMAND, id, lParam)) << id;
        ASSERT_TRUE(Drive_Post(main, WM_COMMAND, 40031, 0));
        HWND about = WaitNewDialog(*messenger, before);
        ASSERT_NE(nullptr, about) << messenger->DescribeWindows();
        EXPECT_EQ(before.size() + 1, Drive_ListWindows(shown).size()) << messenger->DescribeWindows();
        Drive_Post(about, WM_COMMAND, IDCANCEL, 0);
        CWindowQuery gone;
        gone.Handle = about;
        gone.VisibleOnly = true;
        EXPECT_EQ(1, Drive_WaitGone(gone, 5000, Serve()));
        EXPECT_TRUE(messenger->IsRunning());
    }

    // A note to bob's mailbox goes to the service.
    CWindowQuery dialogs;
    dialogs.ClassName = "#32770";
    dialogs.ProcessId = messenger->ProcessId();
    dialogs.VisibleOnly = true;
    const std::vector<HWND> before = Drive_ListWindows(dialogs);
    const size_t served = ServedLines().size();
    ASSERT_TRUE(Drive_Post(main, WM_COMMAND, 40105, 0));
    HWND note = WaitNewDialog(*messenger, before);
    ASSERT_NE(nullptr, note) << messenger->DescribeWindows();
    ASSERT_EQ(1, Drive_Type(note, 1026, "bob@127.0.0.1"));
    ASSERT_EQ(1, Drive_Click(note, IDOK));
    EXPECT_LE(0, WaitForServed("POST /Mail 200", 15000, served)) << ServedText();
    EXPECT_TRUE(messenger->IsRunning()) << messenger->DescribeWindows();
}

}  // namespace
