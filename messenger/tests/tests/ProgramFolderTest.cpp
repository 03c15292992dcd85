// The installation the end-to-end test and the run command start the
// messenger from: what the login dialog will find in it.
#include "ProgramFolder.h"

#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "TestFolders.h"
#include "UserSettings.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string Profile(const std::string& path, const char* section, const char* key)
{
    char value[512] = "";
    GetPrivateProfileStringA(section, key, "<none>", value, sizeof(value), path.c_str());
    return value;
}

class ProgramFolderTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m_Root = Test_TempFolder("quill_progfolder_" + std::to_string(GetCurrentProcessId()));
        Test_RemoveTree(m_Root);
        m_Bin = m_Root + "\\bin";
        ASSERT_TRUE(CreateDirectoryA(m_Root.c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA(m_Bin.c_str(), nullptr));
        WriteAll(m_Bin + "\\KeloMsgr.exe", "program");
        WriteAll(m_Bin + "\\SkinRes.dll", "skin library");
        WriteAll(m_Bin + "\\LangRes.dll", "language library");
        WriteAll(m_Bin + "\\standin-seed.txt", "not a library");

        m_Setup.BinFolder = m_Bin;
        m_Setup.Folder = m_Root + "\\install\\Quill";
        m_Setup.ServiceBase = "http://127.0.0.1:4711";
        m_Setup.ConfigText = "[Server]\r\nConfig=http://127.0.0.1:4711\r\n\r\n[Partner]\r\nDomainName=127.0.0.1\r\n";
        m_Setup.UserId = "alice";
        m_Setup.Password = "alice-pw";
    }
    void TearDown() override { Test_RemoveTree(m_Root); }

    std::string m_Root;
    std::string m_Bin;
    CProgramFolderSetup m_Setup;
    std::string m_Error;
};

TEST_F(ProgramFolderTest, LaysOutTheProgramWithItsLibrariesAndServiceFiles)
{
    ASSERT_EQ(1, PF_MakeProgramFolder(m_Setup, &m_Error)) << m_Error;
    const std::string folder = m_Setup.Folder;
    EXPECT_EQ("program", ReadAll(folder + "\\KeloMsgr.exe"));
    EXPECT_EQ("skin library", ReadAll(folder + "\\SkinRes.dll"));
    EXPECT_EQ("language library", ReadAll(folder + "\\LangRes.dll"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((folder + "\\standin-seed.txt").c_str()))
        << "only the program and libraries are installed";
    EXPECT_EQ(m_Setup.ConfigText, ReadAll(folder + "\\config.ini")) << "config.ini byte for byte as served";

    const std::string inf = folder + "\\Resource.inf";
    EXPECT_EQ("http://127.0.0.1:4711", Profile(inf, "Config", "Server"));
    EXPECT_EQ("LangRes.dll", Profile(inf, "Default", "RscDLL"));
    EXPECT_EQ("<none>", Profile(inf, "Application", "Messenger"))
        << "unset, so that the window class stays Quill for the single-instance test";
}

TEST_F(ProgramFolderTest, SavesTheLoginSoThatTheDialogLogsInByItself)
{
    m_Setup.UserId = "*carol";
    m_Setup.Settings = {{"OPTION", "IdeleTimeToBeAbsent", "1"}, {"Default", "LastID", "bob"}};
    ASSERT_EQ(1, PF_MakeProgramFolder(m_Setup, &m_Error)) << m_Error;

    Util_SetModuleFolder(m_Setup.Folder.c_str());
    const std::string ini = m_Setup.Folder + "\\KeloMsgr.ini";
    ASSERT_STREQ(ini.c_str(), Util_GetProgramIniPath());
    char section[256];
    ASSERT_EQ(1, Util_GetUserSection("*carol", section, sizeof(section)));
    EXPECT_EQ("1", Profile(ini, section, "SavePasswd"));
    EXPECT_EQ("1", Profile(ini, "OPTION", "AutoLogin"));
    EXPECT_EQ("*carol", Profile(ini, "RecentQPNs", "QPN0"));
    EXPECT_EQ("1", Profile(ini, "Default", "Log"));
    EXPECT_EQ("1", Profile(ini, "OPTION", "IdeleTimeToBeAbsent"));
    EXPECT_EQ("bob", Profile(ini, "Default", "LastID")) << "further settings come last and win";
    const int port = atoi(Profile(ini, "OPTION", "WebServerPort").c_str());
    EXPECT_GT(port, 0) << "a free port for the messenger's own web server";
    EXPECT_LT(port, 65536);

    char password[64];
    ASSERT_EQ(1, Util_ReadLoginPassword("*carol", password, sizeof(password)));
    EXPECT_STREQ("alice-pw", password);
    EXPECT_EQ(std::string::npos, ReadAll(ini).find("alice-pw")) << "the password is never stored in clear";
}

TEST_F(ProgramFolderTest, KeepsAGivenWebServerPort)
{
    m_Setup.PeerPort = 8123;
    ASSERT_EQ(1, PF_MakeProgramFolder(m_Setup, &m_Error)) << m_Error;
    EXPECT_EQ("8123", Profile(m_Setup.Folder + "\\KeloMsgr.ini", "OPTION", "WebServerPort"));
}

TEST_F(ProgramFolderTest, ReportsWhatIsMissing)
{
    const struct {
        const char* name;
        void (*change)(CProgramFolderSetup*);
        const char* reason;
    } cases[] = {
        {"no program", [](CProgramFolderSetup* s) { s->Programs = {"KeloMsgr.exe", "Absent.exe"}; },
         "cannot copy Absent.exe"},
        {"no libraries", [](CProgramFolderSetup* s) { s->BinFolder += "\\none"; }, "cannot copy KeloMsgr.exe"},
        {"no password", [](CProgramFolderSetup* s) { s->Password.clear(); }, "a user id, a password"},
        {"no service", [](CProgramFolderSetup* s) { s->ServiceBase.clear(); }, "a user id, a password"},
        {"no folder", [](CProgramFolderSetup* s) { s->Folder.clear(); }, "cannot make the folder"},
    };
    for (const auto& c : cases) {
        CProgramFolderSetup setup = m_Setup;
        c.change(&setup);
        EXPECT_EQ(0, PF_MakeProgramFolder(setup, &m_Error)) << c.name;
        EXPECT_NE(std::string::npos, m_Error.find(c.reason)) << c.name << ": " << m_Error;
    }
    CProgramFolderSetup noLibraries = m_Setup;
    noLibraries.Programs.clear();
    noLibraries.BinFolder = m_Root + "\\install";
    EXPECT_EQ(0, PF_MakeProgramFolder(noLibraries, &m_Error));
    EXPECT_NE(std::string::npos, m_Error.find("no libraries in")) << m_Error;
}

}  // namespace
