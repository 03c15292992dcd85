// Lines of a chat channel: a memo read back as a received record with what
// the user typed, each memo a record of its own, a line the library cannot
// take listed nowhere; and who hosts a one-to-one room.
#include "ChatLine.h"
#include "MsgRecord.h"
#include "OneToOneChat.h"
#include "Session.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class ChatLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RDFLib_Initialize();
        m_Folder.reset(new CTempProgramFolder());
        g_Session.SetCredentials("chatline", "");
        g_Session.SetLoginId("chatline");
    }
    void TearDown() override
    {
        g_Session.ClearCredentials();
        m_Folder.reset();
    }

    std::unique_ptr<CTempProgramFolder> m_Folder;
};

// "안녕 <b>&\"" in code page 949: markup and quotes must survive.
const char kText[] = "\xBE\xC8\xB3\xE7 <b>&\"";

TEST_F(ChatLineTest, AMemoBecomesARecordOfItsSenderWithWhatWasTyped)
{
    _CHAT_MESSAGE memo = {1, "Me", "CH", "12", "kim@quill.test", "Kim \"the\" <1st>", "Gulim & Co", 12, 3, 255, kText};
    RDF_Resource record = Msg_RecordFromChatMemo(&memo);
    ASSERT_NE(nullptr, record);
    EXPECT_STREQ("kim@quill.test", RDF_GetProperty(record, "Fromid"));
    EXPECT_STREQ(g_Session.GetFullId(), RDF_GetProperty(record, "Toid"));
    EXPECT_STREQ("kim", RDF_GetProperty(record, "From"));
    EXPECT_STREQ("Kim \"the\" <1st>", RDF_GetProperty(record, "NickName"));
    EXPECT_STREQ("MESSAGE", RDF_GetProperty(record, "MsgType"));
    EXPECT_STREQ("0", RDF_GetProperty(record, "MStatus"));
    std::string text;
    ASSERT_TRUE(Msg_DecodeBase64(RDF_GetProperty(record, "Content"), &text));
    EXPECT_EQ(kText, text);
    EXPECT_STREQ("Gulim & Co", RDF_GetProperty(record, "FFace"));
    EXPECT_STREQ("12", RDF_GetProperty(record, "FSize"));
    EXPECT_STREQ("3", RDF_GetProperty(record, "FEffects"));
    EXPECT_STREQ("255", RDF_GetProperty(record, "FColor"));
    EXPECT_EQ(16u, strlen(RDF_GetProperty(record, "Time")));

    RDF_Resource second = Msg_RecordFromChatMemo(&memo);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(record, second) << "two memos of one second stay two";
    EXPECT_STRNE(RDF_GetResourceUrl(record), RDF_GetResourceUrl(second));

    _CHAT_MESSAGE nobody = memo;
    nobody.UserId = "";
    EXPECT_EQ(nullptr, Msg_RecordFromChatMemo(&nobody));
    EXPECT_EQ(nullptr, Msg_RecordFromChatMemo(nullptr));
}

TEST_F(ChatLineTest, ALineWithoutAChatConnectionIsListedNowhere)
{
    _CHAT_MESSAGE memo = {2, "Me", "CH", "12", "kim@quill.test", "Kim", "Gulim", 10, 0, 0, "hello"};
    RDF_Resource echo = reinterpret_cast<RDF_Resource>(1);
    EXPECT_EQ(CHAT_ENOMEMOROOM, Msg_SendChatLine(&memo, &echo));
    EXPECT_EQ(nullptr, echo) << "the ordinary send follows; listing it here too would show it twice";
    _CHAT_MESSAGE nobody = memo;
    nobody.UserId = nullptr;
    EXPECT_GT(0, Msg_SendChatLine(&nobody, &echo));
}

TEST_F(ChatLineTest, SentLinesAreWrittenFromTheUserToThePeer)
{
    CChatLine line;
    line.FromId = "me@quill.test";
    line.ToId = "kim@quill.test";
    line.FromLogin = "me@quill.test";
    line.ToLogin = "kim@quill.test";
    line.ToNickName = "K&K";
    line.NickName = "Me";
    line.Text = "hi";
    line.Face = "Gulim";
    line.Size = 10;
    line.Style = 1;
    line.Color = 128;
    EXPECT_EQ("<child href=\"me@quill.test5_1\" Fromid=\"me@quill.test\" Toid=\"kim@quill.test\" From=\"me\" To=\"kim\" "
              "ToNickName=\"K&amp;K\" NickName=\"Me\" Time=\"2026-12-17 13:00\" MsgType=\"MESSAGE\" MStatus=\"0\" "
              "Content=\"aGk=\" FEffects=\"1\" FFace=\"Gulim\" FSize=\"10\" FColor=\"128\" />",
              Msg_BuildChatElement(line, "me@quill.test5_1", "2026-12-17 13:00"));
    line.ToNickName = nullptr;
    EXPECT_EQ(std::string::npos, Msg_BuildChatElement(line, "x", "t").find("ToNickName"))
        << "a received memo names no nickname of its receiver";
}

TEST(OneToOneStepTest, TheAddressesChooseWhoHosts)
{
    const struct {
        int Own, Peer;
        OneToOneStep Step;
    } cases[] = {
        {0, 0, ONETOONE_HOST},       {0, 5, ONETOONE_HOST},       {5, 5, ONETOONE_HOST},
        {5, 0, ONETOONE_ASK_PEER},   {5, 7, ONETOONE_NOTHING},    {-1, 0, ONETOONE_NOTHING},
        {0, -1, ONETOONE_NOTHING},   {-1, -1, ONETOONE_NOTHING},  {-2, 0, ONETOONE_NOTHING},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Step, Msg_ChooseOneToOneStep(c.Own, c.Peer)) << c.Own << " to " << c.Peer;
}

}  // namespace
