// "/CHECKAUTH " from a login helper that started the messenger.
#include "HandOverFixture.h"

#include <string>

namespace {

class CheckAuthTest : public HandOverTest {
protected:
    std::string CommandLine(const char* authType, const char* timeOut)
    {
        return std::string("/CHECKAUTH <child href=\"req1\" AuthType=\"") + authType + "\" LoginHelper=\""
            + std::to_string(HandleToLong(m_Helper.GetHandle())) + "\" ReturnHwnd=\"4660\" ReturnMsg=\"1025\""
            + " ReturnParam=\"-3\" TimeOut=\"" + timeOut + "\" />";
    }
};

TEST_F(CheckAuthTest, SixPropertiesQueueTheRequestAndKeepTheWindowHidden)
{
    Main_CheckAuthCommand(CommandLine("1", "60").c_str());
    ASSERT_EQ(1u, m_Helper.GetReceived().size());
    const ReceivedCopy& sent = m_Helper.GetReceived()[0];
    EXPECT_EQ(133u, sent.Kind);
    EXPECT_EQ(reinterpret_cast<WPARAM>(m_Main.GetHandle()), sent.Sender);
    EXPECT_EQ(HandleToLong(m_Main.GetHandle()), sent.Record.Messenger);
    EXPECT_EQ(1, sent.Record.AuthType);
    EXPECT_EQ(4660, sent.Record.ReturnHwnd);
    EXPECT_EQ(1025, sent.Record.ReturnMsg);
    EXPECT_EQ(-3, sent.Record.ReturnParam);
    EXPECT_EQ(60, sent.Record.TimeOut);
    EXPECT_EQ(0, sent.Record.Result);
    EXPECT_EQ(1, AuthQueue_GetCount());
    EXPECT_EQ(SW_HIDE, Main_GetShowCommand());
}

TEST_F(CheckAuthTest, IncompleteRequestsDoNothing)
{
    struct Case {
        const char* name;
        std::string commandLine;
    } cases[] = {
        {"one property empty", CommandLine("1", "")},
        {"one property missing", "/CHECKAUTH <child href=\"r\" AuthType=\"1\" LoginHelper=\"5\" ReturnHwnd=\"1\" "
                                 "ReturnMsg=\"1\" ReturnParam=\"1\" />"},
        {"nothing after the command", "/CHECKAUTH "},
        {"the command in other case", "/checkauth " + CommandLine("1", "60").substr(11)},
        {"not a document", "/CHECKAUTH AuthType=1"},
        {"reaching out of its list", "/CHECKAUTH </Topic><Topic id=\"QP:OnlineOption\"><child href=\"x\" /></Topic>"},
    };
    for (const Case& c : cases) {
        Main_CheckAuthCommand(c.commandLine.c_str());
        EXPECT_TRUE(m_Helper.GetReceived().empty()) << c.name;
        EXPECT_EQ(0, AuthQueue_GetCount()) << c.name;
        EXPECT_EQ(SW_SHOWNORMAL, Main_GetShowCommand()) << c.name;
    }
    EXPECT_EQ(nullptr, RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0)) << "the store outside the request";
}

} // namespace
