// Every kind of document read into the store, then the store written out
// whole: each resource the document reached, its assertions in list order
// and the saved form of its result list. The dumps must stay byte for byte
// as recorded in data/golden; a changed value, a lost assertion or a list
// in another order shows as a difference. QUILL_RDF_GOLDEN_WRITE=1 records
// them anew.
#include "RdfDocFixture.h"
#include "rdfstore.h"

#include "BenchDocuments.h"
#include "ValueCipher.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kGoldenFolder = QUILL_TEST_DATA "/tests/data/golden/";

std::string ReadWhole(const std::string& path)
{
    std::string text;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return "(missing: " + path + ")";
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof(buffer), file)) > 0)
        text.append(buffer, got);
    fclose(file);
    return text;
}

void WriteWhole(const std::string& path, const std::string& text)
{
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file) << path;
    EXPECT_EQ(text.size(), fwrite(text.data(), 1, text.size(), file));
    fclose(file);
}

// Made-up ids begin with the time in microseconds (16 digits these
// centuries) and separators carry a run-wide count: both are masked so that
// a dump depends on the document alone.
bool MadeUpAt(const std::string& text, size_t at, size_t digits)
{
    if (digits < 16)
        return false;
    long long micros = std::stoll(text.substr(at, 16));
    long long now = static_cast<long long>(time(nullptr)) * 1000000;
    return llabs(micros - now) < 86400LL * 1000000;
}

std::string Masked(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t digits = 0;
        while (i + digits < text.size() && isdigit(static_cast<unsigned char>(text[i + digits])))
            ++digits;
        if (MadeUpAt(text, i, digits)) {
            out += "<made-up>";
        } else if (digits) {
            bool separator = out.size() >= 9 && out.compare(out.size() - 9, 9, "separator") == 0;
            out += separator ? std::string("<n>") : text.substr(i, digits);
        } else {
            out += text[i++];
        }
        i += digits;
    }
    return out;
}

std::string Quoted(const char* text)
{
    std::string out = "\"";
    for (const char* p = text; *p; ++p) {
        if (*p == '\n')
            out += "\\n";
        else if (*p == '\r')
            out += "\\r";
        else if (*p == '\\' || *p == '"')
            out += std::string("\\") + *p;
        else
            out += *p;
    }
    return out + "\"";
}

// Resources whose ids the document's base URL begins, in id order, then
// everything reached from them through assertions, in the order reached.
class CStoreDump {
public:
    explicit CStoreDump(const std::string& base) : m_Base(base) {}

    std::string Text()
    {
        std::vector<RDF_Resource> seeds;
        std::pair<const std::string*, std::vector<RDF_Resource>*> arg(&m_Base, &seeds);
        RDF_ForEachResource(
            [](RDF_Resource r, void* a) {
                auto* p = static_cast<std::pair<const std::string*, std::vector<RDF_Resource>*>*>(a);
                if (strncmp(r->Id, p->first->c_str(), p->first->size()) == 0)
                    p->second->push_back(r);
            },
            &arg);
        std::sort(seeds.begin(), seeds.end(),
                  [](RDF_Resource a, RDF_Resource b) { return strcmp(a->Id, b->Id) < 0; });
        for (RDF_Resource r : seeds)
            Reach(r);
        std::string out;
        while (!m_Queue.empty()) {
            RDF_Resource r = m_Queue.front();
            m_Queue.pop_front();
            out += Resource(r);
        }
        return Masked(out);
    }

private:
    void Reach(RDF_Resource r)
    {
        if (m_Seen.insert(r).second)
            m_Queue.push_back(r);
    }

    std::string Resource(RDF_Resource r)
    {
        std::string out = "resource " + std::string(r->Id) + " type=" + std::to_string(r->Type)
                        + " flags=" + std::to_string(r->Flags) + "\n";
        for (RDF_AssertionRec* as = RDF_AssertionAt(r->SubjectList); as; as = RDF_AssertionAt(as->Next)) {
            out += "  " + std::string(RDF_PropertyOf(as)->Id) + Store(as);
            if (as->ValueType == RDF_STRING_TYPE) {
                out += " = " + Quoted(static_cast<const char*>(RDF_ValueOf(as)));
            } else {
                RDF_Resource value = static_cast<RDF_Resource>(RDF_ValueOf(as));
                out += " -> " + std::string(value->Id);
                Reach(value);
            }
            out += " tv=" + std::to_string(as->TruthValue) + "\n";
        }
        for (RDF_AssertionRec* as = RDF_AssertionAt(r->ValueList); as; as = RDF_AssertionAt(as->NextInValue)) {
            out += "  <- " + std::string(as->Subject->Id) + " " + RDF_PropertyOf(as)->Id + Store(as)
                 + " tv=" + std::to_string(as->TruthValue) + "\n";
            Reach(as->Subject);
        }
        return out;
    }

    static std::string Store(const RDF_AssertionRec* as)
    {
        return RDF_InStore(as, RDF_GetRemoteStore()) ? "" : " in " + std::string(RDF_StoreOf(as)->Url);
    }

    std::string m_Base;
    std::set<RDF_Resource> m_Seen;
    std::deque<RDF_Resource> m_Queue;
};

std::string Enciphered(const char* text)
{
    std::string out(Crypt_EncryptedSize(strlen(text)), '\0');
    Crypt_EncryptValue(&out[0], text, nullptr);
    out.resize(strlen(out.c_str()));
    return out;
}

enum class Reading { Normal, Peer };

struct GoldenCase {
    const char* Name;
    const char* Base;
    std::string Text;
    Reading How;
};

std::vector<GoldenCase> Cases()
{
    std::string features =
        "<!-- comment --><RDF:RDF>\n"
        "<?xml:namespace prefix=\"dc\" ns=\"http://purl.org/dc/elements/1.1\"?>\n"
        "<?xml:namespace prefix=\"nc\" ns=\"http://home.netscape.com/NC-rdf/\"?>\n"
        "<Topic id=\"ResultList\">\n"
        "  <child href=\"a\" name=\"&lt;b&gt; &amp;lt; a&b &amp &QUOT;q&quot;\" To=\"&eb;aGk=\" />\n"
        "  <child href=\"pmtp:///golden-kim@x.test\" NickName=\"\xB1\xE8\xC3\xB6\xBC\xF6\" "
        "Secret=\"&eu1;" + Enciphered("\xBA\xF1\xB9\xD0 <s>") + "\" Bad=\"&eb;!!\" Empty=\"\" />\n"
        "  <child instanceOf=\"Separator\" />\n"
        "  <child name=\"anonymous\" Style=\"1\" />\n"
        "  <child href=\"b\" tv=\"false\" />\n"
        "  <child href=\"c\" name=\"gone\" /><child href=\"c\" tv=\"delete\" />\n"
        "  <child href=\"d\" name=\"dee\" Status=\"1\" /><child href=\"d\" name=\"\" tv=\"delete\" />\n"
        "  <child href=\"a\" To=\"again\" Extra=\"x\" />\n"
        "</Topic>\n"
        "<Buddy id=\"t\" DC:title=\"Title\" nc:extra=\"e\"><name>Text run &amp; blanks  </name>"
        "<nc:child href=\"k\" /><desc>\n  second\n</desc>"
        "<child><Topic id=\"inner\" name=\"in\"><child href=\"leaf\" /></Topic></child></Buddy>\n"
        "<RDF:Description id=\"t\" Note=\"described\" />\n"
        "<Container id=\"box\" tv=\"false\" />\n"
        "<RelatedLinks><child href=\"r\" name=\"related\" /></RelatedLinks>\n"
        "</RDF:RDF><Topic id=\"after-the-end\" />";
    std::string links =
        "<HTML><TITLE>Golden page</TITLE><BODY>\n<A HREF=\"http://a.test/\">Foo</A>\n"
        "<p>text <a href=http://b.test/x>Bar &amp; co</a>\n<HR>\n"
        "<DL><DT><H3 ADD_DATE=\"1\">News</H3>\n<DL><p><A HREF=\"n.html\">Item</A></DL>\n"
        "<A HREF=\"pic.html\"><img src=\"p.gif\" alt=\"Picture\"></A>\n"
        "<AREA HREF=\"map.html\" alt=\"Map\"></DL></BODY></HTML>";
    std::string peer =
        "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
        "<child href=\"0000123417000\" From=\"kim\" MsgType=\"MESSAGE\" Content=\"aGk=\" />\n"
        "<child href=\"pmtp:///golden-friend@x.test\" Status=\"1\" name=\"Mallory\" />\n"
        "</Topic>\n</RDF:RDF>";
    std::string reread = RDF_BenchMessageStore(120);
    for (size_t at = reread.find("MStatus=\"0\""); at != std::string::npos; at = reread.find("MStatus=\"0\"", at))
        reread.replace(at, 11, "MStatus=\"1\"");
    return {
        {"buddies-fixture", "file:///golden/buddies.rdf", ReadWhole(QUILL_TEST_DATA "/tests/data/buddies.rdf"),
         Reading::Normal},
        {"skin-fixture", "file:///golden/Skin.rdf",
         ReadWhole(QUILL_TEST_DATA "/../settings/tests/data/Skin.rdf"), Reading::Normal},
        {"message-store", "http://golden.test/messages.rcv", RDF_BenchMessageStore(150), Reading::Normal},
        {"message-store-reread", "http://golden.test/messages.rcv", reread, Reading::Normal},
        {"buddy-list", "file:///golden/PBuddyList.rdf", RDF_BenchBuddyList(300, 7), Reading::Normal},
        {"features", "http://golden.test/features", features, Reading::Normal},
        {"link-page", "http://golden.test/page.html", links, Reading::Normal},
        {"peer-body", "http://10.0.0.9:7979/Message", peer, Reading::Peer},
    };
}

using RdfGolden = RdfDocTest;

TEST_F(RdfGolden, StoreOfEveryDocumentStaysByteForByte)
{
    bool record = getenv("QUILL_RDF_GOLDEN_WRITE") != nullptr;
    for (const GoldenCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(std::string::npos, c.Text.find("(missing: ")) << c.Text;
        RDF_Resource reply = c.How == Reading::Peer
            ? RDF_MakePeerResource(c.Base, c.Text.c_str(), static_cast<ptrdiff_t>(c.Text.size()))
            : Make(c.Base, c.Text);
        ASSERT_NE(nullptr, reply);
        std::string dump = CStoreDump(c.Base).Text();
        RDF_Resource list = RDF_GetResultList(reply);
        dump += "written:\n" + Masked(Written([list](FILE* file) {
            RDF_WriteListHeader(file);
            RDF_Cursor cursor = RDF_GetChildren(list);
            while (RDF_Resource child = RDF_Next(cursor))
                RDF_WriteListItem(child, file, 0, nullptr);
            RDF_DisposeCursor(cursor);
            RDF_WriteListFooter(file);
        }));
        std::string path = kGoldenFolder + c.Name + ".txt";
        if (record) {
            WriteWhole(path, dump);
            continue;
        }
        std::string golden = ReadWhole(path);
        if (dump == golden)
            continue;
        size_t at = 0;
        while (at < dump.size() && at < golden.size() && dump[at] == golden[at])
            ++at;
        size_t from = at > 200 ? at - 200 : 0;
        ADD_FAILURE() << c.Name << " differs from " << path << " at byte " << at << " (sizes " << dump.size()
                      << " and " << golden.size() << ")\n--- recorded:\n" << golden.substr(from, 400)
                      << "\n--- now:\n" << dump.substr(from, 400);
    }
}

} // namespace
