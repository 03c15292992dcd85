#include "UrlCommandText.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlCommandText, WhatEachTextAsksFor)
{
    struct Case {
        const char* Text;
        UrlCommandKind Kind;
        const char* Address;
        const char* Category;
        const char* ChannelType;
        const char* ChannelUrl;
        const char* Path;
    } cases[] = {
        {"quill://CREATECHATROOM?http://chat.example/r1&Category=games", URLCMD_CREATE_ROOM, "http://chat.example/r1",
         "games", "", "", ""},
        {"Quill://createChatRoom?http://chat.example/r1", URLCMD_CREATE_ROOM, "http://chat.example/r1", " ", "", "", ""},
        {"quill://CREATECHATROOM", URLCMD_NONE, "", "", "", "", ""},
        {"quill://CREATECHATROOM?file:///c:/windows/system32", URLCMD_NONE, "", "", "", "", ""},
        {"quill://JOINCHATROOM?http://chat.example/room?id=3&x=1", URLCMD_JOIN_ROOM,
         "http://chat.example/room?id=3&x=1", "", "", "", ""},
        {"quill://JOINCHATROOM?ftp://chat.example/room", URLCMD_NONE, "", "", "", "", ""},
        {"quill://JOINCHATROOM?http://chat.example/a b", URLCMD_NONE, "", "", "", "", ""},
        {"quill://JOINCHATROOM?http://", URLCMD_NONE, "", "", "", "", ""},
        {"quill://GOCHANNEL?Type=Table&rdfurl=http://svc/ch1", URLCMD_GO_CHANNEL, "", "", "Table", "http://svc/ch1", ""},
        {"QUILL://gochannel?rdfurl=http://svc/ch1&Type=Table", URLCMD_GO_CHANNEL, "", "", "Table", "http://svc/ch1", ""},
        {"quill://GOCHANNEL?type=Table", URLCMD_NONE, "", "", "", "", ""},
        {"quill://GOCHANNEL", URLCMD_NONE, "", "", "", "", ""},
        // Links that carry a login only fill the login dialog at start-up;
        // here they ask for nothing.
        {"quill://login?QPN=alice&password=alice-pw", URLCMD_NONE, "", "", "", "", ""},
        {"quill://chat?QPN=bob&room=7", URLCMD_NONE, "", "", "", "", ""},
        {"/SKIN Z:\\skins\\blue.skn", URLCMD_SKIN, "", "", "", "", "Z:\\skins\\blue.skn"},
        {"/skin c:\\a.skn", URLCMD_SKIN, "", "", "", "", "c:\\a.skn"},
        {"C:\\docs\\report.txt", URLCMD_FILE, "", "", "", "", "C:\\docs\\report.txt"},
        {"", URLCMD_NONE, "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const CUrlCommand command = Main_ParseUrlCommand(c.Text);
        EXPECT_EQ(c.Kind, command.Kind) << c.Text;
        EXPECT_EQ(c.Address, command.Address) << c.Text;
        EXPECT_EQ(c.Category, command.Category) << c.Text;
        EXPECT_EQ(c.ChannelType, command.ChannelType) << c.Text;
        EXPECT_EQ(c.ChannelUrl, command.ChannelUrl) << c.Text;
        EXPECT_EQ(c.Path, command.Path) << c.Text;
    }
    EXPECT_EQ(URLCMD_NONE, Main_ParseUrlCommand(nullptr).Kind);
}

}  // namespace
