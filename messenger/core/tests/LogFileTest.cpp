#include "LogFile.h"

#include "LogSink.h"
#include "ProgramFolders.h"
#include "SessionLink.h"
#include "SkinRes.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

const char* g_Address = "";

const char* LocalAddress(void)
{
    return g_Address;
}

// The log is a text file: lines end in CR LF on disk.
std::string ReadLog(const std::string& path)
{
    return std::regex_replace(Test_ReadFile(path), std::regex("\r\n"), "\n");
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLogFilePtr(nullptr);
        LogSink_Set(nullptr);
        g_Address = "";
        SESSIONLINK link = {};
        link.GetLocalAddress = LocalAddress;
        SessionLink_Install(&link);
    }
    void TearDown() override
    {
        g_LogFile.Close();
        SetLogFilePtr(nullptr);
        LogSink_Set(nullptr);
        SessionLink_Install(nullptr);
    }
    void EnableLog(const CTempProgramFolder& folder) { Test_WriteFile(folder.File("KeloMsgr.ini"), "[Default]\r\nLog=1\r\n"); }
};

TEST_F(LogFileTest, DisabledLogOpensNothingAndHooksNothing)
{
    CTempProgramFolder folder;
    const std::string path = folder.File("run.log");
    g_LogFile.Open(path.c_str());
    EXPECT_EQ(0, g_LogFile.Printf("line\n"));
    EXPECT_FALSE(Test_Exists(path));
    EXPECT_EQ(nullptr, GetLogFilePtr()) << "SkinRes got a hook with Log=0";
    EXPECT_STREQ("", g_LogFile.GetPath());
    EXPECT_EQ(1, Util_OpenRunLog());
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((std::string(Util_GetTempFolder()) + "\\log*").c_str(), &found);
    EXPECT_EQ(INVALID_HANDLE_VALUE, search) << "a run log was made with Log=0";
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
}

TEST_F(LogFileTest, LinesAreAppendedWithTimeAndWorkingSet)
{
    CTempProgramFolder folder;
    EnableLog(folder);
    const std::string path = folder.File("run.log");
    Test_WriteFile(path, "earlier\n");
    g_LogFile.Open(path.c_str());
    EXPECT_EQ(1, g_LogFile.Printf("value=%d\n", 5));
    EXPECT_EQ(Util_LogHook, GetLogFilePtr()) << "SkinRes logs through the program's writer";
    LogSink_Printf("sink %s\n", "line");
    // A hooked text is never a format.
    Util_LogHook("100% %s %n\n");
    g_LogFile.Close();
    const std::string text = ReadLog(path);
    const std::regex expected(
        "earlier\n"
        "\\[\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d-\\d{5,}K\\] value=5\n"
        "\\[\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d-\\d{5,}K\\] sink line\n"
        "\\[\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d-\\d{5,}K\\] 100% %s %n\n");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(LogFileTest, AddressGateStopsLinesOutsideOperatorNetworks)
{
    CTempProgramFolder folder;
    EnableLog(folder);
    const std::string path = folder.File("run.log");
    g_LogFile.Open(path.c_str());
    struct Case {
        const char* Address;
        int Written;
    };
    const Case cases[] = {{"", 1}, {"8.8.8.8", 0}, {"10.20.30.40", 1}, {"127.0.0.1", 1}, {"100.1.2.3", 0}};
    std::string expected;
    for (const Case& c : cases) {
        g_Address = c.Address;
        const std::string line = std::string("from ") + c.Address + "\n";
        EXPECT_EQ(c.Written, g_LogFile.Printf("%s", line.c_str())) << "address " << c.Address;
        if (c.Written)
            expected += line;
    }
    g_LogFile.Close();
    const std::string text = std::regex_replace(ReadLog(path), std::regex("\\[[^\\]]*\\] "), "");
    EXPECT_EQ(expected, text);
}

// However much is logged, the log and its one older part stay near the cap.
TEST_F(LogFileTest, FullLogRotatesIntoOneOlderFile)
{
    CTempProgramFolder folder;
    Test_WriteFile(folder.File("KeloMsgr.ini"), "[Default]\r\nLog=1\r\nLogMaxKB=2\r\n");
    const std::string path = folder.File("run.log");
    g_LogFile.Open(path.c_str());
    const std::string filler(100, 'x');
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(1, g_LogFile.Printf("line %03d %s\n", i, filler.c_str())) << "line " << i;
    g_LogFile.Close();
    const std::string now = Test_ReadFile(path);
    const std::string old = Test_ReadFile(path + ".old");
    EXPECT_LE(now.size(), 2048u + 160u);
    EXPECT_GE(old.size(), 2048u);
    EXPECT_LE(old.size(), 2048u + 160u);
    EXPECT_NE(std::string::npos, now.find("line 199 ")) << "the newest line is in the log";
    EXPECT_EQ(std::string::npos, (now + old).find("line 000 ")) << "the oldest lines are gone";
}

TEST_F(LogFileTest, RunLogIsANewFileInTheTempFolder)
{
    CTempProgramFolder folder;
    EnableLog(folder);
    EXPECT_EQ(1, Util_OpenRunLog());
    const std::string path = g_LogFile.GetPath();
    EXPECT_EQ(0u, path.find(std::string(Util_GetTempFolder()) + "\\log")) << path;
    EXPECT_EQ(1, g_LogFile.Printf("started\n"));
    g_LogFile.Close();
    EXPECT_NE(std::string::npos, ReadLog(path).find("] started\n"));
}

}  // namespace
