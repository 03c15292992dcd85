// What a new start does when an instance already runs.
#include "SingleInstance.h"
#include "ProgramFolders.h"
#include "StartUp.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

int KnownFile(const char* path)
{
    return strcmp(path, "C:\\files\\report.txt") == 0 || strcmp(path, "\"C:\\files\\report.txt\"") == 0;
}

TEST(SingleInstance, CommandLineDecidesTheHandOver)
{
    struct Case {
        const char* commandLine;
        HandOverAction action;
    } cases[] = {
        {nullptr, HANDOVER_RAISE},
        {"", HANDOVER_RAISE},
        {"/SKIN C:\\skins\\blue.skn", HANDOVER_SEND},
        {"/skin C:\\skins\\blue.skn", HANDOVER_SEND},
        {"quill://chat?id=kim", HANDOVER_SEND},
        {"QUILL://chat?id=kim", HANDOVER_SEND},
        {"C:\\files\\report.txt", HANDOVER_SEND},
        {"\"C:\\files\\report.txt\"", HANDOVER_SEND},
        {"C:\\files\\missing.txt", HANDOVER_SECOND},
        {"/QPN:kim", HANDOVER_SECOND},
        {"/qpn:kim", HANDOVER_SECOND},
        {"/CHECKAUTH <child />", HANDOVER_SECOND},
        {"/Relogin", HANDOVER_SECOND},
        {"/UpdateFailed", HANDOVER_SECOND},
        {"/SKIN", HANDOVER_SECOND},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action, Main_ChooseHandOver(c.commandLine, KnownFile))
            << "command line \"" << (c.commandLine ? c.commandLine : "(none)") << "\"";
    }
}

// A window of the running messenger's class that keeps what it was sent.
struct RunningInstance {
    static std::vector<std::string>* Received;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_COMMAND)
            Received->push_back("command " + std::to_string(LOWORD(wParam)));
        if (message == WM_COPYDATA) {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            Received->push_back("copy " + std::to_string(data->dwData) + " "
                                + std::string(static_cast<const char*>(data->lpData), data->cbData - 1));
            return 1;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
};

std::vector<std::string>* RunningInstance::Received;

TEST(SingleInstance, RunningInstanceIsRaisedAndGivenTheCommandLine)
{
    CTempProgramFolder folder;
    ASSERT_EQ(nullptr, Main_FindRunningInstance()) << "another messenger runs on the test display";
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = RunningInstance::WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "Quill";
    ASSERT_NE(0, RegisterClassA(&windowClass));
    HWND running = CreateWindowA("Quill", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, running);
    EXPECT_EQ(running, Main_FindRunningInstance());

    struct Case {
        const char* commandLine;
        int handedOver;
        std::vector<std::string> received;
    } cases[] = {
        {"", 1, {"command 40486"}},
        {"quill://chat?id=kim", 1, {"command 40486", "copy 0 quill://chat?id=kim"}},
        {"/SKIN blue.skn", 1, {"command 40486", "copy 0 /SKIN blue.skn"}},
        {"/QPN:kim", 0, {}},
        {"/Relogin", 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> received;
        RunningInstance::Received = &received;
        EXPECT_EQ(c.handedOver, Main_HandOverToRunningInstance(c.commandLine)) << c.commandLine;
        EXPECT_EQ(c.received, received) << c.commandLine;
    }
    DestroyWindow(running);
    UnregisterClassA("Quill", GetModuleHandleA(nullptr));
    EXPECT_EQ(0, Main_HandOverToRunningInstance("")) << "nothing runs any more";
}

// A process ended during a file replace leaves its temporary file; the next
// start removes it, but not while another instance may be replacing a file.
TEST(SingleInstance, LeftoversOfAReplaceGoAtAStartWithoutAnotherInstance)
{
    CTempProgramFolder folder;
    const std::string logs = Util_GetLogsFolder();
    const std::vector<std::string> leftovers = {folder.File("~qt1A2B.tmp"), folder.File("~qtFF.tmp"),
                                                logs + "\\~qt0007.tmp"};
    const std::vector<std::string> kept = {folder.File("keep.tmp"), folder.File("~qt.txt"), logs + "\\alice.rdf"};
    for (const std::string& path : leftovers)
        Test_WriteFile(path, "half written");
    for (const std::string& path : kept)
        Test_WriteFile(path, "mine");

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "Quill";
    ASSERT_NE(0, RegisterClassA(&windowClass));
    HWND running = CreateWindowA("Quill", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    Main_RemoveLeftovers();
    for (const std::string& path : leftovers)
        EXPECT_TRUE(Test_Exists(path)) << path << " went while another instance runs";
    DestroyWindow(running);
    UnregisterClassA("Quill", GetModuleHandleA(nullptr));

    Main_RemoveLeftovers();
    for (const std::string& path : leftovers)
        EXPECT_FALSE(Test_Exists(path)) << path;
    for (const std::string& path : kept)
        EXPECT_TRUE(Test_Exists(path)) << path;
}

} // namespace
