#include "UserSettings.h"

#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UserSettings, SavedLoginPasswordFollowsSavePasswd)
{
    CTempProgramFolder folder;
    const char* id = "kim@home.net";
    char text[64];
    EXPECT_EQ(1, Util_WriteLoginPassword(id, "pw-1234"));
    EXPECT_EQ(0, Util_ReadLoginPassword(id, text, sizeof(text))) << "stored without SavePasswd";
    EXPECT_EQ(std::string::npos, Test_ReadFile(Util_GetProgramIniPath()).find("Password="));

    Util_SetSavePassword(id, 1);
    EXPECT_EQ(1, Util_WriteLoginPassword(id, "pw-1234"));
    EXPECT_EQ(std::string::npos, Test_ReadFile(Util_GetProgramIniPath()).find("pw-1234"));
    EXPECT_EQ(1, Util_ReadLoginPassword(id, text, sizeof(text)));
    EXPECT_STREQ("pw-1234", text);

    Util_SetSavePassword(id, 0);
    EXPECT_EQ(0, Util_ReadLoginPassword(id, text, sizeof(text)));
    EXPECT_EQ(std::string::npos, Test_ReadFile(Util_GetProgramIniPath()).find("Password="))
        << "clearing SavePasswd left the password behind";
}

TEST(UserSettings, MailPasswordIsKeptProtected)
{
    CTempProgramFolder folder;
    char text[64];
    EXPECT_EQ(1, Util_WriteMailPassword("lee@home.net", "mail-pw"));
    EXPECT_EQ(std::string::npos, Test_ReadFile(Util_GetProgramIniPath()).find("mail-pw"));
    EXPECT_EQ(1, Util_ReadMailPassword("lee@home.net", text, sizeof(text)));
    EXPECT_STREQ("mail-pw", text);
    EXPECT_EQ(0, Util_ReadMailPassword("kim@home.net", text, sizeof(text))) << "another user's section";
    EXPECT_EQ(1, Util_WriteMailPassword("lee@home.net", ""));
    EXPECT_EQ(std::string::npos, Test_ReadFile(Util_GetProgramIniPath()).find("EMailPassword"));
}

TEST(UserSettings, SectionsStayTheirOwn)
{
    CTempProgramFolder folder;
    const char* crafted = "x]\r\n[OPTION";
    Util_WriteUserInt(crafted, "TopWindow", 1);
    EXPECT_EQ(0, Util_ReadIniInt("OPTION", "TopWindow", 0)) << "a crafted id wrote into section OPTION";
    EXPECT_EQ(1, Util_ReadUserInt(crafted, "TopWindow", 0));
    Util_WriteUserString("lee@home.net", "Pop3Server", "pop.home.net");
    char text[32];
    EXPECT_EQ(12u, Util_ReadUserString("lee@home.net", "Pop3Server", text, sizeof(text)));
    EXPECT_EQ(0u, Util_ReadUserString("", "Pop3Server", text, sizeof(text)));
    EXPECT_EQ(0, Util_WriteUserInt("", "SavePasswd", 1));
}

}  // namespace
