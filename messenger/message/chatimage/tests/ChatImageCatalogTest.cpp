// Reading "chatimg.cid" and cutting shown texts at their tags.
#include "ChatImageCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kHeader = "#00\tNIMB_CHAT_IMG_DEF\n";
const std::string kEnd = "#00\tEND_CHAT_IMG_DEF\n";

std::string Names(const std::vector<ChatImgEntry>& entries)
{
    std::string names;
    for (const ChatImgEntry& entry : entries)
        names += std::to_string(entry.Number) + ":" + entry.Name + "=" + entry.File + ";";
    return names;
}

TEST(ChatImageCatalogTest, ReadsTheCatalogByItsLineRules)
{
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"groups and images, CR LF lines",
         kHeader + "#01\tFaces\tfaces.bmp\r\n#99\tsmile\tsmile.bmp\r\n#02\tSad\tsad.bmp\n#99\tcry\tcry.bmp\n" + kEnd,
         "1:Faces=faces.bmp;99:smile=smile.bmp;2:Sad=sad.bmp;99:cry=cry.bmp;"},
        {"lines after the end line are ignored", kHeader + "#01\tA\ta.bmp\n" + kEnd + "#99\tlate\tlate.bmp\n",
         "1:A=a.bmp;"},
        {"a digit and a letter read as one digit", kHeader + "#5x\tFive\tfive.bmp\n", "5:Five=five.bmp;"},
        {"a line with a blank ends the reading, keeping what was read",
         kHeader + "#01\tA\ta.bmp\n #99\tb\tb.bmp\n#99\tc\tc.bmp\n", "1:A=a.bmp;"},
        {"the end of the file keeps the entries", kHeader + "#01\tA\ta.bmp", "1:A=a.bmp;"},
        {"a group line without its second tab empties everything",
         kHeader + "#01\tA\ta.bmp\n#99\tb\tb.bmp\n#02\tbroken\n", ""},
        {"no tab at the fourth place empties everything", kHeader + "#01\tA\ta.bmp\n#001\tB\tb.bmp\n", ""},
        {"another #00 line empties everything", kHeader + "#01\tA\ta.bmp\n#00\tSOMETHING\n", ""},
        {"a wrong header", "#00\tNIMB_CHAT_IMG\n#01\tA\ta.bmp\n", ""},
        {"an empty file", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Names(ChatImg_ParseCatalog(c.text))) << c.name;
}

class ChatImageTagTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChatImg_ClearCatalog();
        ChatImg_AddEntry(1, "Faces", "faces.bmp");
        ChatImg_AddEntry(kChatImgImage, "smile", "smile.bmp");
        ChatImg_AddEntry(kChatImgImage, "\xBF\xF4\xC0\xBD", "laugh.bmp");
    }
    void TearDown() override { ChatImg_ClearCatalog(); }

    static std::string Chunks(const std::string& text)
    {
        std::string out;
        for (const ChatImgChunk& chunk : ChatImg_SplitTags(text))
            out += chunk.Image ? "[" + chunk.Text + "|" + chunk.Tag + "]" : "(" + chunk.Text + ")";
        return out;
    }
};

TEST_F(ChatImageTagTest, KnownTagsBecomeImagesAndTheRestStaysText)
{
    const std::string longName(kChatImgTagMax, 's');
    ChatImg_AddEntry(kChatImgImage, longName, "long.bmp");
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"a tag between texts", "hi <smile> there", "(hi )[smile.bmp|<smile>]( there)"},
        {"a Korean name", "<\xBF\xF4\xC0\xBD>", "[laugh.bmp|<\xBF\xF4\xC0\xBD>]"},
        {"an unknown tag keeps its brackets", "a <frown> b", "(a <frown> b)"},
        {"a '<' without a later '>' is shown once", "1 < 2 and <smile", "(1 < 2 and <smile)"},
        {"a tag of 100 characters is never looked up", "<" + longName + ">", "(<" + longName + ">)"},
        {"a group's name finds its file too", "<Faces>", "[faces.bmp|<Faces>]"},
        {"two tags in a row", "<smile><smile>", "[smile.bmp|<smile>][smile.bmp|<smile>]"},
        {"no tag", "plain", "(plain)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Chunks(c.text)) << c.name;
    EXPECT_STREQ("smile.bmp", ChatImg_FindFile("smile"));
    EXPECT_EQ(nullptr, ChatImg_FindFile("Smile"));
}

TEST_F(ChatImageTagTest, AnEmptyCatalogLeavesTagsAsText)
{
    ChatImg_ClearCatalog();
    EXPECT_EQ("(hi <smile>)", Chunks("hi <smile>"));
}

}  // namespace
