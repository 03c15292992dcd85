// The standard headers and cookie by edition, stored login, target kind.
#include "StandardHeaders.h"

#include "AuthToken.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::map<std::string, std::string> ParseBlock(const std::string& block)
{
    std::map<std::string, std::string> headers;
    size_t pos = 0;
    while (pos < block.size()) {
        size_t end = block.find("\r\n", pos);
        if (end == std::string::npos)
            end = block.size();
        const std::string line = block.substr(pos, end - pos);
        const size_t colon = line.find(": ");
        EXPECT_NE(std::string::npos, colon) << "not a header line: " << line;
        EXPECT_EQ(0u, headers.count(line.substr(0, colon))) << "header twice: " << line;
        headers[line.substr(0, colon)] = colon == std::string::npos ? "" : line.substr(colon + 2);
        pos = end + 2;
    }
    return headers;
}

NETHEADERINPUT BaseInput()
{
    NETHEADERINPUT in = {};
    in.FullId = "kim@home.test";
    in.LoginId = "kim";
    in.UserNumber = "5150";
    in.HomeDomain = "home.test";
    in.LoginIdDomain = "";
    in.StoredPassword = "Secret!1";
    in.TargetId = "lee@home.test";
    in.EditionName = "";
    in.OwnEdition = 1;
    in.LoginAuth = "PartnerAuth9";
    in.Language = "Korean";
    in.LocalAddress = "10.1.2.3";
    in.PortHeader = "LocalPort";
    in.LocalPort = 7979;
    in.SessionCookie = "TM_TOKEN=abc;TM_SESSION=def";
    return in;
}

TEST(StandardHeaders, ByEditionLoginAndTarget)
{
    struct Case {
        const char* name;
        const char* edition;
        int own, talvo, storedLogin, service, peer;
        const char* authorization;  // user:password in clear
        bool authKey, contentType;  // the peer token goes to peers alone
        const char* cookie;
    } cases[] = {
        {"own edition, service host", "", 1, 0, 0, 1, 0, "kim@home.test: ", false, false,
         "From=Quill;id=kim;QPN=5150;TM_TOKEN=abc;TM_SESSION=def"},
        {"authentication request", "", 1, 0, 1, 1, 0, "5150:Secret!1", false, false,
         "From=Quill;id=kim;QPN=5150;TM_TOKEN=abc;TM_SESSION=def"},
        {"stored login to an outside host", "", 1, 0, 1, 0, 0, "kim@home.test: ", false, false,
         "From=Quill;id=kim;QPN=5150"},
        {"stored login to a peer", "", 1, 0, 1, 0, 1, "kim@home.test: ", true, true,
         "From=Quill;id=kim;QPN=5150;TM_TOKEN=abc;TM_SESSION=def"},
        {"outside host from a document", "", 1, 0, 0, 0, 0, "kim@home.test: ", false, false,
         "From=Quill;id=kim;QPN=5150"},
        {"partner edition, service host", "PARTNER", 0, 0, 0, 1, 0, "kim@home.test: ", false, false,
         "From=Quill;id=kim;QPN=5150;OEMVersion=PARTNER"},
        {"talvo edition, service host", "TALVO", 0, 1, 0, 1, 0, "kim@home.test: ", false, false,
         "From=Quill;id=kim;QPN=5150;Auth=PartnerAuth9;OEMVersion=TALVO"},
        {"talvo edition, outside host", "TALVO", 0, 1, 0, 0, 0, "kim@home.test: ", false, false,
         "From=Quill;id=kim;QPN=5150;OEMVersion=TALVO"},
    };
    for (const Case& c : cases) {
        NETHEADERINPUT in = BaseInput();
        in.EditionName = c.edition;
        in.OwnEdition = c.own;
        in.TalvoEdition = c.talvo;
        in.UseStoredLogin = c.storedLogin;
        in.ServiceHost = c.service;
        in.Peer = c.peer;
        std::string block, cookie;
        NetReq_BuildStandardHeaders(in, &block, &cookie);
        std::map<std::string, std::string> h = ParseBlock(block);
        EXPECT_EQ("kim@home.test", h["id"]) << c.name;
        EXPECT_EQ("5150", h["QPN"]) << c.name;
        EXPECT_EQ(NetReq_BasicAuth(c.authorization, nullptr), h["Authorization"]) << c.name;
        EXPECT_EQ(c.authKey, h.count("AuthKey") == 1) << c.name;
        if (c.authKey) {
            EXPECT_EQ(1, Crypt_CheckAuthKey(h["AuthKey"].c_str(), 0, "lee@home.test", "kim@home.test", 1)) << c.name;
        }
        EXPECT_EQ(c.contentType ? "quill/rdf" : "", h["Content-Type"]) << c.name;
        EXPECT_EQ(*c.edition ? c.edition : "", h["OEMVersion"]) << c.name;
        EXPECT_EQ("2.2", h["MSGR-VER"]) << c.name;
        EXPECT_EQ("Korean", h["QPLanguage"]) << c.name;
        EXPECT_EQ("10.1.2.3", h["MyAddress"]) << c.name;
        EXPECT_EQ("7979", h["LocalPort"]) << c.name;
        EXPECT_EQ("0", h["IsPrivateIP"]) << c.name;
        EXPECT_EQ(0u, h.count("OldQPN")) << c.name;
        EXPECT_EQ(c.cookie, cookie) << c.name;
        EXPECT_EQ(std::string::npos, cookie.find("pw=")) << c.name;
        EXPECT_EQ(std::string::npos, block.find("Secret!1")) << c.name << ": password in clear";
    }
}

TEST(StandardHeaders, OptionalHeadersAndNumbers)
{
    NETHEADERINPUT in = BaseInput();
    in.LocalAddress = "";
    in.OldNumber = 1;
    in.PrivateIp = -1;
    in.HomeDomain = "portal.test";
    in.LoginIdDomain = "PORTAL.test";
    in.UseStoredLogin = 1;
    in.ServiceHost = 1;
    in.StoredPassword = "";
    std::string block, cookie;
    NetReq_BuildStandardHeaders(in, &block, &cookie);
    std::map<std::string, std::string> h = ParseBlock(block);
    EXPECT_EQ(0u, h.count("MyAddress")) << block;
    EXPECT_EQ(0u, h.count("LocalPort")) << block;
    EXPECT_EQ("5150", h["OldQPN"]);
    EXPECT_EQ("kim", h["QPN"]) << "the login-id domain travels by login id";
    EXPECT_EQ("-1", h["IsPrivateIP"]);
    EXPECT_EQ(NetReq_BasicAuth("5150", ""), h["Authorization"]) << "no stored password: empty password";
}

TEST(StandardHeaders, NoLineEndReachesTheBlock)
{
    NETHEADERINPUT in = BaseInput();
    in.ServiceHost = 1;
    in.Language = "Korean\r\nX-Evil: 1";
    in.SessionCookie = "TM_TOKEN=a\r\nX-Evil: 2";
    std::string block, cookie;
    NetReq_BuildStandardHeaders(in, &block, &cookie);
    EXPECT_EQ(std::string::npos, block.find("X-Evil")) << block;
    std::string target;
    EXPECT_EQ(0, NetReq_AppendHeader(&target, "Cookie", cookie.c_str())) << "a cookie with a line end is refused";
    EXPECT_EQ(0, NetReq_AppendHeader(&target, "A: b", "c"));
    EXPECT_EQ(0, NetReq_AppendHeader(&target, "A", ""));
    EXPECT_TRUE(target.empty());
}

}  // namespace
