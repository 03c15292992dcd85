// The send-dialog openers of the items hand the recipients and the dialog's
// kind to the opener the message windows install.
#include "TreeOpeners.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct CSendCall {
    HWND Owner;
    std::string Ids;
    std::string Names;
    int Type;
    std::string Preset;
};

std::vector<CSendCall> g_Calls;
INT_PTR g_Result = 0;

INT_PTR RecordSendDialog(HWND owner, const char* ids, const char* names, int type, const char* preset)
{
    g_Calls.push_back({owner, ids ? ids : "(null)", names ? names : "(null)", type, preset ? preset : "(null)"});
    return g_Result;
}

class OpenerTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_Calls.clear();
        Tree_SetSendDialogOpener(RecordSendDialog);
    }
    void TearDown() override { Tree_SetSendDialogOpener(nullptr); }
};

TEST_F(OpenerTest, EachOpenerNamesItsDialogAndRecipients)
{
    const HWND owner = reinterpret_cast<HWND>(0x1234);
    struct Case {
        const char* Name;
        std::function<int()> Open;
        int Type;
        int Returned;  // with the dialog answering 2 (cancelled)
    } cases[] = {
        {"message", [&] { return Tree_OpenMessageDialog("bob carol", "Bob Carol", owner, nullptr); }, 1, 1},
        {"chat request", [&] { return Tree_OpenChatRequestDialog("bob carol", "Bob Carol", owner); }, 2, 2},
        {"file", [&] { return Tree_OpenFileSendDialog("bob carol", "Bob Carol", owner); }, 4, 2},
    };
    g_Result = 2;
    for (const Case& c : cases) {
        g_Calls.clear();
        EXPECT_EQ(c.Returned, c.Open()) << c.Name;
        ASSERT_EQ(1u, g_Calls.size()) << c.Name;
        EXPECT_EQ(owner, g_Calls[0].Owner) << c.Name;
        EXPECT_EQ("bob carol", g_Calls[0].Ids) << c.Name;
        EXPECT_EQ("Bob Carol", g_Calls[0].Names) << c.Name;
        EXPECT_EQ(c.Type, g_Calls[0].Type) << c.Name;
        EXPECT_EQ("(null)", g_Calls[0].Preset) << c.Name;
    }
}

// A file given from outside (the command line, a second start) reaches the file
// send dialog as its preset, for nobody yet.
TEST_F(OpenerTest, AFileFromOutsideOpensTheFileDialogWithIt)
{
    const HWND owner = reinterpret_cast<HWND>(0x1234);
    g_Result = 1;
    EXPECT_EQ(1, Tree_OpenFileSendForFile("\"C:\\docs\\a b.txt\"", owner));
    ASSERT_EQ(1u, g_Calls.size());
    EXPECT_EQ(owner, g_Calls[0].Owner);
    EXPECT_EQ(4, g_Calls[0].Type);
    EXPECT_EQ("(null)", g_Calls[0].Ids);
    EXPECT_EQ("\"C:\\docs\\a b.txt\"", g_Calls[0].Preset);
}

TEST_F(OpenerTest, TreeCommandsOpenEmptyMessageAndChatDialogs)
{
    EXPECT_EQ(1, Tree_DefaultCommand(nullptr, 40007, nullptr));
    EXPECT_EQ(1, Tree_DefaultCommand(nullptr, 40008, nullptr));
    ASSERT_EQ(2u, g_Calls.size());
    EXPECT_EQ(1, g_Calls[0].Type);
    EXPECT_EQ(2, g_Calls[1].Type);
    for (const CSendCall& call : g_Calls)
        EXPECT_EQ("(null)", call.Ids) << "type " << call.Type;
}

TEST_F(OpenerTest, WithoutMessageWindowsNothingOpens)
{
    Tree_SetSendDialogOpener(nullptr);
    EXPECT_EQ(0, Tree_OpenMessageDialog("bob", "Bob", nullptr, nullptr));
    EXPECT_EQ(0, Tree_OpenChatRequestDialog("bob", "Bob", nullptr));
    EXPECT_EQ(0, Tree_OpenFileSendForFile("C:\\a.txt", nullptr));
    EXPECT_TRUE(g_Calls.empty());
}

struct CChatStartCall {
    std::string Ids, Names, RoomUrl, Category;
};
std::vector<CChatStartCall> g_ChatStarts;

int RecordChatStart(HWND, const char* ids, const char* names, const char* roomUrl, const char* category)
{
    const auto text = [](const char* t) { return std::string(t ? t : "(null)"); };
    g_ChatStarts.push_back({text(ids), text(names), text(roomUrl), text(category)});
    return g_Result;
}

// The chat-invite opener hands its recipients (and a link's room) to the
// chat start dialog the chat glue installs, and returns what it ended with.
TEST_F(OpenerTest, TheChatInviteOpenerRunsTheChatStartDialog)
{
    g_ChatStarts.clear();
    EXPECT_EQ(0, Tree_OpenChatInviteDialog("bob", "Bob")) << "nothing installed";
    EXPECT_TRUE(g_ChatStarts.empty());
    Tree_SetChatStartOpener(RecordChatStart);
    g_Result = 1;
    EXPECT_EQ(1, Tree_OpenChatInviteDialog("bob carol", "Bob Carol"));
    g_Result = 0;
    EXPECT_EQ(0, Tree_OpenChatInviteDialog(nullptr, nullptr, "http://chat.example/r1", "games"));
    Tree_SetChatStartOpener(nullptr);
    ASSERT_EQ(2u, g_ChatStarts.size());
    EXPECT_EQ("bob carol", g_ChatStarts[0].Ids);
    EXPECT_EQ("Bob Carol", g_ChatStarts[0].Names);
    EXPECT_EQ("(null)", g_ChatStarts[0].RoomUrl);
    EXPECT_EQ("(null)", g_ChatStarts[1].Ids);
    EXPECT_EQ("http://chat.example/r1", g_ChatStarts[1].RoomUrl);
    EXPECT_EQ("games", g_ChatStarts[1].Category);
}

}  // namespace
