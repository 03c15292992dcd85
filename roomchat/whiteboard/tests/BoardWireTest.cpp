// Point lists, pen stroke chunks, the messages between two boards, the
// range checks on what arrives, and a newcomer's copy of the host's board.
#include "BoardFixture.h"

#include <vector>

namespace {

TEST(BoardPoints, FormatsAsCountThenPairs)
{
    const WbPoint points[] = {{10, 20}, {30, 40}};
    EXPECT_EQ("2#10,20;30,40;", WBW_FormatPoints(points, 2));
    EXPECT_EQ("0#", WBW_FormatPoints(points, 0));
}

TEST(BoardPoints, ParserTakesExactlyTheCountedPairs)
{
    struct Case {
        const char* Text;
        bool Good;
        std::vector<WbPoint> Points;
    };
    const std::string many = std::to_string(WB_MAX_POINTS + 1) + "#";
    const std::string far = "1#" + std::to_string(WB_MAX_COORD + 1) + ",0;";
    const Case cases[] = {
        {"2#10,20;30,40;", true, {{10, 20}, {30, 40}}},
        {"1#-5,-6;", true, {{-5, -6}}},
        {"0#", true, {}},
        {"", false, {}},
        {"#", false, {}},
        {"2#10,20;", false, {}},             // fewer pairs than counted
        {"1#10,20;30,40;", false, {}},       // more pairs than counted
        {"1#10,20", false, {}},              // pair not ended
        {"1#10;20,", false, {}},             // separators swapped
        {"-1#", false, {}},
        {"x#1,2;", false, {}},
        {"1#a,b;", false, {}},
        {"1# 1,2;", false, {}},
        {"1#1,2;junk", false, {}},
        {many.c_str(), false, {}},
        {far.c_str(), false, {}},
        {"1#99999999999999999999,0;", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<WbPoint> points = {{7, 7}};
        EXPECT_EQ(c.Good, WBW_ParsePoints(c.Text, &points)) << "\"" << c.Text << "\"";
        ASSERT_EQ(c.Points.size(), points.size()) << "\"" << c.Text << "\"";
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(c.Points[i].X, points[i].X) << c.Text << " point " << i;
            EXPECT_EQ(c.Points[i].Y, points[i].Y) << c.Text << " point " << i;
        }
    }
}

struct ChunkCase {
    size_t Points;
    std::vector<std::pair<size_t, bool>> Drawn;     // count and "wbcontinue" of each message while drawing
    std::vector<std::pair<size_t, bool>> Handed;    // the same for a newcomer
};

const ChunkCase kChunkCases[] = {
    {49, {{49, false}}, {{49, false}}},
    {50, {{50, true}}, {{50, false}}},
    {51, {{50, true}, {1, false}}, {{50, true}, {1, false}}},
    {100, {{50, true}, {50, true}}, {{50, true}, {50, false}}},
    {120, {{50, true}, {50, true}, {20, false}}, {{50, true}, {50, true}, {20, false}}},
};

TEST(BoardChunks, DrawingSendsEveryFiftiethPointAndTheRestOnRelease)
{
    for (const ChunkCase& c : kChunkCases) {
        std::vector<std::pair<size_t, bool>> sent;
        size_t next = 0;
        for (size_t count = 1; count <= c.Points; ++count) {
            WbChunk chunk;
            if (WBW_DrawingChunk(count, false, &chunk)) {
                EXPECT_EQ(next, chunk.First) << c.Points << " points, at point " << count;
                next = chunk.First + chunk.Count;
                sent.push_back({chunk.Count, chunk.More});
            }
        }
        WbChunk last;
        if (WBW_DrawingChunk(c.Points, true, &last)) {
            EXPECT_EQ(next, last.First) << c.Points << " points, on release";
            sent.push_back({last.Count, last.More});
        }
        EXPECT_EQ(c.Drawn, sent) << c.Points << " points";
    }
}

TEST(BoardChunks, NewcomerGetsTheStrokeInChunksEndedByTheLast)
{
    for (const ChunkCase& c : kChunkCases) {
        std::vector<std::pair<size_t, bool>> handed;
        size_t next = 0;
        for (const WbChunk& chunk : WBW_StrokeChunks(c.Points)) {
            EXPECT_EQ(next, chunk.First) << c.Points << " points";
            next += chunk.Count;
            handed.push_back({chunk.Count, chunk.More});
        }
        EXPECT_EQ(c.Handed, handed) << c.Points << " points";
    }
}

// Alice draws a stroke as the canvas does (one object, committed at each
// chunk) and Bob receives every message.
int DrawStroke(CBoardDocument* alice, CBoardDocument* bob, size_t count, int x0)
{
    const WbObject whole = Stroke("alice", count, x0);
    int id = -1;
    for (size_t n = 1; n <= count; ++n) {
        WbChunk chunk;
        const bool released = n == count;
        bool due = WBW_DrawingChunk(n, false, &chunk);
        if (!due && released)
            due = WBW_DrawingChunk(n, true, &chunk);
        if (!due)
            continue;
        WbObject sofar = whole;
        sofar.Points.resize(n);
        if (id < 0)
            id = alice->AddObject(0, sofar);
        else
            EXPECT_TRUE(alice->SetStrokePoints(0, id, sofar.Points));
        sofar.Id = id;
        std::unique_ptr<CPPCPParser> message = WBW_CreateObject(BoardRoom("alice"), 1, sofar, chunk, kDpi);
        EXPECT_TRUE(Receive(bob, *message, "bob")) << count << " points, chunk at " << n;
    }
    return id;
}

TEST(BoardStrokes, ChunksJoinIntoOneObjectWithTheCreatorsId)
{
    for (const ChunkCase& c : kChunkCases) {
        CBoardDocument alice("1"), bob("1");
        // Bob's own object takes id 0 first, so ids on the two boards differ
        // unless the creator's id is kept.
        WbObject own = Stroke("bob", 3);
        ASSERT_EQ(0, bob.AddObject(0, own));
        alice.AddObject(0, Stroke("alice", 2));
        const int id = DrawStroke(&alice, &bob, c.Points, 100);
        ASSERT_EQ(2u, bob.Page(0)->Objects.size()) << c.Points << " points";
        const WbObject& got = bob.Page(0)->Objects[1];
        EXPECT_EQ("alice", got.Creator);
        EXPECT_EQ(id, got.Id) << c.Points << " points";
        ASSERT_EQ(c.Points, got.Points.size()) << c.Points << " points";
        for (size_t i = 0; i < got.Points.size(); ++i)
            ASSERT_EQ(100 + static_cast<int>(i), got.Points[i].X) << c.Points << " points, point " << i;
        EXPECT_EQ(2, got.Thick);
        EXPECT_EQ(0x0000FFu, got.Color);
        // Bob draws next: his new object must not take Alice's id.
        const int next = bob.AddObject(0, Stroke("bob", 2));
        EXPECT_GT(next, id);
    }
}

TEST(BoardStrokes, MovingOrDeletingALongStrokeActsOnAllOfItOnTheOtherBoard)
{
    CBoardDocument alice("1"), bob("1");
    const int id = DrawStroke(&alice, &bob, 120, 0);
    const WbObject& mine = alice.Page(0)->Objects[0];
    std::unique_ptr<CPPCPParser> move = WBW_EditObject(BoardRoom("alice"), 1, mine, 30, -5);
    ASSERT_TRUE(Receive(&bob, *move, "bob"));
    const WbObject& moved = bob.Page(0)->Objects[0];
    ASSERT_EQ(120u, moved.Points.size());
    for (size_t i = 0; i < moved.Points.size(); ++i) {
        ASSERT_EQ(static_cast<int>(i) + 30, moved.Points[i].X) << "point " << i;
        ASSERT_EQ(static_cast<int>(i % 7) - 5, moved.Points[i].Y) << "point " << i;
    }
    std::unique_ptr<CPPCPParser> remove = WBW_DeleteObject(BoardRoom("alice"), 1, mine);
    ASSERT_TRUE(Receive(&bob, *remove, "bob"));
    EXPECT_TRUE(bob.Page(0)->Objects.empty()) << "stroke " << id;
}

TEST(BoardStrokes, ARepeatedIdOrAClosedStrokeTakesNoMorePoints)
{
    CBoardDocument bob("1");
    WbObject stroke = Stroke("alice", 10);
    stroke.Id = 4;
    EXPECT_EQ(0, bob.AddReceived(0, stroke, false));
    EXPECT_EQ(-1, bob.AddReceived(0, stroke, false)) << "the stroke was closed";
    WbObject line = stroke;
    line.Kind = WB_LINE;
    line.Points.resize(2);
    EXPECT_EQ(-1, bob.AddReceived(0, line, false));
    EXPECT_EQ(10u, bob.Page(0)->Objects[0].Points.size());
    WbObject other = stroke;
    other.Creator = "carol";
    EXPECT_EQ(1, bob.AddReceived(0, other, false)) << "another creator's id 4 is another object";
}

TEST(BoardObjects, EveryKindTravelsWithItsData)
{
    CBoardDocument alice("1"), bob("1");
    std::vector<WbObject> objects;
    WbObject text;
    text.Kind = WB_TEXT;
    text.Text = "hello 안녕";
    text.Points = {{12, 34}};
    text.Color = 0x123456;
    text.Font.Face = "Gulim";
    text.Font.Height = -16;
    text.Font.Weight = 700;
    text.Font.Underline = 1;
    objects.push_back(text);
    for (int kind : {WB_LINE, WB_ELLIPSE, WB_RECT}) {
        WbObject shape;
        shape.Kind = kind;
        shape.Points = {{1, 2}, {300, 200}};
        shape.Style = kind == WB_LINE ? 0 : 2;
        shape.Thick = 4;
        shape.Color = 0xFF;
        shape.Fill = kind == WB_LINE ? 0 : 0xFF00;
        objects.push_back(shape);
    }
    WbObject polygon;
    polygon.Kind = WB_POLYGON;
    polygon.Points = {{0, 0}, {50, 0}, {25, 40}, {10, 10}};
    polygon.Style = 1;
    polygon.Fill = 0xABCDEF;
    objects.push_back(polygon);
    WbObject curve;
    curve.Kind = WB_CURVE;
    curve.Points = {{0, 0}, {10, 50}, {40, -50}, {60, 0}};
    curve.Thick = 6;
    objects.push_back(curve);
    for (WbObject& object : objects) {
        object.Creator = "alice";
        object.Id = alice.AddObject(0, object);
        std::unique_ptr<CPPCPParser> message =
            WBW_CreateObject(BoardRoom("alice"), 1, object, WbChunk{0, object.Points.size(), false}, kDpi);
        ASSERT_TRUE(Receive(&bob, *message, "bob")) << "kind " << object.Kind;
    }
    ASSERT_EQ(objects.size(), bob.Page(0)->Objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        const WbObject& want = objects[i];
        const WbObject& got = bob.Page(0)->Objects[i];
        EXPECT_EQ(want.Kind, got.Kind) << i;
        EXPECT_EQ(want.Id, got.Id) << i;
        EXPECT_EQ(want.Color, got.Color) << "kind " << want.Kind;
        ASSERT_EQ(want.Points.size(), got.Points.size()) << "kind " << want.Kind;
        for (size_t p = 0; p < want.Points.size(); ++p)
            EXPECT_TRUE(want.Points[p].X == got.Points[p].X && want.Points[p].Y == got.Points[p].Y)
                << "kind " << want.Kind << " point " << p;
        if (want.Kind == WB_TEXT) {
            EXPECT_EQ(want.Text, got.Text);
            EXPECT_EQ("Gulim", got.Font.Face);
            EXPECT_EQ(-16, got.Font.Height);
            EXPECT_EQ(700, got.Font.Weight);
            EXPECT_EQ(1, got.Font.Underline);
            EXPECT_EQ(0, got.Font.Italic);
        } else {
            EXPECT_EQ(want.Thick, got.Thick) << "kind " << want.Kind;
        }
        if (want.Kind >= WB_ELLIPSE && want.Kind <= WB_POLYGON) {
            EXPECT_EQ(want.Style, got.Style) << "kind " << want.Kind;
            EXPECT_EQ(want.Fill, got.Fill) << "kind " << want.Kind;
        }
    }
}

using Items = std::vector<std::pair<std::string, std::string>>;

Items RectangleFrom(const char* sender)
{
    return {{"kavoid", "CH_12"},   {"roomid", "R7"},    {"userid", sender},    {"wbwork", "createobj"},
            {"wbobjid", "3"},      {"wbpage", "1"},     {"wbobj", "5"},        {"wbthick", "2"},
            {"wbstyle", "1"},      {"wbcolor", "255"},  {"wbfillcolor", "0"},  {"wbpoints", "2#1,2;3,4;"},
            {"wbcontinue", "0"}};
}

Items With(Items items, const std::string& key, const char* value)
{
    for (auto& item : items) {
        if (item.first == key) {
            if (value)
                item.second = value;
            else
                item.first = "x" + key;  // gone
            return items;
        }
    }
    items.push_back({key, value ? value : ""});
    return items;
}

TEST(BoardRanges, OutOfRangeOrMissingValuesAreDropped)
{
    struct Case {
        const char* Key;
        const char* Value;  // null: the key is missing
        bool Kept;
    };
    const Case cases[] = {
        {"wbpage", "1", true},        {"wbpage", "0", false},        {"wbpage", "101", false},
        {"wbpage", "-3", false},      {"wbpage", "one", false},      {"wbobj", "0", false},
        {"wbobj", "8", false},        {"wbobj", "-1", false},        {"wbthick", "0", false},
        {"wbthick", "64", true},      {"wbthick", "65", false},      {"wbstyle", "2", true},
        {"wbstyle", "3", false},      {"wbstyle", "-1", false},      {"wbcolor", "16777215", true},
        {"wbcolor", "16777216", false}, {"wbcolor", "-1", false},    {"wbfillcolor", nullptr, false},
        {"wbpoints", "3#1,2;3,4;5,6;", false},                       {"wbpoints", "2#1,2;", false},
        {"wbobjid", "-1", false},     {"userid", nullptr, false},    {"wbwork", "deletepage", false},
        {"idto", "carol", false},     {"idto", "bob", true},         {"userid", "bob", false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CPPCPParser> message = WbMessage(With(RectangleFrom("alice"), c.Key, c.Value));
        CBoardDocument bob("1");
        bob.AddPage("2", false);
        WbIncoming in;
        WbEffect effect;
        const bool kept = WBW_Read(*message, "bob", kDpi, &in) && WBW_Apply(&bob, in, &effect);
        EXPECT_EQ(c.Kept, kept) << c.Key << "=" << (c.Value ? c.Value : "(missing)");
        const size_t objects = bob.Page(0)->Objects.size() + bob.Page(1)->Objects.size();
        EXPECT_EQ(kept ? 1u : 0u, objects) << c.Key << "=" << (c.Value ? c.Value : "(missing)");
    }
}

TEST(BoardRanges, TextsAndPagesAreHeldToTheirFields)
{
    struct Case {
        Items Message;
        bool Kept;
    };
    const Items text = {{"userid", "alice"}, {"wbwork", "createobj"}, {"wbobjid", "0"}, {"wbpage", "1"},
                        {"wbobj", "2"},      {"wbtext", "hi"},        {"wbfname", "Gulim"},
                        {"wbfsize", "10"},   {"wbstyle", "15"},       {"wbcolor", "0"}, {"wbpoints", "1#5,5;"},
                        {"wbcontinue", "0"}};
    const std::string longText(WB_MAX_TEXT + 1, 'x');
    const Case cases[] = {
        {text, true},
        {With(text, "wbfsize", "0"), false},
        {With(text, "wbfsize", "97"), false},
        {With(text, "wbstyle", "16"), false},
        {With(text, "wbtext", longText.c_str()), false},
        {With(text, "wbfname", std::string(40, 'f').c_str()), false},
        {With(text, "wbpoints", "2#5,5;6,6;"), false},
        {With(text, "wbcontinue", nullptr), true},  // only a pen stroke needs it
        {{{"userid", "alice"}, {"wbwork", "setpage"}, {"wbpage", "1"}, {"wbtitle", "t"}}, true},
        {{{"userid", "alice"}, {"wbwork", "setpage"}, {"wbpage", "2"}, {"wbtitle", "t"}}, false},
        {{{"userid", "alice"}, {"wbwork", "setpage"}, {"wbpage", "-1"}, {"wbtitle", "t"}}, false},
        {{{"userid", "alice"}, {"wbwork", "editobj"}, {"wbpage", "3"}, {"wbobj", "1"}, {"wbobjid", "0"},
          {"wbmovex", "1"}, {"wbmovey", "1"}, {"creatorid", "alice"}}, false},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        std::unique_ptr<CPPCPParser> message = WbMessage(cases[i].Message);
        CBoardDocument bob("1");
        bob.AddPage("2", false);
        WbIncoming in;
        WbEffect effect;
        const bool kept = WBW_Read(*message, "bob", kDpi, &in) && WBW_Apply(&bob, in, &effect);
        EXPECT_EQ(cases[i].Kept, kept) << "case " << i;
    }
}

TEST(BoardRanges, TitlesAreCutToTwentyThreeCharactersAtWholeCharacters)
{
    struct Case {
        std::string Sent;
        std::string Kept;
    };
    const std::string hangul = "\xC7\xD1";  // one character of code page 949
    std::string twentyTwo(22, 'a');
    const Case cases[] = {
        {"short", "short"},
        {std::string(23, 'b'), std::string(23, 'b')},
        {std::string(40, 'c'), std::string(23, 'c')},
        {twentyTwo + hangul + hangul, twentyTwo + hangul},
        {"", " "},
    };
    for (const Case& c : cases) {
        CBoardDocument bob("1");
        std::unique_ptr<CPPCPParser> message =
            WbMessage({{"userid", "alice"}, {"wbwork", "setpage"}, {"wbpage", "0"}, {"wbtitle", c.Sent}});
        WbIncoming in;
        WbEffect effect;
        ASSERT_TRUE(WBW_Read(*message, "bob", kDpi, &in) && WBW_Apply(&bob, in, &effect)) << c.Sent;
        EXPECT_EQ(c.Kept, bob.Page(0)->Title) << c.Sent;
    }
}

TEST(BoardPages, CreatePageAddsAPageWithoutChangingTheCurrentOneUpToTheLimit)
{
    CBoardDocument bob("1");
    std::unique_ptr<CPPCPParser> page = WBW_CreatePage(BoardRoom("alice"), "plans");
    for (int i = 1; i < WB_MAX_PAGES; ++i) {
        WbEffect effect;
        ASSERT_TRUE(Receive(&bob, *page, "bob", &effect)) << "page " << i + 1;
        EXPECT_EQ(1, effect.PagesAdded);
    }
    EXPECT_EQ(WB_MAX_PAGES, bob.PageCount());
    EXPECT_EQ(1, bob.CurrentPage());
    EXPECT_EQ("plans", bob.Page(1)->Title);
    EXPECT_EQ("everyone", bob.Page(1)->Owner);
    EXPECT_EQ("host", bob.Page(0)->Owner);
    EXPECT_FALSE(Receive(&bob, *page, "bob")) << "one page over the limit";
    EXPECT_EQ(WB_MAX_PAGES, bob.PageCount());
}

TEST(BoardPages, ABackgroundIsFetchedBySenderAndOthersOnlyFromHttp)
{
    struct Case {
        const char* From;
        const char* Url;
        const char* IdTo;
        bool Fetched;
    };
    const Case cases[] = {
        {"alice", "http://img.example/bg/photo.jpg", nullptr, true},
        {"bob", "https://img.example/photo.jpg", nullptr, true},  // the own upload loads too
        {"alice", "http://img.example/photo.jpg", "carol", false},
        {"alice", "file:///c:/windows/photo.jpg", nullptr, false},
        {"alice", "ftp://img.example/photo.jpg", nullptr, false},
        {"alice", "http://img.example/a.jp", nullptr, false},
    };
    for (const Case& c : cases) {
        CBoardDocument bob("1");
        Items items = {{"userid", c.From}, {"wbwork", "wbimgdown"}, {"wbpage", "1"}, {"url", c.Url}};
        if (c.IdTo)
            items.push_back({"idto", c.IdTo});
        std::unique_ptr<CPPCPParser> message = WbMessage(items);
        WbIncoming in;
        WbEffect effect;
        const bool fetched = WBW_Read(*message, "bob", kDpi, &in) && WBW_Apply(&bob, in, &effect) && effect.Download;
        EXPECT_EQ(c.Fetched, fetched) << c.Url << " from " << c.From;
        EXPECT_EQ(c.Fetched ? 2 : 0, bob.Page(0)->BackState) << c.Url;
    }
}

TEST(BoardTransfer, ANewcomerGetsEveryPageAndObjectOfTheHost)
{
    CBoardDocument host("Main");
    host.AddPage("second", true);
    host.AddPage("", true);
    WbObject rect;
    rect.Kind = WB_RECT;
    rect.Creator = "carol";
    rect.Points = {{5, 5}, {50, 60}};
    host.AddObject(0, Stroke("host", 120));
    host.AddReceived(0, [&] { WbObject r = rect; r.Id = 9; return r; }(), false);
    host.AddObject(2, Stroke("host", 50));
    host.Page(1)->BackState = 1;
    host.Page(1)->BackUrl = "http://img.example/photo.jpg";
    std::vector<std::unique_ptr<CPPCPParser>> messages = WBW_Transfer(host, BoardRoom("host"), "dave", kDpi);
    // 3 titles, a background, a stroke of 3 chunks, a rectangle and a
    // stroke of one chunk.
    ASSERT_EQ(3u + 1u + 3u + 1u + 1u, messages.size());
    CBoardDocument dave(" ");
    dave.AddPage(" ", false);
    dave.AddPage(" ", false);  // the blank pages of the entry reply
    for (std::unique_ptr<CPPCPParser>& message : messages) {
        std::unique_ptr<CPPCPParser> wire = OverWire(*message);
        WbIncoming in;
        WbEffect effect;
        EXPECT_FALSE(WBW_Read(*wire, "erin", kDpi, &in)) << "addressed to dave alone";
        ASSERT_TRUE(Receive(&dave, *message, "dave"));
    }
    EXPECT_EQ(2, dave.Page(1)->BackState) << "the background is fetched";
    EXPECT_EQ("http://img.example/photo.jpg", dave.Page(1)->BackUrl);
    EXPECT_EQ(0, dave.Page(0)->BackState);
    for (int page = 0; page < 3; ++page) {
        const WbPage* want = host.Page(page);
        const WbPage* got = dave.Page(page);
        EXPECT_EQ(want->Title.empty() ? " " : want->Title, got->Title) << "page " << page;
        ASSERT_EQ(want->Objects.size(), got->Objects.size()) << "page " << page;
        for (size_t i = 0; i < want->Objects.size(); ++i) {
            EXPECT_EQ(want->Objects[i].Creator, got->Objects[i].Creator) << "page " << page << " object " << i;
            EXPECT_EQ(want->Objects[i].Id, got->Objects[i].Id) << "page " << page << " object " << i;
            EXPECT_EQ(want->Objects[i].Points.size(), got->Objects[i].Points.size()) << "page " << page;
        }
    }
}

}  // namespace
