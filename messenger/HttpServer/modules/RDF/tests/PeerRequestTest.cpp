// Which requests the peer server serves, by method, path, headers, token and
// secure mode, and what it answers.
#include "PeerServerFixture.h"

#include "LogFile.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

using PeerRequestTest = PeerServerTest;

enum ContentType { TYPE_PEER, TYPE_NONE, TYPE_HTML };

TEST_F(PeerRequestTest, RequestTable)
{
    const std::string message = Message("kim@quill.test1700000000", kBuddyId, "aGk=");
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        ContentType type;
        TokenKind token;
        int secure;
        std::string body;
        int expected;
    } cases[] = {
        {"probe", "GET", "/Dummy", TYPE_PEER, TOKEN_FRESH, 1, "", 200},
        {"probe, old token", "GET", "/Dummy", TYPE_PEER, TOKEN_OLD, 1, "", 674},
        {"probe, no token", "GET", "/Dummy", TYPE_PEER, TOKEN_ABSENT, 1, "", 674},
        {"probe, token for another user", "GET", "/Dummy", TYPE_PEER, TOKEN_OTHER_TARGET, 1, "", 674},
        {"probe, token of another sender", "GET", "/Dummy", TYPE_PEER, TOKEN_OTHER_SENDER, 1, "", 674},
        {"probe, token on the numbers", "GET", "/Dummy", TYPE_PEER, TOKEN_NUMBERS, 1, "", 200},
        {"probe, no token, secure mode off", "GET", "/Dummy", TYPE_PEER, TOKEN_ABSENT, 0, "", 200},
        {"probe, token for another user, secure mode off", "GET", "/Dummy", TYPE_PEER, TOKEN_OTHER_TARGET, 0, "", 200},
        {"probe without a content type", "GET", "/Dummy", TYPE_NONE, TOKEN_FRESH, 1, "", 404},
        {"probe as a web page", "GET", "/Dummy", TYPE_HTML, TOKEN_FRESH, 1, "", 404},
        {"a page of the document folder", "GET", "/index.html", TYPE_NONE, TOKEN_ABSENT, 1, "", 404},
        {"status", "GET", "/GetInfo", TYPE_PEER, TOKEN_FRESH, 1, "", 200},
        {"status, old token", "GET", "/GetInfo", TYPE_PEER, TOKEN_OLD, 1, "", 674},
        {"unknown path", "GET", "/Nothing", TYPE_PEER, TOKEN_FRESH, 1, "", 671},
        {"file not offered", "GET", "/File/QzpcYS50eHQ=", TYPE_PEER, TOKEN_FRESH, 1, "", 675},
        {"file, no token", "GET", "/File/QzpcYS50eHQ=", TYPE_PEER, TOKEN_ABSENT, 1, "", 674},
        {"message", "PUT", "/Message", TYPE_PEER, TOKEN_FRESH, 1, message, 200},
        {"message, mixed-case path", "PUT", "/message", TYPE_PEER, TOKEN_FRESH, 1, message, 200},
        {"message, old token", "PUT", "/Message", TYPE_PEER, TOKEN_OLD, 1, message, 674},
        {"message, no token", "PUT", "/Message", TYPE_PEER, TOKEN_ABSENT, 1, message, 674},
        {"message, token for another user", "PUT", "/Message", TYPE_PEER, TOKEN_OTHER_TARGET, 1, message, 674},
        {"message, token on the numbers only", "PUT", "/Message", TYPE_PEER, TOKEN_NUMBERS, 1, message, 674},
        {"message, secure mode off", "PUT", "/Message", TYPE_PEER, TOKEN_ABSENT, 0, message, 200},
        {"message without a content type", "PUT", "/Message", TYPE_NONE, TOKEN_FRESH, 1, message, 404},
        {"message to another path", "PUT", "/GetInfo", TYPE_PEER, TOKEN_FRESH, 1, message, 671},
        {"empty message body", "PUT", "/Message", TYPE_PEER, TOKEN_FRESH, 1, "", 671},
        {"POST", "POST", "/Message", TYPE_PEER, TOKEN_FRESH, 1, message, 602},
        {"DELETE", "DELETE", "/Message", TYPE_PEER, TOKEN_FRESH, 1, "", 602},
        {"OPTIONS", "OPTIONS", "/Dummy", TYPE_PEER, TOKEN_FRESH, 1, "", 602},
        {"unknown method", "BREW", "/Dummy", TYPE_PEER, TOKEN_FRESH, 1, "", 603},
    };
    for (const Case& c : cases) {
        s_SecureMode = c.secure;
        s_Received.clear();
        HeaderList headers = BuddyHeaders(c.token);
        if (c.type != TYPE_PEER) {
            headers.erase(headers.begin());
            if (c.type == TYPE_HTML)
                headers.push_back({"Content-Type", "text/html"});
        }
        CHttpResult r = Send(c.method, c.path, headers, c.body);
        EXPECT_EQ(c.expected, r.Status) << c.name << ": " << c.method << " " << c.path;
        const bool delivered = c.expected == 200 && std::string(c.method) == "PUT";
        EXPECT_EQ(delivered ? 1u : 0u, s_Received.size()) << c.name << ": messages handed to the manager";
    }
}

TEST_F(PeerRequestTest, ProbeAndStatusReplies)
{
    CHttpResult probe = SendPeer("GET", "/Dummy", TOKEN_FRESH);
    EXPECT_EQ(200, probe.Status);
    EXPECT_EQ("OK", probe.Body);
    EXPECT_EQ("quill/rdf", probe.Header("Content-Type"));

    CHttpResult status = SendPeer("GET", "/GetInfo", TOKEN_FRESH);
    ASSERT_EQ(200, status.Status);
    EXPECT_EQ("<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"pmtp:///10000001\" Status=\"Online\" "
              "NickName=\"Me &amp; &lt;&quot;You&quot;&gt;\"  IsPrivateIP=\"0\" />\n</Topic>\n</RDF:RDF>",
              status.Body)
        << "the nickname is escaped";
}

// Anyone who reaches the port may send: a request is written out only once
// its token passed, so refused ones cannot fill the log.
TEST_F(PeerRequestTest, OnlyCheckedRequestsAreLoggedInFull)
{
    Util_SetModuleFolder(Folder().c_str());
    Util_WriteDefaultString("Log", "1");
    const std::string path = Folder() + "\\peer.log";
    DeleteFileA(path.c_str());
    g_LogFile.Open(path.c_str());
    const std::string hostile = Message("kim@quill.test1700000001", kBuddyId, std::string(3000, 'H'));
    const std::string accepted = Message("kim@quill.test1700000002", kBuddyId, "QUNDRVBURUQ=");
    EXPECT_EQ(674, SendPeer("PUT", "/Message?pw=s3cr3t", TOKEN_ABSENT, hostile).Status);
    EXPECT_EQ(674, SendPeer("PUT", "/Message", TOKEN_OLD, hostile).Status);
    EXPECT_EQ(200, SendPeer("PUT", "/Message", TOKEN_FRESH, accepted).Status);
    g_LogFile.Close();
    Util_WriteDefaultString("Log", "0");
    Util_SetModuleFolder(nullptr);

    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string log = text.str();
    EXPECT_EQ(std::string::npos, log.find("HHHH")) << "a refused body reached the log:\n" << log.substr(0, 600);
    EXPECT_EQ(std::string::npos, log.find("s3cr3t")) << log.substr(0, 600);
    EXPECT_NE(std::string::npos, log.find("Authorization Failed. /Message")) << log.substr(0, 600);
    EXPECT_NE(std::string::npos, log.find("QUNDRVBURUQ=")) << "the accepted message is logged:\n" << log;
    EXPECT_LT(log.size(), 4000u) << "two refusals and one message";
}

}  // namespace
