// The wire form of a record, its id, and the way back through the peer
// reader: what a user types must arrive unchanged.
#include "MessageIds.h"
#include "MsgRecord.h"
#include "MsgTypes.h"
#include "ResString.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class CRecordTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RDFLib_Initialize(); }
};

// "가" in code page 949.
const std::string kHangul = "\xB0\xA1";

// Equal, or where the two first part (long texts are not printed whole).
std::string Difference(const std::string& expected, const char* actual)
{
    const std::string got = actual ? actual : "";
    if (got == expected)
        return "";
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    return "lengths " + std::to_string(expected.size()) + " and " + std::to_string(got.size()) + ", first difference at "
        + std::to_string(at) + ": \"" + expected.substr(at, 20) + "\" against \"" + got.substr(at, 20) + "\"";
}

TEST_F(CRecordTest, WireFormKeepsItsOrderAndEscapesEveryValue)
{
    CMsgFields f;
    f.SenderId = "alice@quill.test";
    f.RecipientId = "bob";
    f.LoginName = "alice@quill.test";
    f.NickName = "A \"quoted\" <nick> & co";
    f.TypeWord = "MESSAGE";
    f.NetworkId = -1;
    f.BuddyType = 1;
    f.Content = "hi";
    f.Extra = "FEffects=\"1\" FSize=\"10\"";
    f.Attach = "bob; carol";
    const std::string element = Msg_BuildElement(f, "alice@quill.test17_1", "2026-12-17 13:00");
    EXPECT_EQ("<child href=\"alice@quill.test17_1\" Fromid=\"alice@quill.test\" Toid=\"bob\" From=\"alice\" To=\"bob\" "
              "NickName=\"A &quot;quoted&quot; &lt;nick&gt; &amp; co\" Time=\"2026-12-17 13:00\" MsgType=\"MESSAGE\" "
              "MStatus=\"0\" IsPrivateIP=\"-1\" BuddyType=\"1\" Content=\"aGk=\"  FEffects=\"1\" FSize=\"10\" "
              "Attach=\"bob; carol\" />",
              element);
}

TEST_F(CRecordTest, EmptyContentAndFileOfferForms)
{
    CMsgFields f;
    f.SenderId = "a@x";
    f.RecipientId = "b@x";
    f.TypeWord = "FILEOFFER";
    f.Attach = "C:\\files\\a.txt";
    f.FileOffer = 1;
    f.OwnUrl = "http://10.0.0.1:7979";
    const std::string element = Msg_BuildElement(f, "a@x1_1", "t");
    EXPECT_NE(std::string::npos, element.find(" Content=\"\" Attach=\"http://10.0.0.1:7979/File/QzpcZmlsZXNcYS50eHQ=\" />"))
        << element;
}

TEST_F(CRecordTest, IdsOfOneSecondStayApart)
{
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i)
        ids.insert(Msg_MakeRecordId("alice@quill.test", 1766000000));
    EXPECT_EQ(1000u, ids.size()) << "records of one sender and second share an id";
    EXPECT_EQ(0u, ids.begin()->find("alice@quill.test1766000000")) << *ids.begin();
}

// A long Korean line with awkward characters in every text goes through
// the peer reader and comes back byte for byte.
TEST_F(CRecordTest, TypedTextsSurviveThePeerReader)
{
    std::string line;
    for (int i = 0; i < 2048; ++i)
        line += kHangul;
    line += " <b>&amp;\"'";
    struct Case {
        const char* Name;
        std::string Nick;
        std::string Content;
        std::string Attach;
    } cases[] = {
        {"korean 2048", kHangul + "\"nick\"", line, "bob@quill.test; carol@quill.test"},
        {"markup", "<child href=\"x\" />", "</Topic></RDF:RDF>", "a&b<c>\"d\""},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        CMsgFields f;
        f.SenderId = "alice@quill.test";
        f.RecipientId = "bob@quill.test";
        f.NickName = c.Nick.c_str();
        f.TypeWord = "MESSAGE";
        f.Content = c.Content.c_str();
        f.Attach = c.Attach.c_str();
        const std::string id = Msg_MakeRecordId(f.SenderId, 1766000000);
        const std::string document = Msg_WrapResultList(Msg_BuildElement(f, id, "2026-12-17 13:00"));
        const std::string base = std::string("http://127.0.0.1:7979/") + c.Name;
        RDF_Resource root = RDF_MakePeerResource(base.c_str(), document.c_str(),
                                                 static_cast<ptrdiff_t>(document.size()));
        ASSERT_NE(nullptr, root) << c.Name;
        RDF_Resource record = RDF_GetFirstResult(root);
        ASSERT_NE(nullptr, record) << c.Name;
        EXPECT_EQ("", Difference(c.Nick, RDF_GetProperty(record, "NickName"))) << c.Name << ": NickName";
        EXPECT_EQ("", Difference(c.Attach, RDF_GetProperty(record, "Attach"))) << c.Name << ": Attach";
        std::string content;
        ASSERT_TRUE(Msg_DecodeBase64(RDF_GetProperty(record, "Content"), &content)) << c.Name;
        EXPECT_EQ("", Difference(c.Content, content.c_str())) << c.Name << ": Content";
    }
}

TEST_F(CRecordTest, KindsByTheirWords)
{
    const std::string message = Util_GetResString(IDS_MSGTYPE_MESSAGE, 0);
    const std::string system = Util_GetResString(IDS_MSGTYPE_SYSTEM, 0);
    const std::string mail = Util_GetResString(IDS_MSGTYPE_MAILNOTICE, 0);
    // Records this program builds itself carry these words.
    EXPECT_EQ("MESSAGE", message);
    EXPECT_EQ("SYSTEMMESSAGE", system);
    EXPECT_EQ("EMAILMESSAGE", mail);
    EXPECT_TRUE(Msg_IsConversationType(message.c_str()));
    EXPECT_FALSE(Msg_IsConversationType(system.c_str()));
    EXPECT_TRUE(Msg_IsListedType(system.c_str()));
    EXPECT_TRUE(Msg_IsListedType(mail.c_str()));
    EXPECT_FALSE(Msg_IsListedType("SetInfo"));
    EXPECT_FALSE(Msg_IsTypeWord("", IDS_MSGTYPE_MESSAGE));
    // A word handed over straight from the text slot, as the windows do.
    EXPECT_FALSE(Msg_IsTypeWord(Util_GetResString(IDS_MSGTYPE_MESSAGE, 0), IDS_MSGTYPE_FILEOFFER));
    EXPECT_TRUE(Msg_IsTypeWord(Util_GetResString(IDS_MSGTYPE_MESSAGE, 0), IDS_MSGTYPE_MESSAGE));
}

}  // namespace
