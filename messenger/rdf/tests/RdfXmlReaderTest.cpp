#include "RdfDocFixture.h"

#include <string>

namespace {

using RdfXmlReader = RdfDocTest;

TEST_F(RdfXmlReader, ResultListChildrenTakeIdsUnderTheBaseUrl)
{
    const std::string base = "http://xml.test/list";
    RDF_Resource reply = Make(base, Document("<child href=\"a\" name=\"A\"/>\n<child href=\"b\" />\n"
                                             "<child href=\"pmtp:///kim@x.test\" NickName=\"k\" />"));
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(base + "#" RDF_ROOT_NAME, RDF_GetResourceId(reply));
    EXPECT_EQ(base + "#a " + base + "#b pmtp:///kim@x.test", ResultIds(reply));
    EXPECT_EQ("A", Prop(Find(base + "#a"), "name"));
    EXPECT_EQ("k", Prop(Find("pmtp:///kim@x.test"), "NickName"));
    EXPECT_TRUE(RDF_IsContainer(RDF_GetResultList(reply)));
    EXPECT_EQ("", Children(reply)) << "RDF/XML elements are not linked under the root";
}

TEST_F(RdfXmlReader, AttributeValuesAreDecodedOnce)
{
    const std::string base = "http://xml.test/entities";
    struct Case {
        const char* written;
        const char* read;
    } cases[] = {
        {"&lt;b&gt;", "<b>"},
        {"&amp;lt;", "&lt;"},
        {"a&b", "a&b"},
        {"&amp", "&"},
        {"\xB1\xE8&quot;\xC3\xB6", "\xB1\xE8\"\xC3\xB6"},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string id = "v" + std::to_string(n++);
        Make(base, Document("<child href=\"" + id + "\" name=\"" + c.written + "\" />"));
        EXPECT_EQ(c.read, Prop(Find(base + "#" + id), "name")) << "written: " << c.written;
    }
}

TEST_F(RdfXmlReader, PropertyElementTextKeepsTrailingBlanks)
{
    const std::string base = "http://xml.test/text";
    Make(base, "<RDF:RDF><Topic id=\"T\"><name>Hello &amp; bye  </name><desc>x</desc></Topic></RDF:RDF>");
    RDF_Resource topic = Find(base + "#T");
    ASSERT_NE(nullptr, topic);
    EXPECT_EQ("Hello & bye  ", Prop(topic, "name"));
    EXPECT_EQ("x", Prop(topic, "desc"));
}

TEST_F(RdfXmlReader, TruthValuesDeleteAndDeny)
{
    const std::string base = "http://xml.test/tv";
    RDF_Resource reply = Make(base, Document("<child href=\"a\" /><child href=\"b\" />"));
    ASSERT_EQ(base + "#a " + base + "#b", ResultIds(reply));
    Make(base, Document("<child href=\"a\" tv=\"delete\" /><child href=\"c\" tv=\"false\" />"));
    EXPECT_EQ(base + "#b", ResultIds(reply)) << "a deleted; c asserted false stays invisible";
    RDF_Resource c = Find(base + "#c");
    RDF_Resource list = RDF_GetResultList(reply);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(1, RDF_HasAssertion(RDFLib_GetDB(), c, RDF_GetCoreProperty(RDF_CORE_PARENT), list,
                                  RDF_RESOURCE_TYPE, 0));
    EXPECT_EQ(0, RDF_HasAssertion(RDFLib_GetDB(), c, RDF_GetCoreProperty(RDF_CORE_PARENT), list,
                                  RDF_RESOURCE_TYPE, 1));
}

TEST_F(RdfXmlReader, ChildWithoutHrefGetsAMadeUpIdUnderTheBase)
{
    const std::string base = "http://xml.test/madeup";
    RDF_Resource reply = Make(base, Document("<child name=\"anonymous\" /><child instanceOf=\"Separator\" />"));
    std::string ids = ResultIds(reply);
    size_t blank = ids.find(' ');
    ASSERT_NE(std::string::npos, blank) << ids;
    std::string first = ids.substr(0, blank);
    EXPECT_EQ(0u, first.find(base + "#")) << first;
    EXPECT_EQ("anonymous", Prop(Find(first), "name"));
    EXPECT_TRUE(RDF_IsSeparator(ids.substr(blank + 1).c_str())) << ids;
}

TEST_F(RdfXmlReader, NestingStopsAtTheFifteenthLevel)
{
    const std::string base = "http://xml.test/deep";
    // Each Topic is a node and each child a property: two stack levels.
    std::string text = "<RDF:RDF>";
    for (int level = 0; level < 8; ++level)
        text += "<Topic id=\"n" + std::to_string(level) + "\" name=\"level\"><child>";
    text += "<Topic id=\"deepest\" name=\"x\" />";
    for (int level = 0; level < 8; ++level)
        text += "</child></Topic>";
    text += "<Topic id=\"after\" /></RDF:RDF>";
    ASSERT_NE(nullptr, Make(base, text));
    EXPECT_EQ("level", Prop(Find(base + "#n6"), "name")) << "read before the limit stays";
    EXPECT_EQ(base + "#n6", Children(Find(base + "#n5")));
    EXPECT_EQ(nullptr, Find(base + "#n7")) << "the node at the fifteenth level ends the read";
    EXPECT_EQ(nullptr, Find(base + "#after"));
}

TEST_F(RdfXmlReader, NamespacesTypesAndRelatedLinks)
{
    const std::string base = "http://xml.test/ns";
    RDF_Resource reply = Make(base,
        "<RDF:RDF>\n<?xml:namespace prefix=\"dc\" ns=\"http://purl.org/dc/elements/1.1\"?>\n"
        "<?xml:namespace prefix=\"nc\" ns=\"http://home.netscape.com/NC-rdf/\"?>\n"
        "<Buddy id=\"b\" DC:title=\"Title\" nc:extra=\"e\" />\n"
        "<Topic id=\"t\"><nc:child href=\"k\" /></Topic>\n"
        "<RelatedLinks><child href=\"r\" /></RelatedLinks>\n</RDF:RDF>");
    RDF_Resource buddy = Find(base + "#b");
    ASSERT_NE(nullptr, buddy);
    EXPECT_EQ("Title", Prop(buddy, "name")) << "the Dublin Core title is the name";
    EXPECT_EQ("e", Prop(buddy, "http://home.netscape.com/NC-rdf/extra"));
    EXPECT_EQ(Find("Buddy"), RDF_PeekSlotValue(RDFLib_GetDB(), buddy, RDF_GetCoreProperty(RDF_CORE_INSTANCEOF),
                                               RDF_RESOURCE_TYPE, 0, 1));
    EXPECT_EQ(base + "#k", Children(Find(base + "#t"))) << "the site-map child links";
    EXPECT_EQ(base + "#r", Children(reply)) << "related links describe the top resource";
}

} // namespace
