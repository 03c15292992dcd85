#include "RdfDocFixture.h"

#include <string>
#include <vector>

namespace {

using RdfLinkReader = RdfDocTest;

struct Link {
    std::string Url;
    std::string Name;
    std::string Id;
};

std::vector<Link> Links(RDF_Resource container)
{
    std::vector<Link> links;
    RDF_Cursor c = RDF_GetChildren(container);
    while (RDF_Resource child = RDF_Next(c)) {
        const char* url = RDF_GetProperty(child, "url");
        const char* name = RDF_GetProperty(child, "name");
        links.push_back({url ? url : "", name ? name : "", RDF_GetResourceId(child)});
    }
    RDF_DisposeCursor(c);
    return links;
}

TEST_F(RdfLinkReader, LinksTakeTheirTextAsNameUnderConsecutiveIds)
{
    const std::string base = "http://links.test/page.html";
    RDF_Resource root = Make(base, "<HTML><TITLE>Page</TITLE><BODY>\n<A HREF=\"http://a.test/\">Foo</A>\n"
                                   "<p>text <a href=http://b.test/x>Bar &amp; co</a></BODY></HTML>");
    ASSERT_NE(nullptr, root);
    std::vector<Link> links = Links(root);
    ASSERT_EQ(2u, links.size());
    EXPECT_EQ("http://a.test/", links[0].Url);
    EXPECT_EQ("Foo", links[0].Name);
    EXPECT_EQ("http://b.test/x", links[1].Url);
    EXPECT_EQ("Bar & co", links[1].Name);
    std::string prefix = base + "#";
    ASSERT_EQ(0u, links[0].Id.find(prefix));
    ASSERT_EQ(0u, links[1].Id.find(prefix));
    EXPECT_EQ(std::stoul(links[0].Id.substr(prefix.size())) + 1, std::stoul(links[1].Id.substr(prefix.size())));
}

TEST_F(RdfLinkReader, ImageAltHeadingFoldersAndSeparators)
{
    const std::string base = "http://links.test/folders.html";
    RDF_Resource root = Make(base,
        "<DL><A HREF=\"pic.html\"><img src=\"p.gif\" alt=\"Picture\"></A>\n<HR>\n"
        "<DT><H3 ADD_DATE=\"1\">News</H3>\n<DL><p><A HREF=\"n.html\">Item</A></DL>\n"
        "<AREA HREF=\"map.html\" alt=\"Map\"></DL>");
    ASSERT_NE(nullptr, root);
    std::vector<Link> top = Links(root);
    ASSERT_EQ(4u, top.size());
    EXPECT_EQ("Picture", top[0].Name) << "the alt text names a link without text";
    EXPECT_TRUE(RDF_IsSeparator(top[1].Id.c_str())) << top[1].Id;
    EXPECT_EQ("1News.rdf", top[2].Id);
    EXPECT_EQ("News", top[2].Name);
    EXPECT_EQ("Map", top[3].Name);
    EXPECT_EQ("map.html", top[3].Url);
    RDF_Resource folder = Find("1News.rdf");
    EXPECT_TRUE(RDF_IsContainer(folder));
    std::vector<Link> inFolder = Links(folder);
    ASSERT_EQ(1u, inFolder.size());
    EXPECT_EQ("Item", inFolder[0].Name);
}

TEST_F(RdfLinkReader, PagesReplaceTheLinksOfTheSameUrl)
{
    const std::string base = "http://links.test/again.html";
    RDF_Resource first = Make(base, "<A HREF=\"one\">One</A><A HREF=\"two\">Two</A>");
    ASSERT_EQ(2u, RDF_CountChildren(first));
    std::string oldLink = Links(first)[0].Id;
    RDF_Resource second = Make(base, "<A HREF=\"three\">Three</A>");
    EXPECT_EQ(first, second);
    std::vector<Link> links = Links(second);
    ASSERT_EQ(1u, links.size());
    EXPECT_EQ("three", links[0].Url);
    EXPECT_NE(nullptr, Find(oldLink)) << "links of the older page stay in the store";
    RDF_Resource none = Make("http://links.test/none.html", "<HTML><BODY>No links</BODY></HTML>");
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0u, RDF_CountChildren(none));
}

TEST_F(RdfLinkReader, LongTagsAreReadWhole)
{
    const std::string base = "http://links.test/long.html";
    std::string href = "http://long.test/" + std::string(5000, 'q');
    RDF_Resource root = Make(base, "<A class=\"x\" HREF=\"" + href + "\" title=\"t\">Long</A>");
    std::vector<Link> links = Links(root);
    ASSERT_EQ(1u, links.size());
    EXPECT_EQ(href, links[0].Url);
    EXPECT_EQ("Long", links[0].Name);
}

} // namespace
