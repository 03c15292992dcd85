// Messages from buddies: what reaches the message manager, what is refused,
// and that no body touches anything but its own records.
#include "PeerServerFixture.h"

#include <string>

namespace {

const char kBase[] = "http://127.0.0.1/Message";

class PeerMessageTest : public PeerServerTest {
protected:
    void SetUp() override
    {
        PeerServerTest::SetUp();
        RDF_DB db = RDFLib_GetDB();
        m_Privacy = RDF_GetResource(db, "QP:PrivacyList", 1);
        RDF_SetProperty(m_Privacy, "Option", "OnlyAllowList");
        m_Buddies = RDF_GetResource(db, "QP:PBuddyList", 1);
        m_Lee = RDF_GetResource(db, "pmtp:///lee@quill.test", 1);
        RDF_AppendChild(m_Buddies, m_Lee);
        RDF_SetProperty(m_Lee, "Status", "1");
        // A message taken earlier from the same address.
        m_Stored = RDF_GetResource(db, (std::string(kBase) + "#kim@quill.test1600000000").c_str(), 1);
        RDF_SetProperty(m_Stored, "Content", "b2xk");
        RDF_SetProperty(m_Stored, "Fromid", kBuddyId);
    }

    // Everything a body must not change, in one line.
    std::string Store()
    {
        std::string lists;
        RDF_Cursor c = RDF_GetChildren(m_Buddies);
        while (RDF_Resource r = RDF_Next(c))
            lists += std::string(RDF_GetResourceId(r)) + ",";
        RDF_DisposeCursor(c);
        RDF_Resource results = RDF_GetResource(RDFLib_GetDB(), (std::string(kBase) + "#ResultList").c_str(), 0);
        return std::string("privacy=") + Text(RDF_GetProperty(m_Privacy, "Option")) + " buddies=" + lists
               + " lee=" + Text(RDF_GetProperty(m_Lee, "Status")) + " stored=" + Text(RDF_GetProperty(m_Stored, "Content"))
               + "/" + Text(RDF_GetProperty(m_Stored, "Fromid")) + " results=" + std::to_string(RDF_CountChildren(results));
    }

    static const char* Text(const char* t) { return t ? t : "(none)"; }

    RDF_Resource m_Privacy = nullptr;
    RDF_Resource m_Buddies = nullptr;
    RDF_Resource m_Lee = nullptr;
    RDF_Resource m_Stored = nullptr;
};

TEST_F(PeerMessageTest, TwoMessagesReachTheManagerAsOneBatch)
{
    std::string body = Message("kim@quill.test1700000001", kBuddyId, "Zmlyc3Q=") + "\n"
                        + Message("kim@quill.test1700000002", "kim", "c2Vjb25k");
    CHttpResult r = SendPeer("PUT", "/Message", TOKEN_FRESH, body);
    ASSERT_EQ(200, r.Status);
    ASSERT_EQ(1u, s_Received.size()) << "one WM_COMMAND 40089 per request";
    RDF_Resource first = RDF_GetResource(RDFLib_GetDB(), (std::string(kBase) + "#kim@quill.test1700000001").c_str(), 0);
    RDF_Resource second = RDF_GetResource(RDFLib_GetDB(), (std::string(kBase) + "#kim@quill.test1700000002").c_str(), 0);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second) << "a Fromid without the domain names the same user once qualified";
    EXPECT_STREQ("Zmlyc3Q=", RDF_GetProperty(first, "Content"));
    EXPECT_TRUE(RDF_FindChild(RDF_GetResultList(s_Received[0]), first) && RDF_FindChild(RDF_GetResultList(s_Received[0]), second));
}

TEST_F(PeerMessageTest, HostileBodiesAreRefusedAndChangeNothing)
{
    const std::string ok = Message("kim@quill.test1700000010", kBuddyId, "aGk=") + "\n";
    struct Case {
        const char* name;
        std::string body;
        int expected;
    } cases[] = {
        {"an absolute id for the privacy list", ok + "<child id=\"QP:PrivacyList\" Option=\"AllowAllUsers\" />", 671},
        {"an rdf:href to the buddy list", ok + "<child rdf:href=\"QP:PBuddyList\" Fromid=\"kim@quill.test\" />", 671},
        {"a deletion of a buddy", ok + "<child href=\"pmtp:///lee@quill.test\" tv=\"delete\" Fromid=\"kim@quill.test\" />", 671},
        {"a deletion of a stored message", "<child href=\"kim@quill.test1600000000\" tv=\"delete\" Fromid=\"kim@quill.test\" />", 671},
        {"a closed wrapper", ok + "</Topic>\n<Topic id=\"QP:PBuddyList\"><child href=\"pmtp:///evil@x\" /></Topic>", 671},
        {"a closed root", ok + "</Topic></RDF:RDF><RDF:RDF><Topic id=\"QP:PrivacyList\" Option=\"x\"></Topic>", 671},
        {"nested elements", "<child href=\"m1\" Fromid=\"kim@quill.test\"><child href=\"QP:PBuddyList\" /></child>", 671},
        {"another sender", Message("lee@quill.test1700000011", "lee@quill.test", "aGk="), 674},
        {"another sender behind a good one", ok + Message("lee@quill.test1700000012", "lee@quill.test", "aGk="), 674},
        {"no sender", "<child href=\"kim@quill.test1700000013\" Content=\"aGk=\" />", 674},
        {"another sender rewriting a stored message", Message("kim@quill.test1600000000", "lee@quill.test", "bmV3"), 674},
        {"a system message from a peer",
         "<child href=\"kim@quill.test1700000014\" Fromid=\"kim@quill.test\" MsgType=\"SYSTEMMESSAGE\" Content=\"aGk=\" />", 674},
        {"a mail notice behind a good one",
         ok + "<child href=\"kim@quill.test1700000015\" Fromid=\"kim@quill.test\" MsgType=\"EMAILMESSAGE\" />", 674},
    };
    for (const Case& c : cases) {
        const std::string before = Store();
        s_Received.clear();
        CHttpResult r = SendPeer("PUT", "/Message", TOKEN_FRESH, c.body);
        EXPECT_EQ(c.expected, r.Status) << c.name;
        EXPECT_TRUE(s_Received.empty()) << c.name << ": nothing reaches the manager";
        EXPECT_EQ(before, Store()) << c.name;
        EXPECT_EQ(nullptr, RDF_GetResource(RDFLib_GetDB(), (std::string(kBase) + "#kim@quill.test1700000010").c_str(), 0))
            << c.name << ": not even the good element is kept";
    }
}

TEST_F(PeerMessageTest, AbsoluteHrefsStayUnderTheMessageBase)
{
    // A direct presence notice names the sender's user resource; peers may
    // name any resource so, and each lands among the sender's own records.
    const char* hrefs[] = {"QP:PrivacyList", "QP:PBuddyList", "pmtp:///lee@quill.test", "pmtp:///kim@quill.test"};
    for (const char* href : hrefs) {
        const std::string before = Store();
        std::string body = std::string("<child href=\"") + href
                           + "\" Fromid=\"kim@quill.test\" MsgType=\"SetInfo\" Status=\"0\" Option=\"AllowAllUsers\" />";
        CHttpResult r = SendPeer("PUT", "/Message", TOKEN_FRESH, body);
        EXPECT_EQ(200, r.Status) << href;
        RDF_Resource record = RDF_GetResource(RDFLib_GetDB(), (std::string(kBase) + "#" + href).c_str(), 0);
        EXPECT_NE(nullptr, record) << href << " is read under the base";
        RDF_RemoveChild(RDF_GetResource(RDFLib_GetDB(), (std::string(kBase) + "#ResultList").c_str(), 0), record);
        EXPECT_EQ(before, Store()) << href;
    }
}

TEST_F(PeerMessageTest, ManagerThatPumpsMessagesDoesNotReenterTheServer)
{
    s_PumpOnReceiveMs = 400;
    CHttpResult r = SendPeer("PUT", "/Message", TOKEN_FRESH, Message("kim@quill.test1700000100", kBuddyId, "aGk="));
    EXPECT_EQ(200, r.Status);
    EXPECT_EQ(1u, s_Received.size());
    s_PumpOnReceiveMs = 0;
    EXPECT_EQ(200, SendPeer("GET", "/Dummy", TOKEN_FRESH).Status) << "the server goes on afterwards";
}

// A body of exactly `size` bytes holding one message.
std::string BodyOfSize(size_t size, const std::string& href)
{
    std::string head = "<child href=\"" + href + "\" Fromid=\"kim@quill.test\" Content=\"";
    std::string tail = "\" />";
    return head + std::string(size - head.size() - tail.size(), 'A') + tail;
}

TEST_F(PeerMessageTest, BodyLimit)
{
    struct Case {
        size_t size;
        int expected;
    } cases[] = {
        // The longest Korean line with 1,000 bytes of recipients.
        {5464 + 1000 + 600, 200},
        {16383, 200},
        {16384, 671},
        {65536, 671},
    };
    for (const Case& c : cases) {
        s_Received.clear();
        std::string href = "kim@quill.test" + std::to_string(1700001000 + c.size);
        CHttpResult r = SendPeer("PUT", "/Message", TOKEN_FRESH, BodyOfSize(c.size, href));
        EXPECT_EQ(c.expected, r.Status) << c.size << " bytes";
        EXPECT_EQ(c.expected == 200 ? 1u : 0u, s_Received.size()) << c.size << " bytes";
    }
}

TEST_F(PeerMessageTest, OversizedBodyIsRefusedBeforeItIsSent)
{
    // Only the head and a first slice go out; the answer must not wait for
    // the other 60 KB.
    std::string head = Peer_RequestText("PUT", "/Message", BuddyHeaders(TOKEN_FRESH), "");
    head.replace(head.find("Content-Length: 0"), 17, "Content-Length: 65536");
    CHttpResult r = Peer_Exchange(Port(), {head + std::string(1000, 'A')});
    EXPECT_EQ(671, r.Status);
    EXPECT_TRUE(s_Received.empty());
}

TEST_F(PeerMessageTest, BodyInThreeSegmentsWithPauses)
{
    std::string body = BodyOfSize(3000, "kim@quill.test1700002000");
    std::string text = Peer_RequestText("PUT", "/Message", BuddyHeaders(TOKEN_FRESH), body);
    size_t bodyStart = text.size() - body.size();
    std::vector<std::string> chunks = {text.substr(0, bodyStart + 1000), text.substr(bodyStart + 1000, 1000),
                                       text.substr(bodyStart + 2000)};
    CHttpResult r = Peer_Exchange(Port(), chunks, 400);
    ASSERT_EQ(200, r.Status);
    ASSERT_EQ(1u, s_Received.size());
    RDF_Resource record = RDF_GetResource(RDFLib_GetDB(), (std::string(kBase) + "#kim@quill.test1700002000").c_str(), 0);
    ASSERT_NE(nullptr, record);
    const char* content = RDF_GetProperty(record, "Content");
    EXPECT_EQ(body.size() - body.find("Content=\"") - 9 - 4, content ? strlen(content) : 0u) << "the whole content arrived";
}

}  // namespace
