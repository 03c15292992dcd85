// The profile service over real HTTP.
#include "StandinFixture.h"

#include "Base64Url.h"

namespace {

// "Basic " and the standard base64 of the pair.
std::string BasicAuth(const std::string& pair)
{
    std::string text = Base64Url_Encode(pair);
    for (char& c : text)
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    text.append((4 - text.size() % 4) % 4, '=');
    return "Basic " + text;
}

class StandinProfileTest : public CStandinFixture {};

TEST_F(StandinProfileTest, NumericIdNeedsTheGuestAccount)
{
    struct Case {
        const char* Name;
        std::string Authorization;
        int Status;
    } cases[] = {
        {"guest", BasicAuth("19990001:7979"), 200},
        {"wrong password", BasicAuth("19990001:0000"), 401},
        {"no credentials", "", 401},
        {"not base64", "Basic !!!", 401},
    };
    for (const Case& c : cases) {
        std::vector<std::string> headers = {"TargetQPN: 12345678", "MyFriend: 0"};
        if (!c.Authorization.empty())
            headers.push_back("Authorization: " + c.Authorization);
        const CHttpReply reply = Send("GET", "/Profile", headers);
        EXPECT_EQ(c.Status, reply.Status) << c.Name;
        if (c.Status == 200) {
            EXPECT_EQ(1, Test_CountChildren(reply.Body)) << c.Name << ": " << reply.Body;
            EXPECT_NE(std::string::npos, reply.Body.find("/Profile#12345678@127.0.0.1\"")) << reply.Body;
            EXPECT_EQ("Numeric", Test_Attribute(reply.Body, "NickName"));
            EXPECT_EQ("1", Test_Attribute(reply.Body, "Gender"));
        }
    }
}

TEST_F(StandinProfileTest, OtherIdsByTheirLocalPart)
{
    const CHttpReply bob = Send("GET", "/Profile?id=bob");
    EXPECT_EQ(200, bob.Status);
    EXPECT_EQ("Bob", Test_Attribute(bob.Body, "NickName")) << bob.Body;
    EXPECT_EQ("M", Test_Attribute(bob.Body, "Gender")) << bob.Body;

    const CHttpReply nobody = Send("GET", "/Profile?id=nobody");
    EXPECT_EQ(200, nobody.Status);
    EXPECT_EQ(0, Test_CountChildren(nobody.Body)) << nobody.Body;
}

}  // namespace
