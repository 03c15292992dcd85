// Hostile and awkward documents, each read whole through RDF_MakeResource
// and, where it is cut into chunks, also chunk by chunk through one parse
// context: both readings must give the same store.
#include "RdfDocFixture.h"

#include "ValueCipher.h"

#include <string.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string Repeat(const std::string& unit, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

std::string Enciphered(const char* text)
{
    std::string out(Crypt_EncryptedSize(strlen(text)), '\0');
    Crypt_EncryptValue(&out[0], text, nullptr);
    out.resize(strlen(out.c_str()));
    return out;
}

std::string ManyRecords(size_t count)
{
    std::string items;
    for (size_t i = 0; i < count; ++i) {
        std::string n = std::to_string(i);
        items += "<child href=\"m" + n + "\" From=\"a" + n + "\" To=\"b\" Time=\"2026-12-17 04:00\" "
                 "MsgType=\"MESSAGE\" MStatus=\"0\" NickName=\"nick\" Content=\"aGVsbG8=\" "
                 "IsPrivateIP=\"0\" BuddyType=\"0\" />\n";
    }
    return items;
}

std::string NestedLinks(size_t depth)
{
    std::string text = "</DL><HTML></DL></A><BODY>";
    for (size_t i = 0; i < depth; ++i)
        text += "<DL><A HREF=\"l" + std::to_string(i) + "\">L</A>";
    text += Repeat("</DL>", depth) + "</DL></DL><A HREF=\"top\">Top</A></BODY></HTML>";
    return text;
}

// The root's child whose url is the text, or null.
RDF_Resource LinkByUrl(RDF_Resource container, const std::string& url)
{
    RDF_Cursor c = RDF_GetChildren(container);
    RDF_Resource found = nullptr;
    while (RDF_Resource child = RDF_Next(c)) {
        const char* value = RDF_GetProperty(child, "url");
        if (value && url == value)
            found = child;
    }
    RDF_DisposeCursor(c);
    return found;
}

struct HostileCase {
    const char* name;
    std::string text;
    // Positions where the text is cut for the chunked reading; none reads it
    // only whole.
    std::vector<size_t> cuts;
    bool refused;
    // Checks the store after reading under base (whose reply root is root).
    std::function<void(RdfDocTest*, const std::string& base, RDF_Resource root)> check;
};

class RdfHostile : public RdfDocTest {
protected:
    std::vector<HostileCase> Cases()
    {
        std::string cipherDoc = Document("<child href=\"c\" name=\"&eu1;" +
                                         Enciphered("\xBA\xF1\xB9\xD0 <secret>") + "\" />");
        std::string entityDoc = Document("<child href=\"e\" name=\"x &amp; y\" />");
        std::string tagDoc = Document("<child href=\"t1\" name=\"one\" /><child href=\"t2\" name=\"two\" />");
        std::string longText(30000, 'T');
        std::string longValue = Repeat("\xB0\xA1", 15000);
        return {
            {"40,000 assertions", Document(ManyRecords(4000)), {}, false,
             [](RdfDocTest*, const std::string& base, RDF_Resource root) {
                 EXPECT_EQ(4000u, RDF_CountChildren(RDF_GetResultList(root)));
                 RDF_Resource last = RDF_FindResource((base + "#m3999").c_str());
                 ASSERT_NE(nullptr, last);
                 EXPECT_STREQ("a3999", RDF_GetProperty(last, "From"));
                 EXPECT_STREQ("0", RDF_GetProperty(last, "BuddyType"));
             }},
            {"leading and extra end tags",
             "<RDF:RDF></Topic></child><Topic id=\"ResultList\"><child href=\"a\" />"
             "</Topic></Topic></child></RDF><Topic id=\"after\" name=\"n\" /></RDF:RDF>",
             {}, false,
             [](RdfDocTest*, const std::string& base, RDF_Resource root) {
                 EXPECT_EQ(base + "#a", Children(RDF_GetResultList(root)));
                 EXPECT_EQ("n", Prop(Find(base + "#after"), "name")) << "still read as a top node";
                 EXPECT_EQ("", Children(Find(base + "#after")));
             }},
            {"leading end tags and 30 nested DL", NestedLinks(30), {}, false,
             [](RdfDocTest*, const std::string&, RDF_Resource root) {
                 RDF_Resource first = LinkByUrl(root, "l0");
                 ASSERT_NE(nullptr, first);
                 EXPECT_NE(nullptr, LinkByUrl(root, "top")) << "pops came back to the root";
                 EXPECT_EQ(2u, RDF_CountChildren(root));
                 RDF_Resource deepest = first;
                 for (int level = 1; level < 13; ++level) {
                     deepest = LinkByUrl(deepest, "l" + std::to_string(level));
                     ASSERT_NE(nullptr, deepest) << "level " << level;
                 }
                 EXPECT_EQ(17u, RDF_CountChildren(deepest)) << "links past the stack's depth";
             }},
            {"30 KB text run", "<RDF:RDF><Topic id=\"long\"><desc>" + longText + "</desc></Topic></RDF:RDF>",
             {}, false,
             [longText](RdfDocTest*, const std::string& base, RDF_Resource) {
                 EXPECT_EQ(longText, Prop(Find(base + "#long"), "desc"));
             }},
            {"30 KB attribute", Document("<child href=\"k\" name=\"" + longValue + "\" NickName=\"after\" />"),
             {}, false,
             [longValue](RdfDocTest*, const std::string& base, RDF_Resource) {
                 EXPECT_EQ(longValue, Prop(Find(base + "#k"), "name"));
                 EXPECT_EQ("after", Prop(Find(base + "#k"), "NickName"));
             }},
            {"EUC-KR names", Document("<child href=\"\xB1\xE8\xC3\xB6\xBC\xF6\" name=\"\xC8\xAB\xB1\xE6\xB5\xBF\" />"),
             {}, false,
             [](RdfDocTest*, const std::string& base, RDF_Resource) {
                 EXPECT_EQ("\xC8\xAB\xB1\xE6\xB5\xBF", Prop(Find(base + "#\xB1\xE8\xC3\xB6\xBC\xF6"), "name"));
             }},
            {"case-blind prefixes",
             "<!-- first --><rdf:rdf>\n<Topic id=\"ResultList\"><child href=\"p\" name=\"&EB;aGk=\" "
             "NickName=\"&LT;&Amp;\" /></Topic></rdf:rdf>",
             {}, false,
             [](RdfDocTest*, const std::string& base, RDF_Resource root) {
                 EXPECT_EQ(base + "#p", Children(RDF_GetResultList(root)));
                 EXPECT_EQ("hi", Prop(Find(base + "#p"), "name"));
                 EXPECT_EQ("<&", Prop(Find(base + "#p"), "NickName"));
             }},
            {"tv false and delete",
             Document("<child href=\"x\" /><child href=\"y\" tv=\"false\" /><child href=\"x\" tv=\"delete\" />"
                      "<child href=\"z\" name=\"zed\" /><child href=\"z\" name=\"\" tv=\"delete\" />"),
             {}, false,
             [](RdfDocTest*, const std::string& base, RDF_Resource root) {
                 EXPECT_EQ("", Children(RDF_GetResultList(root)));
                 EXPECT_EQ("(none)", Prop(Find(base + "#z"), "name")) << "an empty value deletes any";
             }},
            {"pmtp hrefs", Document("<child href=\"pmtp:///lee@x.test\" Status=\"1\" />"), {}, false,
             [](RdfDocTest*, const std::string&, RDF_Resource root) {
                 EXPECT_EQ("pmtp:///lee@x.test", Children(RDF_GetResultList(root)));
                 EXPECT_EQ("1", Prop(Find("pmtp:///lee@x.test"), "Status"));
             }},
            {"chunk boundary inside a tag", tagDoc,
             {tagDoc.find("name=\"one\"") + 3, tagDoc.find("t2") + 1, tagDoc.find("two") + 2}, false,
             [](RdfDocTest*, const std::string& base, RDF_Resource root) {
                 EXPECT_EQ(base + "#t1 " + base + "#t2", Children(RDF_GetResultList(root)));
                 EXPECT_EQ("two", Prop(Find(base + "#t2"), "name"));
             }},
            {"chunk boundary inside an entity", entityDoc, {entityDoc.find("&amp;") + 2}, false,
             [](RdfDocTest*, const std::string& base, RDF_Resource) {
                 EXPECT_EQ("x & y", Prop(Find(base + "#e"), "name"));
             }},
            {"chunk boundary inside an enciphered value", cipherDoc,
             {cipherDoc.find("&eu1;") + 3, cipherDoc.find("&eu1;") + 20}, false,
             [](RdfDocTest*, const std::string& base, RDF_Resource) {
                 EXPECT_EQ("\xBA\xF1\xB9\xD0 <secret>", Prop(Find(base + "#c"), "name"));
             }},
            {"a token past 1 MB", Document("<child href=\"before\" />" "<child href=\"big\" Content=\"" +
                                           std::string(RDF_MAX_TOKEN, 'A') + "\" />"),
             {}, true,
             [](RdfDocTest*, const std::string& base, RDF_Resource) {
                 EXPECT_EQ(nullptr, Find(base + "#before")) << "nothing of a refused document";
             }},
        };
    }

    // Reads the text chunk by chunk into the reply root of base, as a
    // reader of a file or a stream would.
    RDF_Resource ReadInChunks(const std::string& base, const std::string& text, const std::vector<size_t>& cuts)
    {
        RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), (base + "#" RDF_ROOT_NAME).c_str(), 1);
        RDF_ParseContext* ctx = RDF_NewParseContext(RDF_GetRemoteStore(), base.c_str(), root, RDF_READ_NORMAL);
        bool xml = text.find("<RDF") != std::string::npos || text.find("<rdf") != std::string::npos;
        size_t start = 0;
        std::vector<size_t> ends = cuts;
        ends.push_back(text.size());
        for (size_t end : ends) {
            ptrdiff_t length = static_cast<ptrdiff_t>(end - start);
            ptrdiff_t read = xml ? RDF_ParseXml(ctx, text.data() + start, length)
                                 : RDF_ParseLinks(ctx, text.data() + start, length);
            EXPECT_EQ(length, read) << "chunk " << start << " to " << end;
            start = end;
        }
        RDF_FreeParseContext(ctx);
        return root;
    }
};

TEST_F(RdfHostile, DocumentsReadSafelyWholeAndInChunks)
{
    int n = 0;
    for (const HostileCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::string base = "http://hostile.test/" + std::to_string(n++);
        RDF_Resource root = Make(base, c.text);
        EXPECT_EQ(c.refused, root == nullptr);
        c.check(this, base, root);
        if (c.cuts.empty())
            continue;
        std::string chunkedBase = base + "/chunked";
        SCOPED_TRACE("read in chunks");
        c.check(this, chunkedBase, ReadInChunks(chunkedBase, c.text, c.cuts));
    }
}

TEST_F(RdfHostile, TooLongTokenFailsTheChunkedReadToo)
{
    const std::string base = "http://hostile.test/cap";
    RDF_ParseContext* ctx = RDF_NewParseContext(RDF_GetRemoteStore(), base.c_str(), nullptr, RDF_READ_NORMAL);
    std::string head = "<RDF:RDF><Topic id=\"T\" name=\"";
    std::string half(RDF_MAX_TOKEN / 2, 'x');
    EXPECT_EQ(static_cast<ptrdiff_t>(head.size()), RDF_ParseXml(ctx, head.data(), static_cast<ptrdiff_t>(head.size())));
    EXPECT_EQ(static_cast<ptrdiff_t>(half.size()), RDF_ParseXml(ctx, half.data(), static_cast<ptrdiff_t>(half.size())));
    EXPECT_EQ(RDF_PARSE_TOO_LONG, RDF_ParseXml(ctx, half.data(), static_cast<ptrdiff_t>(half.size())));
    EXPECT_EQ(RDF_PARSE_TOO_LONG, RDF_ParseXml(ctx, "\" />", 4)) << "the read stays failed";
    RDF_FreeParseContext(ctx);
    EXPECT_EQ(RDF_PARSE_NO_CONTEXT, RDF_ParseXml(nullptr, "x", 1));
    EXPECT_EQ(RDF_PARSE_NO_CONTEXT, RDF_ParseLinks(nullptr, "x", 1));
}

} // namespace
