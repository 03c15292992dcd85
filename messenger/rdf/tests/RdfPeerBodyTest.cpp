// Peer bodies are read restricted: flat child elements of the result list,
// ids kept under the base URL. Anything else refuses the whole body.
#include "RdfDocFixture.h"

#include <string.h>

#include <string>

namespace {

class RdfPeerBody : public RdfDocTest {
protected:
    void SetUp() override
    {
        RdfDocTest::SetUp();
        m_Buddies = RDF_GetResource(RDFLib_GetDB(), "QP:PBuddyList", 1);
        RDF_Resource friendOne = RDF_GetResource(RDFLib_GetDB(), "pmtp:///friend@x.test", 1);
        RDF_AppendChild(m_Buddies, friendOne);
        RDF_SetProperty(friendOne, "name", "Friend");
    }

    // As the peer handler wraps a body.
    static RDF_Resource Receive(const std::string& base, const std::string& body)
    {
        std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\">\n" + body + "\n</Topic>\n</RDF:RDF>";
        return RDF_MakePeerResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
    }

    std::string Buddies() { return Children(m_Buddies) + " / " + Prop(Find("pmtp:///friend@x.test"), "name"); }

    RDF_Resource m_Buddies = nullptr;
};

TEST_F(RdfPeerBody, FlatMessagesAreReadUnderTheBase)
{
    const std::string base = "http://10.0.0.1:7979/Message";
    RDF_Resource reply = Receive(base,
        "<child href=\"0000123417000\" From=\"kim\" MsgType=\"MESSAGE\" Content=\"aGk=\" />\n"
        "<child href=\"pmtp:///friend@x.test\" Status=\"1\" name=\"Mallory\" MsgType=\"SetInfo\" />");
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(base + "#0000123417000 " + base + "#pmtp:///friend@x.test", ResultIds(reply));
    EXPECT_EQ("Mallory", Prop(Find(base + "#pmtp:///friend@x.test"), "name"));
    EXPECT_EQ("pmtp:///friend@x.test / Friend", Buddies()) << "the named user's own resource is untouched";
}

TEST_F(RdfPeerBody, AnythingButFlatChildrenRefusesTheWholeBody)
{
    const std::string ok = "<child href=\"m1\" name=\"first\" />\n";
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"an absolute id", ok + "<child id=\"QP:PBuddyList\" name=\"x\" />"},
        {"an rdf:href", ok + "<child rdf:href=\"pmtp:///friend@x.test\" name=\"x\" />"},
        {"closing the wrapper", ok + "</Topic>\n<Topic id=\"QP:PBuddyList\"><child href=\"evil\" /></Topic>"},
        {"closing the root", ok + "</Topic></RDF:RDF>"},
        {"nested elements", "<child href=\"m1\"><child href=\"m2\" /></child>"},
        {"an open child", ok + "<child href=\"m2\">"},
        {"a deletion", ok + "<child href=\"pmtp:///friend@x.test\" tv=\"delete\" />"},
        {"a denial", ok + "<child href=\"m2\" tv=\"false\" />"},
        {"a namespace", "<?xml:namespace prefix=\"q\" ns=\"QP:\"?>" + ok},
        {"related links", ok + "<RelatedLinks><child href=\"m2\" /></RelatedLinks>"},
        {"a node element", ok + "<Topic id=\"m2\" />"},
        {"another property", ok + "<name href=\"m2\" />"},
        {"text", ok + "stray words"},
        {"a separator", ok + "<child instanceOf=\"Separator\" />"},
        {"a too long value", ok + "<child href=\"m2\" Content=\"" + std::string(RDF_MAX_TOKEN, 'A') + "\" />"},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string base = "http://10.0.0.2:7979/Message" + std::to_string(n++);
        EXPECT_EQ(nullptr, Receive(base, c.body)) << c.name;
        EXPECT_EQ(nullptr, Find(base + "#" RDF_ROOT_NAME)) << c.name << ": no reply root";
        EXPECT_EQ(nullptr, Find(base + "#ResultList")) << c.name;
        EXPECT_EQ(nullptr, Find(base + "#m1")) << c.name << ": nothing of the body";
        EXPECT_EQ("pmtp:///friend@x.test / Friend", Buddies()) << c.name;
    }
}

TEST_F(RdfPeerBody, OnlyResultListDocumentsAreTaken)
{
    const std::string base = "http://10.0.0.3:7979/Message";
    const char* page = "<HTML><A HREF=\"x\">x</A></HTML>";
    EXPECT_EQ(nullptr, RDF_MakePeerResource(base.c_str(), page, static_cast<ptrdiff_t>(strlen(page)))) << "a page of links";
    std::string other = "<RDF:RDF><Topic id=\"QP:PBuddyList\"><child href=\"e\" /></Topic></RDF:RDF>";
    EXPECT_EQ(nullptr, RDF_MakePeerResource(base.c_str(), other.c_str(), static_cast<ptrdiff_t>(other.size())));
    EXPECT_EQ("pmtp:///friend@x.test / Friend", Buddies());
    std::string empty = "<RDF:RDF>\n<Topic id=\"ResultList\">\n\n</Topic>\n</RDF:RDF>";
    EXPECT_NE(nullptr, RDF_MakePeerResource(base.c_str(), empty.c_str(), static_cast<ptrdiff_t>(empty.size())));
}

} // namespace
