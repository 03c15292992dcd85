#include "RdfDocFixture.h"

#include <string>

namespace {

using RdfWriter = RdfDocTest;

TEST_F(RdfWriter, LeafAndContainerLines)
{
    RDF_DB db = RDFLib_GetDB();
    RDF_Resource leaf = RDF_GetResource(db, "Temp77", 1);
    RDF_SetProperty(leaf, "name", "a<b");
    EXPECT_EQ("    <child href=\"Temp77\" name=\"a&lt;b\" />\n",
              Written([&](FILE* f) { RDF_WriteListItem(leaf, f, RDF_WRITE_NAME, nullptr); }));

    RDF_Resource group = RDF_GetResource(db, "http://w.test/list#G", 1);
    RDF_Resource one = RDF_GetResource(db, "http://w.test/list#1", 1);
    RDF_AppendChild(group, one);
    EXPECT_EQ("    <child>\n"
              "    <Topic id=\"G\">\n"
              "        <child href=\"1\" />\n"
              "    </Topic>\n"
              "    </child>\n",
              Written([&](FILE* f) { RDF_WriteListItem(group, f, 0, nullptr); }));

    EXPECT_EQ("<RDF:RDF>\n<Topic id=\"ResultList\" >\n\n</Topic>\n</RDF:RDF>\n", Written([](FILE* f) {
                  RDF_WriteListHeader(f);
                  RDF_WriteListFooter(f);
              }));
    EXPECT_EQ(0, RDF_WriteListItem(nullptr, stdout, 0, nullptr));
}

TEST_F(RdfWriter, FlaggedAttributesInTheirOrder)
{
    RDF_DB db = RDFLib_GetDB();
    RDF_Resource buddy = RDF_GetResource(db, "http://w.test/b#pmtp:///kim@x.test", 1);
    const char* props[][2] = {{"UserDefName", "mood"}, {"CmdID", "7"}, {"desc", "d"},  {"type", "stored"},
                              {"AllowRange", "All"},  {"Option", "O"}, {"NickName", "N\"k"}, {"name", "Kim"},
                              {"UserDefined", ""},    {"Other", "not written"}};
    for (auto& p : props)
        RDF_SetProperty(buddy, p[0], p[1]);
    unsigned flags = RDF_WRITE_NAME | RDF_WRITE_NICKNAME | RDF_WRITE_OPTION | RDF_WRITE_TYPE | RDF_WRITE_DESC
                   | RDF_WRITE_CMDID | RDF_WRITE_USERDEFINED | RDF_WRITE_USERDEFNAME | RDF_WRITE_CONTAINER_NAME;
    EXPECT_EQ("    <child href=\"pmtp:///kim@x.test\" name=\"Kim\" NickName=\"N&quot;k\" Option=\"O\" "
              "AllowRange=\"All\" type=\"PBuddy\" desc=\"d\" CmdID=\"7\" UserDefName=\"mood\" />\n",
              Written([&](FILE* f) { RDF_WriteListItem(buddy, f, flags, "PBuddy"); }));
    EXPECT_EQ("    <child href=\"pmtp:///kim@x.test\" type=\"stored\" />\n",
              Written([&](FILE* f) { RDF_WriteListItem(buddy, f, RDF_WRITE_TYPE, nullptr); }));
    RDF_SetProperty(buddy, "NewID", "kim@new.test");
    EXPECT_EQ("    <child href=\"pmtp:///kim@new.test\" />\n",
              Written([&](FILE* f) { RDF_WriteListItem(buddy, f, RDF_WRITE_NEWID, nullptr); }));
}

TEST_F(RdfWriter, WriteReadWriteGivesTheSameBytes)
{
    const char* values[] = {
        "say \"hi\"", "Tom & Jerry", "a<b>c", "&lt;typed&gt;", "&eb;aGk=", "&amp", "line1\r\nline2",
        "\xB1\xE8\xC3\xB6\xBC\xF6 \xC8\xAB", "&eu1;notcipher", "& lone", "",
    };
    RDF_DB db = RDFLib_GetDB();
    RDF_Resource list = RDF_GetResource(db, "http://rt.test/0#ResultList", 1);
    int n = 0;
    for (const char* value : values) {
        std::string id = n % 2 ? "pmtp:///v" + std::to_string(n) + "@x.test" : "Item\"&<" + std::to_string(n);
        RDF_Resource item = RDF_GetResource(db, ("http://rt.test/0#" + id).c_str(), 1);
        RDF_SetProperty(item, "value", value);
        RDF_AppendChild(list, item);
        ++n;
    }
    auto writeList = [&](RDF_Resource from) {
        return Written([&](FILE* f) {
            RDF_WriteListHeader(f);
            RDF_Cursor c = RDF_GetChildren(from);
            while (RDF_Resource child = RDF_Next(c))
                RDF_WriteListItem(child, f, 0, nullptr);
            RDF_DisposeCursor(c);
            RDF_WriteListFooter(f);
        });
    };
    std::string first = writeList(list);
    RDF_Resource reply = Make("http://rt.test/1", first);
    ASSERT_NE(nullptr, reply);
    std::string second = writeList(RDF_GetResultList(reply));
    EXPECT_EQ(first, second);

    RDF_Cursor c = RDF_GetChildren(RDF_GetResultList(reply));
    n = 0;
    while (RDF_Resource child = RDF_Next(c)) {
        std::string expected = values[n];
        if (expected == "line1\r\nline2")
            expected = "line1  line2";
        EXPECT_EQ(expected, Prop(child, "value")) << "value " << n << " of " << RDF_GetResourceId(child);
        ++n;
    }
    RDF_DisposeCursor(c);
    EXPECT_EQ(static_cast<int>(sizeof(values) / sizeof(values[0])), n);
}

TEST_F(RdfWriter, LoopsInADocumentEndTheWalks)
{
    const std::string base = "http://loop.test/";
    RDF_Resource reply = Make(base, "<RDF:RDF><Topic id=\"ResultList\"><child href=\"ResultList\" /><child>"
                                    "<Topic id=\"G\"><child href=\"ResultList\" /><child href=\"leaf\" /></Topic>"
                                    "</child></Topic></RDF:RDF>");
    RDF_Resource list = RDF_GetResultList(reply);
    ASSERT_EQ(base + "#ResultList " + base + "#G", Children(list)) << "the list holds itself";
    EXPECT_EQ("    <child>\n"
              "    <Topic id=\"ResultList\">\n"
              "        <child>\n"
              "        <Topic id=\"G\">\n"
              "            <child href=\"leaf\" />\n"
              "        </Topic>\n"
              "        </child>\n"
              "    </Topic>\n"
              "    </child>\n",
              Written([&](FILE* f) { RDF_WriteListItem(list, f, 0, nullptr); }));
    EXPECT_EQ(Find(base + "#leaf"), RDF_FindDescendant(list, Find(base + "#leaf")));
    EXPECT_EQ(nullptr, RDF_FindDescendant(list, reply)) << "an absent resource ends the search";
}

TEST_F(RdfWriter, EscapingAndThePool)
{
    char* escaped = RDF_EscapeXml("<a href=\"x\">&\r\n</a>");
    EXPECT_STREQ("&lt;a href=&quot;x&quot;&gt;&amp;  &lt;/a&gt;", escaped);
    RDF_Free(escaped);
    EXPECT_EQ(nullptr, RDF_EscapeXml(nullptr));
    CStringPool pool;
    EXPECT_STREQ("", pool.Escape(nullptr));
    const char* first = pool.Escape("1 < 2");
    const char* second = pool.Escape("3 > 2");
    EXPECT_STREQ("1 &lt; 2", first) << "copies stay valid while the pool lives";
    EXPECT_STREQ("3 &gt; 2", second);
}

} // namespace
