#include "FileUtil.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "SessionLink.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

TEST(ProgramFolders, PathsFollowTheProgramNameAndAreCreated)
{
    CTempProgramFolder folder("[Application]\r\nMessenger=QuillTest\r\n");
    EXPECT_EQ(folder.GetPath(), Util_GetModuleFolder());
    EXPECT_STREQ("QuillTest", Skin_GetProgramName());
    EXPECT_EQ(folder.File("QuillTest.ini"), Util_GetProgramIniPath());
    EXPECT_EQ(folder.File("Resource.inf"), Util_GetResourceInfPath());
    const struct {
        const char* Path;
        const char* Name;
    } folders[] = {{Util_GetLogsFolder(), "logs"}, {Util_GetCacheFolder(), "cache"}, {Util_GetTempFolder(), "temp"}};
    for (const auto& f : folders) {
        EXPECT_EQ(folder.File(f.Name), f.Path);
        EXPECT_TRUE(Test_Exists(f.Path)) << f.Name << " was not created";
    }
}

TEST(ProgramFolders, ProgramNameDefaultsToKeloMsgr)
{
    CTempProgramFolder folder;
    EXPECT_EQ(folder.File("KeloMsgr.ini"), Util_GetProgramIniPath());
}

TEST(ProgramFolders, UserFoldersFollowEachIdAndStayInsideUsers)
{
    CTempProgramFolder folder;
    const std::string users = folder.File("Users");
    EXPECT_EQ(users, Util_GetUsersFolder(nullptr));
    struct Case {
        const char* Id;
        const char* Name;
    };
    const Case cases[] = {
        {"kim*1@home.net", "kim#1@home.net"},
        // A pre-login call does not pin the folder for the next id.
        {"lee@home.net", "lee@home.net"},
        {"..\\..\\evil", ".__.__evil"},
        {"a/../../b", "a_.__.__b"},
        {"c:\\x", "c__x"},
    };
    for (const Case& c : cases) {
        const std::string path = Util_GetUsersFolder(c.Id);
        EXPECT_EQ(users + "\\" + c.Name, path) << c.Id;
        EXPECT_TRUE(Test_Exists(path)) << c.Id;
    }
    EXPECT_EQ(users, Util_GetUsersFolder(""));
    EXPECT_STREQ("", Util_GetUsersFolder(std::string(400, 'x').c_str())) << "an id too long for a path";
}

const char* LoginIdLee(void)
{
    return "lee@home.net";
}

TEST(ProgramFolders, ShortUserFolderIsTheLoggedInUsers)
{
    CTempProgramFolder folder;
    SESSIONLINK link = {};
    link.GetLoginId = LoginIdLee;
    SessionLink_Install(&link);
    const std::string loggedIn = Util_GetUserFolderShort();
    char expected[MAX_PATH];
    ASSERT_NE(0u, GetShortPathNameA(folder.File("Users\\lee@home.net").c_str(), expected, sizeof(expected)));
    EXPECT_EQ(expected, loggedIn);
    SessionLink_Install(nullptr);
    ASSERT_NE(0u, GetShortPathNameA(folder.File("Users").c_str(), expected, sizeof(expected)));
    EXPECT_STREQ(expected, Util_GetUserFolderShort()) << "nobody logged in";
}

TEST(ProgramFolders, ClearTempFolderDeletesFilesOnly)
{
    CTempProgramFolder folder;
    const std::string temp = Util_GetTempFolder();
    Test_WriteFile(temp + "\\a.tmp", "a");
    Test_WriteFile(temp + "\\b.tmp", "b");
    SetFileAttributesA((temp + "\\b.tmp").c_str(), FILE_ATTRIBUTE_READONLY);
    CreateDirectoryA((temp + "\\work").c_str(), nullptr);
    EXPECT_EQ(2, Util_ClearTempFolder());
    EXPECT_FALSE(Test_Exists(temp + "\\a.tmp"));
    EXPECT_FALSE(Test_Exists(temp + "\\b.tmp")) << "a read-only file is made writable first";
    EXPECT_TRUE(Test_Exists(temp + "\\work"));
}

TEST(ProgramFolders, InsideTestSeesThroughDots)
{
    CTempProgramFolder folder;
    EXPECT_EQ(1, Util_IsInsideProgramFolder(folder.File("temp\\x").c_str()));
    EXPECT_EQ(0, Util_IsInsideProgramFolder(folder.GetPath().c_str()));
    EXPECT_EQ(0, Util_IsInsideProgramFolder(folder.File("temp\\..\\..\\x").c_str()));
    EXPECT_EQ(0, Util_IsInsideProgramFolder((folder.GetPath() + "x\\y").c_str())) << "a sibling with a longer name";
    EXPECT_EQ(0, Util_IsInsideProgramFolder("C:\\Windows"));
}

TEST(ProgramIni, IntegersFollowTheProfileReader)
{
    CTempProgramFolder folder;
    Test_WriteFile(folder.File("KeloMsgr.ini"),
                   "[Default]\r\nA=abc\r\nB=-12x\r\nC=\r\nD=42\r\n[OPTION]\r\nE=7\r\n");
    struct Case {
        const char* Section;
        const char* Key;
        int Expected;
    };
    const Case cases[] = {
        {nullptr, "A", 0}, {"", "B", -12}, {"Default", "C", 99}, {"default", "D", 42},
        {"Option", "E", 7}, {"OPTION", "Missing", 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Expected, Util_ReadIniInt(c.Section, c.Key, 99)) << c.Key;
    EXPECT_EQ(42, Util_ReadDefaultInt("D", 0));
}

TEST(ProgramIni, WritesRoundTripAndKeepTheRest)
{
    CTempProgramFolder folder;
    EXPECT_EQ(0, Util_GetLoginType());
    EXPECT_EQ(1, Util_SetLoginType(3));
    EXPECT_EQ(3, Util_GetLoginType());
    EXPECT_EQ(1, Util_WriteIniString("WindowPos", "Msg.left", "10"));
    EXPECT_EQ(1, Util_WriteDefaultString("LastID", "kim"));
    EXPECT_EQ(1, Util_WriteIniInt("OPTION", "TopWindow", -1));
    char text[16];
    EXPECT_EQ(2u, Util_ReadIniString("WindowPos", "Msg.left", "", text, sizeof(text)));
    EXPECT_STREQ("10", text);
    EXPECT_EQ(3u, Util_ReadDefaultString("LastID", "", text, sizeof(text)));
    EXPECT_EQ(-1, Util_ReadIniInt("OPTION", "TopWindow", 0));
    EXPECT_EQ(3, Util_GetLoginType());
    EXPECT_EQ(1, Util_WriteIniString("WindowPos", "Msg.left", nullptr));
    EXPECT_EQ(0u, Util_ReadIniString("WindowPos", "Msg.left", "", text, sizeof(text)));
    EXPECT_EQ(4u, Util_ReadIniString("WindowPos", "Msg.left", "dflt", text, sizeof(text))) << "removed key";
    EXPECT_EQ(3u, Util_ReadIniString("Default", "LastID", "", text, 4)) << "cut to the buffer";
}

TEST(ProgramIni, UserSectionsCannotChangeTheIniStructure)
{
    CTempProgramFolder folder;
    char section[64];
    EXPECT_EQ(1, Util_GetUserSection("x]\r\n[Default", section, sizeof(section)));
    EXPECT_STREQ("x____Default", section);
    Util_WriteIniInt(section, "Log", 1);
    EXPECT_EQ(0, Util_ReadDefaultInt("Log", 0)) << "a crafted id reached section Default";
    EXPECT_EQ(0, Util_GetUserSection("", section, sizeof(section)));
}

TEST(FileUtil, FailedWriteKeepsTheOldFile)
{
    CTempProgramFolder folder;
    const std::string path = folder.File("store.rdf");
    Test_WriteFile(path, "old content");
    auto failingWriter = [](const char* temp, void*) -> int {
        Test_WriteFile(temp, "half");
        return 0;
    };
    EXPECT_EQ(0, Util_ReplaceFile(path.c_str(), failingWriter, nullptr, 0));
    EXPECT_EQ("old content", Test_ReadFile(path));
    EXPECT_EQ(1, Util_WriteFileAtomic(path.c_str(), "new", 3));
    EXPECT_EQ("new", Test_ReadFile(path));

    // Nothing of the attempts is left behind.
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(folder.File("~qt*").c_str(), &found);
    EXPECT_EQ(INVALID_HANDLE_VALUE, search) << "left " << (search != INVALID_HANDLE_VALUE ? found.cFileName : "");
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
}

// A reader that holds the file a moment (a scanner, an editor, another
// program reading its settings) must not make a write fail.
TEST(FileUtil, ReplacingWaitsForAReaderThatHoldsTheFile)
{
    CTempProgramFolder folder;
    const std::string path = folder.File("KeloMsgr.ini");
    Test_WriteFile(path, "old content");
    HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, reader);
    std::thread release([reader] {
        Sleep(50);
        CloseHandle(reader);
    });
    const int written = Util_WriteFileAtomic(path.c_str(), "new", 3);
    release.join();
    EXPECT_EQ(1, written);
    EXPECT_EQ("new", Test_ReadFile(path));
}

TEST(FileUtil, CopyFileReportsTheRealResult)
{
    CTempProgramFolder folder;
    const std::string destination = folder.File("dest.txt");
    Test_WriteFile(destination, "keep me");
    EXPECT_EQ(0, Util_CopyFile(destination.c_str(), folder.File("missing.txt").c_str()));
    EXPECT_EQ("keep me", Test_ReadFile(destination));
    EXPECT_EQ(0, Util_CopyFile(folder.File("nofolder\\x.txt").c_str(), destination.c_str()));
    Test_WriteFile(folder.File("source.txt"), "fresh");
    EXPECT_EQ(1, Util_CopyFile(destination.c_str(), folder.File("source.txt").c_str()));
    EXPECT_EQ("fresh", Test_ReadFile(destination));
}

TEST(FileUtil, ReadWholeFile)
{
    CTempProgramFolder folder;
    size_t length = 99;
    EXPECT_EQ(nullptr, Util_ReadWholeFile(folder.File("none").c_str(), &length));
    EXPECT_EQ(0u, length);
    Test_WriteFile(folder.File("empty"), "");
    EXPECT_EQ(nullptr, Util_ReadWholeFile(folder.File("empty").c_str(), &length));
    Test_WriteFile(folder.File("data"), std::string("a\0b", 3));
    char* data = Util_ReadWholeFile(folder.File("data").c_str(), &length);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(3u, length);
    EXPECT_EQ(0, memcmp(data, "a\0b\0", 4));
    free(data);
}

}  // namespace
