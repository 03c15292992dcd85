#include "LoginCommandLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IdCase {
    const char* CommandLine;
    const char* Id;        // "" when none is named
    const char* Password;  // "" when none is named
};

const IdCase kIdCases[] = {
    {"/QPN:alice", "alice", ""},
    {"/qpn:bob  ", "bob", ""},
    {"quill://open?QPN=carol&id=dave&password=pw1", "carol", "pw1"},
    {"quill://open?id=dave&password=s3cret", "dave", "s3cret"},
    {"\"QUILL://open?id=erin&password=x\"", "erin", "x"},
    // A parameter ending in "id" is not the id.
    {"quill://open?userid=mallory", "", ""},
    {"quill://open?mid=1&id=frank", "frank", ""},
    // Only links carry a password; a plain option is not a link.
    {"/QPN:gina password=pw", "gina password=pw", ""},
    {"/SkinReplace", "", ""},
    {"", "", ""},
    {"http://open?id=henry&password=pw", "", ""},
};

TEST(LoginCommandLineTest, InitialIdAndLinkPassword)
{
    for (const IdCase& test : kIdCases) {
        char id[100];
        char password[36];
        const int idFound = Login_ParseInitialId(test.CommandLine, id, sizeof(id));
        const int passwordFound = Login_ParseLinkPassword(test.CommandLine, password, sizeof(password));
        EXPECT_EQ(*test.Id != '\0', idFound == 1) << "command line [" << test.CommandLine << "]";
        EXPECT_STREQ(test.Id, id) << "command line [" << test.CommandLine << "]";
        EXPECT_EQ(*test.Password != '\0', passwordFound == 1) << "command line [" << test.CommandLine << "]";
        EXPECT_STREQ(test.Password, password) << "command line [" << test.CommandLine << "]";
    }
}

TEST(LoginCommandLineTest, ValuesThatDoNotFitAreRefusedWhole)
{
    const std::string longId(150, 'a');
    char id[100] = "untouched";
    EXPECT_EQ(0, Login_ParseInitialId(("/QPN:" + longId).c_str(), id, sizeof(id)));
    EXPECT_STREQ("", id) << "a cut id would log in as somebody else";

    char password[8] = "x";
    EXPECT_EQ(0, Login_ParseLinkPassword("quill://a?id=b&password=12345678", password, sizeof(password)));
    EXPECT_STREQ("", password);
    EXPECT_EQ(1, Login_ParseLinkPassword("quill://a?id=b&password=1234567", password, sizeof(password)));
    EXPECT_STREQ("1234567", password);
}

TEST(LoginCommandLineTest, SkinReplaceAloneCountsAsNoCommandLine)
{
    EXPECT_EQ(1, Login_IsEmptyOr("", "/SkinReplace"));
    EXPECT_EQ(1, Login_IsEmptyOr(nullptr, "/SkinReplace"));
    EXPECT_EQ(1, Login_IsEmptyOr(" /skinreplace ", "/SkinReplace"));
    EXPECT_EQ(0, Login_IsEmptyOr("/SkinReplace /QPN:a", "/SkinReplace"));
    EXPECT_EQ(0, Login_IsEmptyOr("/QPN:a", "/SkinReplace"));
}

}  // namespace
