// QuillStandin.exe as the run command starts it: a child process that
// prints its port and serves until it is stopped.
#include "HttpTestClient.h"
#include "RawChatClient.h"
#include "StandinFiles.h"
#include "StandinFixture.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

class CChildProcess {
  public:
    ~CChildProcess()
    {
        if (m_Info.hProcess != nullptr) {
            TerminateProcess(m_Info.hProcess, 0);
            WaitForSingleObject(m_Info.hProcess, 5000);
            CloseHandle(m_Info.hProcess);
            CloseHandle(m_Info.hThread);
        }
        if (m_Output != nullptr)
            CloseHandle(m_Output);
    }

    // Starts the program with its standard output on a pipe.
    bool Start(const std::string& arguments)
    {
        SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
        HANDLE write = nullptr;
        if (!CreatePipe(&m_Output, &write, &inherit, 0))
            return false;
        SetHandleInformation(m_Output, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = write;
        startup.hStdError = write;
        std::string command = "\"" + Standin_ProgramFolder() + "QuillStandin.exe\" " + arguments;
        const BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                            nullptr, &startup, &m_Info);
        CloseHandle(write);
        return started != FALSE;
    }

    // Everything the program printed until the text appeared or it ended.
    std::string ReadUntil(const std::string& text)
    {
        std::string output;
        char buffer[256];
        DWORD n = 0;
        while (output.find(text) == std::string::npos && ReadFile(m_Output, buffer, sizeof buffer, &n, nullptr) && n > 0)
            output.append(buffer, n);
        return output;
    }

    DWORD ExitCode()
    {
        DWORD code = STILL_ACTIVE;
        if (WaitForSingleObject(m_Info.hProcess, 10000) == WAIT_OBJECT_0)
            GetExitCodeProcess(m_Info.hProcess, &code);
        return code;
    }

  private:
    PROCESS_INFORMATION m_Info = {};
    HANDLE m_Output = nullptr;
};

}  // namespace

TEST(StandinProgram, PrintsItsPortAndServesUntilStopped)
{
    char folder[MAX_PATH];
    char log[MAX_PATH];
    ASSERT_NE(0u, GetTempPathA(MAX_PATH, folder));
    ASSERT_NE(0u, GetTempFileNameA(folder, "stp", 0, log));
    CChildProcess child;
    ASSERT_TRUE(child.Start("-port 0 -seed \"" QUILL_TEST_DATA "/tests/data/seed.txt\" -template \"" QUILL_TEST_DATA
                            "/standin-config.ini\" -log \"" + std::string(log) + "\""));
    const std::string banner = "listening on http://127.0.0.1:";
    const std::string output = child.ReadUntil("\n");
    const size_t at = output.find(banner);
    ASSERT_NE(std::string::npos, at) << output;
    const int port = atoi(output.c_str() + at + banner.size());
    ASSERT_GT(port, 0) << output;

    CHttpReply reply;
    ASSERT_TRUE(HttpTest_Send(port, "GET", "/CheckConfig", {}, "", &reply));
    EXPECT_EQ(200, reply.Status);
    EXPECT_NE(std::string::npos, reply.Body.find("ConfigURL=\"http://127.0.0.1:" + std::to_string(port) + "/config.ini\""))
        << reply.Body;
    std::string served;
    EXPECT_TRUE(Standin_ReadFile(log, &served));
    EXPECT_EQ("GET /CheckConfig 200 -\n", served);
    DeleteFileA(log);
}

// The chat server starts beside the web server; the waiting-room entries
// name its port, and it answers there.
TEST(StandinProgram, ChatServerAnswersOnThePortTheServiceNames)
{
    char folder[MAX_PATH];
    char log[MAX_PATH];
    ASSERT_NE(0u, GetTempPathA(MAX_PATH, folder));
    ASSERT_NE(0u, GetTempFileNameA(folder, "stc", 0, log));
    CChildProcess child;
    ASSERT_TRUE(child.Start("-port 0 -chatport 0 -seed \"" QUILL_TEST_DATA "/tests/data/seed.txt\" -log \"" +
                            std::string(log) + "\""));
    const std::string web = "listening on http://127.0.0.1:";
    const std::string chat = "chat server on 127.0.0.1 port ";
    std::string rest = child.ReadUntil(chat);
    if (rest.find('\n', rest.find(chat)) == std::string::npos)
        rest += child.ReadUntil("\n");
    const size_t webAt = rest.find(web);
    const size_t chatAt = rest.find(chat);
    ASSERT_TRUE(webAt != std::string::npos && chatAt != std::string::npos) << rest;
    const int port = atoi(rest.c_str() + webAt + web.size());
    const int chatPort = atoi(rest.c_str() + chatAt + chat.size());
    ASSERT_GT(chatPort, 0) << rest;

    CHttpReply reply;
    ASSERT_TRUE(HttpTest_Send(port, "GET", "/ChatWaitRoom?servid=QP&catid=10", {}, "", &reply));
    EXPECT_EQ(1, Test_CountChildren(reply.Body)) << reply.Body;
    const std::vector<std::string> attributes = {
        "type=\"PWaitRoom\"", "srvip=\"127.0.0.1\"", "srvport=\"" + std::to_string(chatPort) + "\"",
        "servid=\"QP\"",      "catid=\"10\"",        "name=\"Lounge\"",
        "url=\"http://127.0.0.1:" + std::to_string(port) + "/ChatChannels?servid=QP\""};
    for (const std::string& attribute : attributes)
        EXPECT_NE(std::string::npos, reply.Body.find(attribute)) << attribute << " in " << reply.Body;
    ASSERT_TRUE(HttpTest_Send(port, "GET", "/ChatChannels?servid=KV", {}, "", &reply));
    EXPECT_EQ(1, Test_CountChildren(reply.Body)) << reply.Body;
    EXPECT_NE(std::string::npos, reply.Body.find("catid=\"20\"")) << reply.Body;

    CRawChatClient lobby(chatPort);
    ASSERT_TRUE(lobby.Connected());
    lobby.Send("joinstandby", {{"kavoid", "QP_10"}, {"userid", "alice"}, {"name", "A"}, {"nick", "Ally"}});
    std::unique_ptr<CPPCPParser> joined = lobby.Expect("joinstandby");
    ASSERT_NE(nullptr, joined);
    EXPECT_EQ("success", Chat_Value(*joined, "result"));
    std::string served;
    EXPECT_TRUE(Standin_ReadFile(log, &served));
    EXPECT_NE(std::string::npos, served.find("CHAT standby alice QP_10\n")) << served;
    DeleteFileA(log);
}

TEST(StandinProgram, RefusesWhatItCannotUse)
{
    const struct {
        const char* arguments;
        DWORD exitCode;
        const char* says;
    } cases[] = {
        {"-port 70000", 2, "not a port"},
        {"-chatport x", 2, "not a port"},
        {"-quiet 1", 2, "unknown option"},
        {"-seed Z:/no/such/seed.txt", 1, "cannot read the seed file"},
        {"-seed \"" QUILL_TEST_DATA "/standin-config.ini\"", 1, "seed file: line"},
    };
    for (const auto& c : cases) {
        CChildProcess child;
        ASSERT_TRUE(child.Start(c.arguments)) << c.arguments;
        const std::string output = child.ReadUntil(c.says);
        EXPECT_NE(std::string::npos, output.find(c.says)) << c.arguments << ": " << output;
        EXPECT_EQ(c.exitCode, child.ExitCode()) << c.arguments;
    }
}
