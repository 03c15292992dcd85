// The stored side of the login: recent ids and the configuration refresh.
#include "LoginDialog.h"
#include "LoginRecentIds.h"

#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ServiceConfig.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

RecentIds MakeRecent(std::initializer_list<const char*> ids)
{
    RecentIds recent = {};
    int slot = 0;
    for (const char* id : ids)
        snprintf(recent.Slots[slot++], kRecentIdSize, "%s", id);
    return recent;
}

std::string Describe(const std::vector<std::pair<int, std::string>>& list)
{
    std::string text;
    for (const auto& entry : list)
        text += "QPN" + std::to_string(entry.first) + "=" + entry.second + " ";
    return text;
}

TEST(LoginRecentIdsTest, NextListKeepsSlotNumbers)
{
    const RecentIds five = MakeRecent({"a1", "b2", "c3", "d4", "e5"});
    EXPECT_EQ("QPN0=c3 QPN1=a1 QPN2=b2 QPN4=d4 ", Describe(Login_NextRecentIds("c3", &five)))
        << "the third of five: a gap where it stood, the fifth dropped";
    EXPECT_EQ("QPN0=new QPN1=a1 QPN2=b2 QPN3=c3 QPN4=d4 ", Describe(Login_NextRecentIds("new", &five)));
    const RecentIds none = MakeRecent({});
    EXPECT_EQ("QPN0=a1 ", Describe(Login_NextRecentIds("a1", &none)));
}

TEST(LoginRecentIdsTest, SectionRoundTripInFileOrder)
{
    CTempProgramFolder folder;
    Test_WriteFile(Util_GetProgramIniPath(),
                   "[RecentQPNs]\r\nQPN0=a1\r\nQPN1=b2\r\nQPN2=c3\r\nQPN4=d4\r\nQPN3=e5\r\n[Other]\r\nx=1\r\n");
    RecentIds read;
    EXPECT_EQ(5, Login_ReadRecentIds(&read));
    const char* expected[] = {"a1", "b2", "c3", "d4", "e5"};
    for (int slot = 0; slot < kRecentIdSlots; ++slot)
        EXPECT_STREQ(expected[slot], read.Slots[slot]) << "slot " << slot;

    ASSERT_EQ(1, Login_WriteRecentIds("c3", &read));
    RecentIds again;
    EXPECT_EQ(4, Login_ReadRecentIds(&again));
    char value[64];
    Util_ReadIniString("RecentQPNs", "QPN3", "gone", value, sizeof(value));
    EXPECT_STREQ("gone", value) << "the old QPN3 must not survive under the gap's number";
    Util_ReadIniString("RecentQPNs", "QPN4", "", value, sizeof(value));
    EXPECT_STREQ("d4", value);
    Util_ReadIniString("Other", "x", "", value, sizeof(value));
    EXPECT_STREQ("1", value) << "other sections stay";
}

TEST(LoginRecentIdsTest, LongValuesAreCutToTheSlot)
{
    CTempProgramFolder folder;
    const std::string longId(1500, 'z');
    Test_WriteFile(Util_GetProgramIniPath(), "[RecentQPNs]\r\nQPN0=" + longId + "\r\nQPN1=b\r\n");
    RecentIds read;
    EXPECT_EQ(2, Login_ReadRecentIds(&read));
    EXPECT_EQ(kRecentIdSize - 1, strlen(read.Slots[0]));
    EXPECT_STREQ("b", read.Slots[1]);
}

struct ConfigCase {
    const char* Name;
    const char* ResourceInf;
    const char* StoredVersion;  // null: not stored
    const char* ConfigText;     // null: no config.ini
    const char* ServerVersion;
    int Need;
};

const ConfigCase kConfigCases[] = {
    {"same version, file present", "", "7", "[Server]\r\n", "7", 0},
    {"server version changed", "", "7", "[Server]\r\n", "8", 1},
    {"nothing stored yet", "", nullptr, "[Server]\r\n", "7", 1},
    {"config.ini missing", "", "7", nullptr, "7", 1},
    {"config.ini empty", "", "7", "", "7", 1},
    {"fetch always", "[Default]\r\nGetConfigAlways=1\r\n", "7", "[Server]\r\n", "7", 1},
    {"server sends no version", "", nullptr, nullptr, "", 0},
};

TEST(LoginConfigTest, NeedConfigTable)
{
    for (const ConfigCase& test : kConfigCases) {
        CTempProgramFolder folder(test.ResourceInf);
        if (test.StoredVersion)
            Util_WriteIniString("Config", "Version", test.StoredVersion);
        if (test.ConfigText)
            Test_WriteFile(folder.File("config.ini"), test.ConfigText);
        EXPECT_EQ(test.Need, Login_NeedConfig(test.ServerVersion)) << test.Name;
    }
    EXPECT_EQ(0, Login_NeedConfig(nullptr));
}

TEST(LoginConfigTest, WriteStoresTextAndVersionSoTheNextCheckIsCurrent)
{
    CTempProgramFolder folder;
    Test_WriteFile(folder.File("config.ini"), "[Partner]\r\nDomainName=old.example\r\n");
    Util_WriteIniString("Config", "Version", "1");
    ASSERT_EQ(1, Login_NeedConfig("2"));
    const char* text = "[Partner]\r\nDomainName=new.example\r\n";
    ASSERT_EQ(1, Login_WriteConfig(text));
    EXPECT_EQ(text, Test_ReadFile(folder.File("config.ini")));
    char version[16];
    Util_ReadIniString("Config", "Version", "", version, sizeof(version));
    EXPECT_STREQ("2", version);
    EXPECT_STREQ("new.example", Config_GetHomeDomain()) << "the bases and home domain are read anew";
    EXPECT_EQ(0, Login_NeedConfig("2"));
}

TEST(LoginConfigTest, EmptyReplyKeepsTheOldFile)
{
    CTempProgramFolder folder;
    Test_WriteFile(folder.File("config.ini"), "[Server]\r\nConfig=http://keep\r\n");
    Util_WriteIniString("Config", "Version", "1");
    ASSERT_EQ(1, Login_NeedConfig("2"));
    EXPECT_EQ(0, Login_WriteConfig(""));
    EXPECT_EQ(0, Login_WriteConfig(nullptr));
    EXPECT_EQ("[Server]\r\nConfig=http://keep\r\n", Test_ReadFile(folder.File("config.ini")));
    char version[16];
    Util_ReadIniString("Config", "Version", "", version, sizeof(version));
    EXPECT_STREQ("1", version) << "the version of a file not written is not stored";
}

}  // namespace
