// The stand-in's pure text work: the reply writer, the record reader, the
// seed file, the command line and the form codec.
#include "MessageElement.h"
#include "ResultList.h"
#include "SeedFile.h"
#include "StandinOptions.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

TEST(StandinResultList, WritesTheExactResultListForm)
{
    CResultItem leaf;
    leaf.Href = "pmtp:///bob@x";
    leaf.Add("NickName", "a\"b<c>&d\r\ne");
    CResultItem group;
    group.Href = "G";
    group.IsContainer = true;
    group.Children.push_back(leaf);
    CResultItem empty;
    empty.Href = "E";
    empty.IsContainer = true;
    EXPECT_EQ("<RDF:RDF>\n<Topic id=\"ResultList\" >\n"
              "    <child>\n    <Topic id=\"G\">\n"
              "        <child href=\"pmtp:///bob@x\" NickName=\"a&quot;b&lt;c&gt;&amp;d  e\" />\n"
              "    </Topic>\n    </child>\n"
              "    <child>\n    <Topic id=\"E\">\n    </Topic>\n    </child>\n"
              "\n</Topic>\n</RDF:RDF>\n",
              Standin_WriteResultList({group, empty}));
    EXPECT_EQ("<RDF:RDF>\n<Topic id=\"ResultList\" >\n\n</Topic>\n</RDF:RDF>\n", Standin_WriteResultList({}));
}

TEST(StandinMessageElement, ReadsOnlyOneFlatRecordWithASafeHref)
{
    const struct {
        const char* body;
        bool accepted;
        const char* href;
        size_t attributes;
    } cases[] = {
        {"<child href=\"a1\" From=\"x\" />", true, "a1", 1},
        {"\r\n <child href=\"SetInfo:///12\" Content=\"\" />\r\n", true, "SetInfo:///12", 1},
        {"<child href=\"a1\" tv=\"delete\" id=\"z\" rdf:href=\"q\" x=\"1\" x=\"2\" />", true, "a1", 1},
        {"<child href=\"a1&amp;b\" />", true, "a1&b", 0},
        {"<child href=\"SetInfo:///12x\" />", false, "", 0},
        {"<child href=\"SetInfo:///\" />", false, "", 0},
        {"<child href=\"http://h/x\" />", false, "", 0},
        {"<child href=\"a\" href=\"b\" />", false, "", 0},
        {"<child From=\"x\" />", false, "", 0},
        {"<child href=\"a1\">", false, "", 0},
        {"<child href=\"a1\" x=1 />", false, "", 0},
        {"<child href=\"a1\" x=\"1 />", false, "", 0},
        {"<childx href=\"a1\" />", false, "", 0},
        {"<child href=\"a1\" /> trailing", false, "", 0},
        {"", false, "", 0},
    };
    for (const auto& c : cases) {
        CResultItem record;
        EXPECT_EQ(c.accepted ? 1 : 0, Record_Parse(c.body, &record)) << c.body;
        if (!c.accepted)
            continue;
        EXPECT_EQ(c.href, record.Href) << c.body;
        EXPECT_EQ(c.attributes, record.Attributes.size()) << c.body;
    }
    CResultItem record;
    ASSERT_EQ(1, Record_Parse("<child href=\"a\" NickName=\"&lt;b&gt; &quot;c&quot; &amp;amp; &x\" />", &record));
    EXPECT_EQ("<b> \"c\" &amp; &x", Record_GetAttribute(record, "NickName")) << "entities are decoded once";
}

TEST(StandinSeedFile, ReadsUsersAndBuddiesAndNamesTheWrongLine)
{
    CUserStore store;
    CSeedSettings settings;
    int badLine = -1;
    ASSERT_EQ(1, Seed_Read("# users\nuser bob b-pw\n\nuser alice a pw Alice Smith\ndomain example.org\n"
                           "buddy alice Friends bob\ndummykey k 1\nchatchannel QP 10 The Lounge\nchatchannel KV 20\n",
                           &store, &settings, &badLine))
        << "line " << badLine;
    EXPECT_EQ("example.org", store.Domain());
    EXPECT_EQ("k 1", settings.DummyKey);
    EXPECT_EQ((std::vector<std::string>{"bob", "alice"}), settings.UserIds) << "as written, in file order";
    const CUser* bob = store.Find("BOB@example.org");
    ASSERT_NE(nullptr, bob);
    EXPECT_EQ("bob", bob->NickName) << "the id when no nickname is given";
    EXPECT_EQ(nullptr, store.Find("bob@other.org"));
    ASSERT_EQ(2u, settings.ChatChannels.size());
    EXPECT_EQ("QP", settings.ChatChannels[0].ServId);
    EXPECT_EQ("10", settings.ChatChannels[0].CatId);
    EXPECT_EQ("The Lounge", settings.ChatChannels[0].Name);
    EXPECT_EQ("KV_20", settings.ChatChannels[1].Name) << "the channel's name when none is given";

    const struct {
        const char* text;
        int line;
    } bad[] = {
        {"user alice\n", 1},
        {"user a p\nbuddy a Friends nobody\n", 2},
        {"user a p\nbuddy nobody Friends a\n", 2},
        {"user a p\nbuddy a Friends\n", 2},
        {"user a p\n\n#\nfriend a\n", 4},
        {"dummykey\n", 1},
        {"user a p\nchatchannel QP\n", 2},
        {"user a p\nprivate nobody 1\n", 2},
        {"user a p\nprivate a 0\n", 2},
        {"user a p\nprivate a -2\n", 2},
        {"user a p\nprivate a 1x\n", 2},
        {"user a p\nprivate a 1 2\n", 2},
        {"user a p\nprivate a\n", 2},
    };
    for (const auto& c : bad) {
        CUserStore s;
        EXPECT_EQ(0, Seed_Read(c.text, &s, &settings, &badLine)) << c.text;
        EXPECT_EQ(c.line, badLine) << c.text;
    }
}

TEST(StandinSeedFile, APrivateLinePutsOnlyThatUserBehindItsNetwork)
{
    CUserStore store;
    CSeedSettings settings;
    int badLine = 0;
    ASSERT_EQ(1, Seed_Read("user a p\nuser b p\nprivate B 7\n", &store, &settings, &badLine)) << badLine;
    EXPECT_EQ(7, store.Find("b")->PrivateNetwork) << "ids compare case-blind";
    EXPECT_EQ(0, store.Find("a")->PrivateNetwork) << "a public address without the line";
}

TEST(StandinSeedFile, BuddyOrderIsKeptPerGroup)
{
    CUserStore store;
    CSeedSettings settings;
    int badLine = 0;
    ASSERT_EQ(1, Seed_Read("user a p\nuser b p\nuser c p\nbuddy a G2 c\nbuddy a G1 b\nbuddy a G2 b\n", &store,
                           &settings, &badLine));
    const CUser* a = store.Find("a");
    ASSERT_EQ(2u, a->Groups.size());
    EXPECT_EQ("G2", a->Groups[0].Name);
    EXPECT_EQ((std::vector<std::string>{"c@127.0.0.1", "b@127.0.0.1"}), a->Groups[0].Buddies);
}

TEST(StandinOptions, ReadsTheCommandLine)
{
    const char* good[] = {"QuillStandin", "-port", "0", "-seed", "s.txt", "-log", "l.txt", "-template", "t.ini",
                          "-chatport", "-1"};
    CStandinOptions options;
    std::string error;
    ASSERT_EQ(1, Standin_ParseOptions(11, good, &options, &error)) << error;
    EXPECT_EQ(0, options.Port);
    EXPECT_EQ(-1, options.ChatPort) << "no chat server";
    EXPECT_EQ("s.txt", options.SeedPath);
    EXPECT_EQ("l.txt", options.ServedLogPath);
    EXPECT_EQ("t.ini", options.TemplatePath);

    const std::vector<std::vector<const char*>> bad = {
        {"QuillStandin", "-port"},        {"QuillStandin", "-port", "65536"}, {"QuillStandin", "-port", "-1"},
        {"QuillStandin", "-port", "8x"},  {"QuillStandin", "-port", ""},      {"QuillStandin", "-verbose", "1"},
        {"QuillStandin", "-chatport", "-2"},
    };
    for (const auto& argv : bad) {
        CStandinOptions o;
        EXPECT_EQ(0, Standin_ParseOptions(static_cast<int>(argv.size()), argv.data(), &o, &error)) << argv.back();
        EXPECT_FALSE(error.empty());
    }
}

TEST(StandinTextCodec, FormCodingMatchesTheClientsForms)
{
    const struct {
        const char* encoded;
        const char* decoded;
    } decode[] = {
        {"a+b", "a b"}, {"%41%2b", "A+"}, {"100%", "100%"}, {"%4g", "%4g"}, {"%", "%"}, {"", ""},
    };
    for (const auto& c : decode)
        EXPECT_EQ(c.decoded, Text_FormDecode(c.encoded)) << c.encoded;
    EXPECT_EQ("Alice+%3CA%26B%3E*-.@_%B0", Text_FormEncode("Alice <A&B>*-.@_\xB0"));
    EXPECT_EQ("x y", Text_FormDecode(Text_FormEncode("x y")));

    const auto query = Text_ParseQuery("dummy=7979&ID=al%40ce&pw=a+b&flag&=x");
    EXPECT_EQ("al@ce", query.at("id"));
    EXPECT_EQ("a b", query.at("pw"));
    EXPECT_EQ("", query.at("flag"));
    const auto cookie = Text_ParseCookie("From=Quill;id=a; TM_SESSION=k-_1 ;TM_TOKEN=t;;junk");
    EXPECT_EQ("k-_1", cookie.at("TM_SESSION"));
    EXPECT_EQ("t", cookie.at("TM_TOKEN"));
    EXPECT_EQ(0u, cookie.count("junk"));
    const auto lines = Text_ParseColonLines("Status:Busy\r\nUserDefined:Char:cat&State:x\r\nbad\nRedirCS:");
    EXPECT_EQ("Busy", lines.at("status"));
    EXPECT_EQ("Char:cat&State:x", lines.at("userdefined"));
    EXPECT_EQ("", lines.at("redircs"));
    EXPECT_EQ((std::vector<std::string>{"a", "b@x", "c"}), Text_SplitIds(" a,b@x; c  "));
}
