#include "PPCPParser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

typedef std::vector<std::pair<std::string, std::string>> Items;

struct ParseCase {
    const char* Name;
    std::string Text;
    bool Valid;
    const char* Command;
    const char* Host;  // null: no host
    uint16_t Port;
    Items Expected;
};

std::string Value(const CPPCPParser& parser, const std::string& key, bool* found)
{
    char* value = nullptr;
    int length = -1;
    *found = parser.GetValue(key.c_str(), &value, &length) == 1;
    return *found ? std::string(value, static_cast<size_t>(length)) : std::string();
}

const std::string LongKey(32, 'k');
const std::string LongestKey(31, 'k');

const std::vector<ParseCase> ParseCases = {
    {"plain", "ppcp:///ping?a:1=x\r\n", true, "ping", nullptr, 0, {{"a", "x"}}},
    {"item length field", "ppcp:///ping:5?a:1=x\r\n", true, "ping", nullptr, 0, {{"a", "x"}}},
    {"item length not a number", "ppcp:///ping:zz?a:1=x\r\n", true, "ping", nullptr, 0, {{"a", "x"}}},
    {"host and port", "ppcp://10.0.0.1:7001/roominfo?title:4=room&maxmembers:1=5\r\n", true,
     "roominfo", "10.0.0.1", 7001, {{"title", "room"}, {"maxmembers", "5"}}},
    {"host without port", "ppcp://chat.host/x?k:0=\r\n", true, "x", "chat.host", 0, {{"k", ""}}},
    {"empty value between others", "ppcp:///x?a:0=&b:1=y\r\n", true, "x", nullptr, 0,
     {{"a", ""}, {"b", "y"}}},
    {"value with & = : ?", "ppcp:///message?data:9=a&b=c:d?e&nick:2=me\r\n", true, "message",
     nullptr, 0, {{"data", "a&b=c:d?e"}, {"nick", "me"}}},
    {"value with CR LF", "ppcp:///message?data:4=a\r\nb&n:1=z\r\n", true, "message", nullptr, 0,
     {{"data", "a\r\nb"}, {"n", "z"}}},
    {"high bytes", "ppcp:///message?nick:4=\xC7\xD1\xB1\xDB\r\n", true, "message", nullptr, 0,
     {{"nick", "\xC7\xD1\xB1\xDB"}}},
    {"value shorter than its length", "ppcp:///m?a:5=xy\r\n", false, "", nullptr, 0, {}},
    {"value longer than its length", "ppcp:///m?a:1=xy\r\n", true, "m", nullptr, 0, {{"a", "x"}}},
    {"huge length", "ppcp:///m?a:99999999999999999999=x\r\n", false, "", nullptr, 0, {}},
    {"length past 32 bits", "ppcp:///m?a:4294967297=x\r\n", false, "", nullptr, 0, {}},
    {"negative length", "ppcp:///m?a:-1=x\r\n", false, "", nullptr, 0, {}},
    {"signed length", "ppcp:///m?a:+1=x\r\n", false, "", nullptr, 0, {}},
    {"blank in length", "ppcp:///m?a: 1=x\r\n", false, "", nullptr, 0, {}},
    {"empty length", "ppcp:///m?a:=x\r\n", false, "", nullptr, 0, {}},
    {"item without =", "ppcp:///m?a:1x\r\n", false, "", nullptr, 0, {}},
    {"? without items", "ppcp:///ping?\r\n", false, "", nullptr, 0, {}},
    {"missing ?", "ppcp:///ping\r\n", true, "", nullptr, 0, {}},
    {"missing /", "ppcp://host\r\n", true, "", nullptr, 0, {}},
    {"empty command", "ppcp:///?a:1=x\r\n", true, "", nullptr, 0, {{"a", "x"}}},
    {"empty host with port", "ppcp://:7001/cmd?a:1=x\r\n", true, "cmd", nullptr, 7001, {{"a", "x"}}},
    {"port not a number", "ppcp://h:7a/cmd?a:1=x\r\n", false, "", nullptr, 0, {}},
    {"port past 16 bits", "ppcp://h:70000/cmd?a:1=x\r\n", false, "", nullptr, 0, {}},
    {"empty port", "ppcp://h:/cmd?a:1=x\r\n", false, "", nullptr, 0, {}},
    {"upper-case scheme", "PPCP:///ping?a:1=x\r\n", false, "", nullptr, 0, {}},
    {"bytes before the scheme", "junk ppcp:///ping?a:1=x\r\n", true, "ping", nullptr, 0, {{"a", "x"}}},
    {"longest key", "ppcp:///m?" + LongestKey + ":1=x\r\n", true, "m", nullptr, 0, {{LongestKey, "x"}}},
    {"key too long", "ppcp:///m?" + LongKey + ":1=x\r\n", false, "", nullptr, 0, {}},
    {"key across a line end", "ppcp:///m?a\r\n:1=x\r\n", false, "", nullptr, 0, {}},
    {"no line end", "ppcp:///m?a:1=x&b:2=yz", true, "m", nullptr, 0, {{"a", "x"}, {"b", "yz"}}},
};

// Each line read from a text and read in place from a taken line.
TEST(PPCPParser, ParsesTableOfLines)
{
    for (bool inPlace : {false, true})
    for (const ParseCase& c : ParseCases) {
        CPPCPParser parser;
        std::string line = c.Text;
        EXPECT_EQ(c.Valid ? 1 : 0, inPlace ? parser.TakeURL(&line) : parser.SetURL(c.Text.c_str())) << c.Name;
        EXPECT_EQ(c.Valid ? 1 : 0, parser.IsValid()) << c.Name;
        if (!c.Valid) {
            EXPECT_EQ(0, parser.GetItemCount()) << c.Name;
            continue;
        }
        EXPECT_STREQ(c.Command, parser.GetCommand()) << c.Name;
        if (c.Host) {
            EXPECT_STREQ(c.Host, parser.GetIPAddress()) << c.Name;
        } else {
            EXPECT_EQ(nullptr, parser.GetIPAddress()) << c.Name << ": " << parser.GetIPAddress();
        }
        EXPECT_EQ(c.Port, parser.GetPort()) << c.Name;
        EXPECT_EQ(static_cast<int>(c.Expected.size()), parser.GetItemCount()) << c.Name;
        for (const auto& item : c.Expected) {
            bool found = false;
            std::string value = Value(parser, item.first, &found);
            EXPECT_TRUE(found) << c.Name << ": key " << item.first;
            EXPECT_EQ(item.second, value) << c.Name << ": key " << item.first;
        }
    }
}

// A line read in place is the message's until it is handed back: the
// caller's string is empty meanwhile, and gets the same buffer back.
TEST(PPCPParser, ATakenLineIsReadInPlaceAndHandedBack)
{
    std::string line = "ppcp://h:7/list?a:3=x&y&b:4=1\r\n2&c:0=";
    line.reserve(4096);
    const char* buffer = line.data();
    CPPCPParser parser;
    ASSERT_EQ(1, parser.TakeURL(&line));
    EXPECT_TRUE(line.empty());
    ASSERT_EQ(3, parser.GetItemCount());
    EXPECT_EQ(buffer + 20, parser.GetItem(0)->GetValue());
    EXPECT_STREQ("x&y", parser.GetItem(0)->GetValue());
    EXPECT_STREQ("1\r\n2", parser.GetItem(1)->GetValue());
    EXPECT_STREQ("", parser.GetItem(2)->GetValue());
    EXPECT_STREQ("list", parser.GetCommand());
    EXPECT_STREQ("h", parser.GetIPAddress());
    // Built again from its items, not from the line it cut up.
    char* text = nullptr;
    int length = 0;
    parser.GetURL(&text, &length, 0);
    EXPECT_STREQ("ppcp://h:7/list?a:3=x&y&b:4=1\r\n2&c:0=\r\n", text);
    parser.ReturnText(&line);
    EXPECT_EQ(buffer, line.data());
    EXPECT_EQ(0, parser.GetItemCount());
    EXPECT_EQ(0, parser.TakeURL(nullptr));
}

TEST(PPCPParser, RawLengthAndTextConstructor)
{
    struct Case {
        const char* Name;
        std::string Text;
        int Length;
    } cases[] = {
        {"one message", "ppcp:///ping?a:1=x\r\n", 20},
        {"two back to back", "ppcp:///ping?a:1=x\r\nppcp:///pong?b:2=yy\r\n", 20},
        {"no CR LF", "ppcp:///ping?a:1=x", 18},
        {"bytes before the scheme count", "12345ppcp:///ping?a:1=x\r\n", 25},
        {"value cut short", "ppcp:///ping?a:3=x", 0},
        {"huge length", "ppcp:///ping?a:18446744073709551617=x", 0},
        {"no items", "ppcp:///ping?\r\nppcp:///m?a:1=x\r\n", 0},
        {"no scheme", "ping?a:1=x\r\n", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Length, CPPCPParser::ChecknGetRawLength(c.Text.c_str())) << c.Name;
        CPPCPParser parser(c.Text.c_str());
        EXPECT_EQ(c.Length > 0 ? 1 : 0, parser.IsValid()) << c.Name;
    }
    CPPCPParser first("ppcp:///ping?a:1=x\r\nppcp:///pong?b:2=yy\r\n");
    EXPECT_STREQ("ping", first.GetCommand());
    EXPECT_EQ(1, first.GetItemCount());
    EXPECT_EQ(0, CPPCPParser::ChecknGetRawLength(nullptr));
}

TEST(PPCPParser, ParsedItemsOutliveTheTextAndSurviveEdits)
{
    CPPCPParser parser;
    {
        std::string wire = "ppcp:///m?a:3=x&y&b:0=&c:4=1\r\n2\r\n";
        ASSERT_EQ(1, parser.SetURL(wire.c_str()));
        wire.assign(wire.size(), '#');
    }
    // A second text adds its items; the first one's stay readable.
    std::string second = "ppcp:///n?d:2=dd&a:1=z";
    ASSERT_EQ(1, parser.SetURL(second.c_str()));
    second.assign(second.size(), '#');
    ASSERT_EQ(5, parser.GetItemCount());
    bool found = false;
    EXPECT_EQ("x&y", Value(parser, "a", &found));
    EXPECT_EQ("", Value(parser, "b", &found));
    EXPECT_TRUE(found);
    EXPECT_EQ("1\r\n2", Value(parser, "c", &found));
    EXPECT_EQ("dd", Value(parser, "d", &found));
    EXPECT_STREQ("n", parser.GetCommand());
    // Removing and replacing items moves the rest, which still read right.
    EXPECT_EQ(1, parser.DelKey("a"));
    EXPECT_EQ(1, parser.SetValue("b", "new", 3));
    EXPECT_EQ("z", Value(parser, "a", &found));
    EXPECT_EQ("new", Value(parser, "b", &found));
    EXPECT_STREQ("c", parser.GetItem(0)->GetKey());
    EXPECT_EQ(4, parser.GetItem(0)->GetLength());
    char* text = nullptr;
    int length = 0;
    parser.GetURL(&text, &length, 0);
    EXPECT_EQ("ppcp:///n?c:4=1\r\n2&d:2=dd&a:1=z&b:3=new\r\n", std::string(text, static_cast<size_t>(length)));
}

TEST(PPCPParser, ManyItemsKeepTheirPlacesAcrossBlocksAndEdits)
{
    // Items live in blocks that grow with the message; an item read early
    // stays where it is while thousands more come and some go.
    CPPCPParser parser("list", nullptr, 0);
    ASSERT_EQ(1, parser.AddValue("k0", "first", 5));
    const CItemData* first = parser.GetItem(0);
    std::string wire = "ppcp:///more?";
    for (int i = 1; i < 10000; ++i)
        wire += (i > 1 ? "&k" : "k") + std::to_string(i) + ":" + std::to_string(std::to_string(i * 7).size()) + "=" +
                std::to_string(i * 7);
    ASSERT_EQ(1, parser.SetURL(wire.c_str()));
    wire.assign(wire.size(), '#');
    for (int i = 1; i < 3000; ++i)
        ASSERT_EQ(1, parser.AddValue(("a" + std::to_string(i)).c_str(), "a value longer than a short text", 0));
    ASSERT_EQ(1, parser.DelKey("k5000"));
    ASSERT_EQ(12998, parser.GetItemCount());
    EXPECT_EQ(first, parser.GetItem(0));
    EXPECT_STREQ("first", first->GetValue());
    bool found = false;
    EXPECT_EQ(std::to_string(9999 * 7), Value(parser, "k9999", &found));
    EXPECT_EQ("", Value(parser, "k5000", &found));
    EXPECT_FALSE(found);
    EXPECT_STREQ("k5001", parser.GetItem(5000)->GetKey());
    EXPECT_STREQ("a2999", parser.GetItem(12997)->GetKey());
    EXPECT_EQ("a value longer than a short text", Value(parser, "A1", &found));
    parser.ReSet();
    EXPECT_EQ(0, parser.GetItemCount());
    ASSERT_EQ(1, parser.AddValue("again", "yes", 3));
    EXPECT_EQ("yes", Value(parser, "again", &found));
}

TEST(PPCPParser, BuildThenParseRoundTrips)
{
    const Items values = {
        {"nickname", "\xC7\xD1\xB1\xDB nick"}, {"data", "a&b=c:d\r\nnext line"}, {"empty", ""},
        {"Qpn", "user@host"},                  {"url", "ppcp://h:1/x?y:1=z"},
    };
    for (int withLength = 0; withLength < 2; ++withLength) {
        for (const char* host : {static_cast<const char*>(nullptr), "192.168.0.7"}) {
            CPPCPParser built("message", host, host ? 7001 : 0);
            for (const auto& item : values)
                ASSERT_EQ(1, built.AddValue(item.first.c_str(), item.second.c_str(),
                                            static_cast<int>(item.second.size())));
            char* text = nullptr;
            int length = 0;
            ASSERT_EQ(1, built.GetURL(&text, &length, withLength));
            std::string wire(text, static_cast<size_t>(length));
            const std::string context = "withLength " + std::to_string(withLength) + " " + wire;
            EXPECT_EQ("\r\n", wire.substr(wire.size() - 2)) << context;
            EXPECT_EQ(static_cast<int>(wire.size()), CPPCPParser::ChecknGetRawLength(wire.c_str()))
                << context;

            CPPCPParser parsed;
            ASSERT_EQ(1, parsed.SetURL(wire.c_str())) << context;
            EXPECT_STREQ("message", parsed.GetCommand()) << context;
            EXPECT_EQ(host ? 7001 : 0, parsed.GetPort()) << context;
            if (host) {
                EXPECT_STREQ(host, parsed.GetIPAddress()) << context;
            }
            ASSERT_EQ(static_cast<int>(values.size()), parsed.GetItemCount()) << context;
            for (const auto& item : values) {
                bool found = false;
                EXPECT_EQ(item.second, Value(parsed, item.first, &found)) << context;
            }

            size_t query = wire.find('?');
            std::string head = wire.substr(0, query);
            size_t itemsLength = wire.size() - query - 1 - 2;
            if (withLength) {
                EXPECT_EQ(":" + std::to_string(itemsLength), head.substr(head.rfind(':'))) << context;
            }
            EXPECT_EQ(itemsLength, built.GetTotalItemLen()) << context;

            // Rebuilt from the parsed fields it is the same text.
            char* again = nullptr;
            int againLength = 0;
            parsed.GetURL(&again, &againLength, withLength);
            EXPECT_EQ(wire, std::string(again, static_cast<size_t>(againLength)));
        }
    }
}

TEST(PPCPParser, BuildingRules)
{
    struct Case {
        const char* Name;
        const char* Host;
        uint16_t Port;
        const char* Expected;
    } cases[] = {
        {"port 0 is not written", "h", 0, "ppcp://h/ping?a:1=x\r\n"},
        {"port without host is not written", nullptr, 80, "ppcp:///ping?a:1=x\r\n"},
        {"host and port", "h", 80, "ppcp://h:80/ping?a:1=x\r\n"},
    };
    for (const Case& c : cases) {
        CPPCPParser parser("ping", c.Host, c.Port);
        parser.AddValue("a", "x", 0);
        char* text = nullptr;
        int length = 0;
        parser.GetURL(&text, &length, 0);
        EXPECT_EQ(std::string(c.Expected), std::string(text, static_cast<size_t>(length))) << c.Name;
    }

    CPPCPParser parser("m", nullptr, 0);
    EXPECT_EQ(1, parser.AddValue("k", "one", 0));
    EXPECT_EQ(1, parser.AddValue("other", -42));
    EXPECT_EQ(1, parser.AddValue("K", "two", 0));
    EXPECT_EQ(1, parser.AddValue("e", "", 0));
    EXPECT_EQ(0, parser.AddValue(nullptr, "v", 0));
    EXPECT_EQ(0, parser.AddValue("k", nullptr, 0));
    EXPECT_EQ(0, parser.AddValue("k", "v", -1));
    EXPECT_EQ(0, parser.AddValue(nullptr, 5));
    EXPECT_EQ(1, parser.SetValue("k", "three", 0));
    char* text = nullptr;
    int length = 0;
    parser.GetURL(&text, &length, 0);
    EXPECT_STREQ("ppcp:///m?other:3=-42&K:3=two&e:0=&k:5=three\r\n", text);

    // The first GetURL fixes the message until ReSet.
    parser.AddValue("late", "x", 0);
    char* again = nullptr;
    parser.GetURL(&again, &length, 1);
    EXPECT_STREQ(text, again);

    char* copy = nullptr;
    int copyLength = 0;
    ASSERT_EQ(1, parser.GetAllocURL(&copy, &copyLength, 0));
    EXPECT_NE(text, copy);
    EXPECT_STREQ(text, copy);
    free(copy);
}

TEST(PPCPParser, ReadsValuesCaseBlind)
{
    CPPCPParser parser;
    ASSERT_EQ(1, parser.SetURL("ppcp:///userinfo?NickName:3=bob&port:5=65535&big:5=70000&"
                               "neg:2=-5&text:3=12x&n:3=  7&huge:11=99999999999\r\n"));
    bool found = false;
    EXPECT_EQ("bob", Value(parser, "nickname", &found));
    EXPECT_EQ(1, parser.DelKey("NICKNAME"));
    EXPECT_EQ(0, parser.DelKey("nickname"));

    struct NumberCase {
        const char* Key;
        int Result;
        int Value;
    } numbers[] = {
        {"port", 1, 65535}, {"neg", 1, -5}, {"text", 1, 12}, {"n", 1, 7}, {"huge", 1, 2147483647},
        {"missing", 0, 1234},
    };
    for (const NumberCase& c : numbers) {
        int value = 1234;
        EXPECT_EQ(c.Result, parser.GetValue(c.Key, &value)) << c.Key;
        EXPECT_EQ(c.Value, value) << c.Key;
    }

    struct PortCase {
        const char* Key;
        int Result;
        uint16_t Value;
    } ports[] = {{"port", 1, 65535}, {"big", 0, 99}, {"neg", 0, 99}, {"missing", 0, 99}};
    for (const PortCase& c : ports) {
        uint16_t value = 99;
        EXPECT_EQ(c.Result, parser.GetValue(c.Key, &value)) << c.Key;
        EXPECT_EQ(c.Value, value) << c.Key;
    }

    char* value = reinterpret_cast<char*>(1);
    int length = 7;
    EXPECT_EQ(0, parser.GetValue("missing", &value, &length));
    EXPECT_EQ(nullptr, value);
    EXPECT_EQ(0, length);
}

TEST(PPCPParser, MissingCommandIsNeverNull)
{
    CPPCPParser empty;
    EXPECT_STREQ("", empty.GetCommand());
    CPPCPParser invalid("no message here");
    EXPECT_EQ(0, invalid.IsValid());
    EXPECT_STREQ("", invalid.GetCommand());
    CPPCPParser noCommand(nullptr, "host", 1);
    EXPECT_STREQ("", noCommand.GetCommand());
    EXPECT_EQ(nullptr, noCommand.GetIPAddress());
}

}  // namespace
