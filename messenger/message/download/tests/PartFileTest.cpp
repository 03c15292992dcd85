// A download's part file: resumed where it stopped, named only when whole.
#include "PartFile.h"

#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(PartFile, OnlyACommittedFileTakesTheName)
{
    CTempProgramFolder folder;
    const std::string target = folder.File("photo.jpg");
    {
        CPartFile part;
        ASSERT_TRUE(part.Open(target));
        EXPECT_EQ(0u, part.Offset());
        ASSERT_TRUE(part.Write("abc", 3));
        part.Close();
    }
    EXPECT_FALSE(Test_Exists(target)) << "a broken-off download left a file under the name";
    EXPECT_EQ("abc", Test_ReadFile(target + ".part"));

    CPartFile resumed;
    ASSERT_TRUE(resumed.Open(target));
    EXPECT_EQ(3u, resumed.Offset()) << "a resume starts after the bytes already there";
    ASSERT_TRUE(resumed.Write("def", 3));
    EXPECT_EQ(6u, resumed.Offset());
    ASSERT_TRUE(resumed.Commit());
    EXPECT_EQ("abcdef", Test_ReadFile(target));
    EXPECT_FALSE(Test_Exists(target + ".part"));
}

TEST(PartFile, ReplacesAnOldFileOnlyWhenWhole)
{
    CTempProgramFolder folder;
    const std::string target = folder.File("old.txt");
    Test_WriteFile(target, "the old text");
    CPartFile part;
    ASSERT_TRUE(part.Open(target));
    ASSERT_TRUE(part.Write("new", 3));
    EXPECT_EQ("the old text", Test_ReadFile(target)) << "overwritten before the download ended";
    part.Discard();
    EXPECT_EQ("the old text", Test_ReadFile(target));
    EXPECT_FALSE(Test_Exists(target + ".part"));

    ASSERT_TRUE(part.Open(target));
    ASSERT_TRUE(part.Write("new", 3));
    ASSERT_TRUE(part.Truncate());
    ASSERT_TRUE(part.Write("fresh", 5));
    ASSERT_TRUE(part.Commit());
    EXPECT_EQ("fresh", Test_ReadFile(target));
}

TEST(PartFile, AWriteErrorEndsTheFile)
{
    CTempProgramFolder folder;
    const std::string target = folder.File("a.bin");
    CPartFile part;
    ASSERT_TRUE(part.Open(target));
    ASSERT_TRUE(part.Write("abc", 3));
    // Bytes the process cannot read make the system refuse the write.
    EXPECT_FALSE(part.Write(reinterpret_cast<const char*>(1), 16));
    EXPECT_TRUE(part.Failed());
    EXPECT_FALSE(part.Write("def", 3)) << "writes went on after an error";
    EXPECT_FALSE(part.Commit());
    EXPECT_FALSE(Test_Exists(target));
}

TEST(PartFile, AFolderThatCannotHoldItRefuses)
{
    CTempProgramFolder folder;
    CPartFile part;
    EXPECT_FALSE(part.Open(folder.File("no such folder\\a.bin")));
    EXPECT_FALSE(part.Write("a", 1));
    EXPECT_FALSE(part.Commit());
}

TEST(PartFile, AnEndedDownloadKeepsOnlyWhatCanBeResumed)
{
    struct Case {
        const char* Name;
        const char* Kept;  // in the part file before, null for none
        const char* Written;
        bool WriteFails;
        bool Complete;
        const char* Target;  // under the name afterwards, null for none
        const char* Part;    // left as the part file, null for none
    } cases[] = {
        {"complete", nullptr, "abc", false, true, "abc", nullptr},
        {"a complete resume", "ab", "cd", false, true, "abcd", nullptr},
        {"broken off", nullptr, "abc", false, false, nullptr, "abc"},
        {"a broken-off resume that got nothing", "ab", "", false, false, nullptr, "ab"},
        {"nothing came", nullptr, "", false, false, nullptr, nullptr},
        {"a write failed", "ab", "cd", true, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        CTempProgramFolder folder;
        const std::string target = folder.File("f.bin");
        if (c.Kept)
            Test_WriteFile(target + ".part", c.Kept);
        CPartFile part;
        ASSERT_TRUE(part.Open(target)) << c.Name;
        if (*c.Written) {
            ASSERT_TRUE(part.Write(c.Written, strlen(c.Written))) << c.Name;
        }
        if (c.WriteFails) {
            EXPECT_FALSE(part.Write(reinterpret_cast<const char*>(1), 16)) << c.Name;
        }
        EXPECT_EQ(c.Target != nullptr, part.End(c.Complete)) << c.Name;
        EXPECT_EQ(c.Target != nullptr, Test_Exists(target)) << c.Name;
        EXPECT_EQ(c.Part != nullptr, Test_Exists(target + ".part")) << c.Name;
        if (c.Target) {
            EXPECT_EQ(c.Target, Test_ReadFile(target)) << c.Name;
        }
        if (c.Part) {
            EXPECT_EQ(c.Part, Test_ReadFile(target + ".part")) << c.Name;
        }
    }
}

}  // namespace
