// Presence between two users as they run the messenger: two KeloMsgr.exe,
// alice and bob, each in an installation of its own, against a stand-in
// service that this test serves on its own thread.
#include "MessengerInstance.h"
#include "ProgramFolder.h"
#include "StandinFixture.h"
#include "StandinFiles.h"
#include "StandinServer.h"
#include "TestFolders.h"

#include "DriverTree.h"
#include "DriverWindows.h"
#include "MainMessages.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

const char kMainClass[] = "Quill";
const DWORD kLoginTimeoutMs = 60000;
// Status lists come every two seconds here; a change shows within one or
// two of them even when no notice could reach the other side.
const DWORD kSeenTimeoutMs = 15000;
const UINT kStateButton = 40111;
const UINT kStateTextCommand = 40489;
const int kStateTextEdit = 6134;

// Tree images of a buddy's status.
enum { IMAGE_ONLINE = 2, IMAGE_OFFLINE = 3, IMAGE_BUSY = 13, IMAGE_ABSENT = 15 };

double SecondsSince(ULONGLONG start)
{
    return static_cast<double>(GetTickCount64() - start) / 1000.0;
}

class PresenceRunTest : public CStandinFixture {
  protected:
    void SetUp() override
    {
        CStandinFixture::SetUp();
        if (HasFatalFailure())
            return;
        // A killed messenger never logs out: the service notices its web
        // server is gone.
        Standin_SetPeerProbe(1);
        const CHttpReply config = Send("GET", "/config.ini");
        ASSERT_EQ(200, config.Status);
        m_Config = config.Body;
        const std::string refresh = "StatusRefreshTime=300";
        const size_t at = m_Config.find(refresh);
        ASSERT_NE(std::string::npos, at) << m_Config;
        m_Config.replace(at, refresh.size(), "StatusRefreshTime=2");
    }

    void TearDown() override
    {
        m_Instances.clear();
        CStandinFixture::TearDown();
        for (const std::string& folder : m_Folders)
            Test_RemoveTree(folder);
    }

    static DRIVE_IDLEPROC Serve()
    {
        return []() { Standin_Step(); };
    }

    // An installation that logs in as the user by itself.
    std::string MakeFolder(const std::string& user)
    {
        const std::string folder = Test_TempFolder("quill_presence_" + std::to_string(GetCurrentProcessId()) + "_"
                                                   + user + std::to_string(m_Folders.size()));
        Test_RemoveTree(folder);
        m_Folders.push_back(folder);
        CProgramFolderSetup setup;
        setup.BinFolder = Standin_ProgramFolder();
        setup.BinFolder.pop_back();
        setup.Folder = folder;
        setup.ServiceBase = BaseUrl();
        setup.ConfigText = m_Config;
        setup.UserId = user;
        setup.Password = user + "-pw";
        std::string error;
        EXPECT_EQ(1, PF_MakeProgramFolder(setup, &error)) << error;
        return folder;
    }

    // Starts the messenger of the folder; its main window once logged in.
    HWND StartLoggedIn(const std::string& folder, const std::string& commandLine, CMessengerInstance** started)
    {
        m_Instances.emplace_back(new CMessengerInstance);
        CMessengerInstance* instance = m_Instances.back().get();
        *started = instance;
        EXPECT_TRUE(instance->Start(folder, commandLine)) << folder;
        CWindowQuery query;
        query.ClassName = kMainClass;
        query.ProcessId = instance->ProcessId();
        query.VisibleOnly = true;
        HWND main = Drive_WaitWindow(query, kLoginTimeoutMs, Serve());
        if (!main)
            ADD_FAILURE() << "no main window for " << commandLine << "; windows:\n" << instance->DescribeWindows();
        return main;
    }

    static HWND BuddyTree(HWND main)
    {
        CWindowQuery tabs;
        tabs.Parent = main;
        tabs.ClassName = "SysTabControl32";
        HWND host = Drive_FindWindow(tabs);
        CWindowQuery tree;
        tree.Parent = host;
        tree.ClassName = "SysTreeView32";
        return host ? Drive_FindWindow(tree) : nullptr;
    }

    static std::string Describe(const std::vector<CTreeRow>& rows)
    {
        std::string text;
        for (const CTreeRow& row : rows)
            text += std::string(static_cast<size_t>(row.Depth) * 2, ' ') + row.Text + " [" + std::to_string(row.Image)
                + "]\n";
        return text;
    }

    // Waits until the row of the buddy shows the image; the seconds it took,
    // or -1 with the tree in *seen.
    double WaitForBuddyImage(HWND main, const std::string& buddy, int image, std::string* seen)
    {
        const ULONGLONG start = GetTickCount64();
        std::vector<CTreeRow> rows;
        while (GetTickCount64() - start < kSeenTimeoutMs) {
            HWND tree = BuddyTree(main);
            if (tree && Drive_ReadTree(tree, &rows)) {
                for (const CTreeRow& row : rows)
                    if (row.Text.compare(0, buddy.size(), buddy) == 0 && row.Image == image)
                        return SecondsSince(start);
            }
            for (int i = 0; i < 10; ++i) {
                Standin_Step();
                Sleep(5);
            }
        }
        *seen = Describe(rows);
        return -1;
    }

    void ExpectSeen(HWND main, const char* viewer, const std::string& buddy, int image, const char* what)
    {
        std::string seen;
        const double seconds = WaitForBuddyImage(main, buddy, image, &seen);
        EXPECT_LE(0, seconds) << viewer << " does not see " << buddy << " " << what << "; the tree:\n" << seen;
        if (seconds >= 0)
            printf("[ figure   ] %s sees %s %s after %.2f s\n", viewer, buddy.c_str(), what, seconds);
    }

    // The picture of a control as the screen shows it, as PNG bytes.
    std::string Picture(HWND main, UINT controlId, const char* name)
    {
        const std::string path = m_Folders.front() + "\\" + name + ".png";
        HWND control = GetDlgItem(main, static_cast<int>(controlId));
        if (!control || Drive_SaveShot(control, path.c_str()) != 1)
            return std::string();
        std::string bytes;
        Standin_ReadFile(path, &bytes);
        return bytes;
    }

    void Command(HWND main, UINT id)
    {
        ASSERT_TRUE(Drive_Post(main, WM_COMMAND, id, 0));
    }

    std::string m_Config;
    std::vector<std::string> m_Folders;
    std::vector<std::unique_ptr<CMessengerInstance>> m_Instances;
};

TEST_F(PresenceRunTest, TwoUsersSeeEachOthersPresenceChangeAndLeave)
{
    const std::string aliceFolder = MakeFolder("alice");
    const std::string bobFolder = MakeFolder("bob");
    CMessengerInstance* alice = nullptr;
    CMessengerInstance* bob = nullptr;
    HWND aliceMain = StartLoggedIn(aliceFolder, "", &alice);
    ASSERT_NE(nullptr, aliceMain);
    // "/QPN:" starts a second messenger beside the running one.
    HWND bobMain = StartLoggedIn(bobFolder, "/QPN:bob", &bob);
    ASSERT_NE(nullptr, bobMain);

    ExpectSeen(aliceMain, "alice", "Bob", IMAGE_ONLINE, "online");
    ExpectSeen(bobMain, "bob", "Alice", IMAGE_ONLINE, "online");
    std::string text;
    ASSERT_EQ(1, Drive_GetText(bobMain, kStateButton, &text));
    EXPECT_EQ("\xec\x98\xa8\xeb\x9d\xbc\xec\x9d\xb8", text) << "bob's own state reads online";
    const std::string onlinePicture = Picture(bobMain, kStateButton, "state-online");

    // Busy from the state menu: alice sees it, bob's state picture changes.
    Command(bobMain, 40113);
    ExpectSeen(aliceMain, "alice", "Bob", IMAGE_BUSY, "busy");
    ASSERT_EQ(1, Drive_GetText(bobMain, kStateButton, &text));
    EXPECT_EQ("\xeb\x8b\xa4\xeb\xa5\xb8 \xec\x9a\xa9\xeb\xac\xb4 \xec\xa4\x91", text) << "bob's own state reads busy";
    const std::string busyPicture = Picture(bobMain, kStateButton, "state-busy");
    EXPECT_FALSE(onlinePicture.empty());
    EXPECT_NE(onlinePicture, busyPicture) << "the own state picture follows the state";

    // Away, as the idle watch sends the user away.
    Command(bobMain, 40114);
    ExpectSeen(aliceMain, "alice", "Bob", IMAGE_ABSENT, "away");

    // A custom status text: typed in its dialog, it reaches the service
    // and alice asks for bob's full custom presence.
    Command(bobMain, kStateTextCommand);
    CWindowQuery dialog;
    dialog.ClassName = "#32770";
    dialog.ProcessId = bob->ProcessId();
    dialog.VisibleOnly = true;
    HWND box = Drive_WaitWindow(dialog, 15000, Serve());
    ASSERT_NE(nullptr, box) << bob->DescribeWindows();
    ASSERT_EQ(1, Drive_Type(box, kStateTextEdit, "\xec\xa0\x90\xec\x8b\xac \xec\xa4\x91"));  // "점심 중"
    ASSERT_EQ(1, Drive_Click(box, IDOK));
    const std::string carol = LoginCookie("carol", "carol-pw");
    std::string userDefined;
    for (int i = 0; i < 300 && userDefined.find("StateStr:") == std::string::npos; ++i) {
        userDefined = Test_Attribute(Send("GET", "/StatusEx", {carol, "idList: bob@127.0.0.1"}).Body, "UserDefined");
        for (int j = 0; j < 5; ++j) {
            Standin_Step();
            Sleep(5);
        }
    }
    // The text in the code page of the Korean interface, base64.
    EXPECT_NE(std::string::npos, userDefined.find("StateStr:waG9ySDB3w==")) << userDefined;
    ASSERT_EQ(1, Drive_GetText(bobMain, kStateButton, &text));
    EXPECT_EQ("\xec\xa0\x90\xec\x8b\xac \xec\xa4\x91", text) << "the own state shows the text";
    std::string served;
    Standin_ReadFile(m_ServedLog, &served);
    for (int i = 0; i < 400 && served.find("GET /StatusEx 200 alice@127.0.0.1") == std::string::npos; ++i) {
        Standin_Step();
        Sleep(10);
        Standin_ReadFile(m_ServedLog, &served);
    }
    EXPECT_NE(std::string::npos, served.find("GET /StatusEx 200 alice@127.0.0.1"))
        << "alice fetched the changed custom presence";

    // Back online, then a logout: alice sees bob leave.
    Command(bobMain, 40112);
    ExpectSeen(aliceMain, "alice", "Bob", IMAGE_ONLINE, "back online");
    Command(bobMain, CMD_EXIT);
    HWND question = Drive_WaitWindow(dialog, 10000, Serve());
    ASSERT_NE(nullptr, question) << bob->DescribeWindows();
    ASSERT_EQ(1, Drive_Click(question, IDYES));
    DWORD exitCode = 0;
    ASSERT_EQ(1, bob->WaitForExit(15000, Serve(), &exitCode)) << bob->DescribeWindows();
    ExpectSeen(aliceMain, "alice", "Bob", IMAGE_OFFLINE, "offline after the logout");

    // Again, and this time the process is killed: offline at the next
    // status refresh.
    bobMain = StartLoggedIn(bobFolder, "/QPN:bob", &bob);
    ASSERT_NE(nullptr, bobMain);
    ExpectSeen(aliceMain, "alice", "Bob", IMAGE_ONLINE, "online again");
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, bob->ProcessId());
    ASSERT_NE(nullptr, process);
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
    ExpectSeen(aliceMain, "alice", "Bob", IMAGE_OFFLINE, "offline after being killed");
}

}  // namespace
