// The channel lists the waiting room asks for: which entries of a reply
// become channels, and in what order.
#include "ChatChannels.h"

#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A channel entry as the service lists one; an empty value is left out.
std::string Entry(const std::string& id, const std::string& servId, const std::string& catId,
                  const std::string& server = "10.0.0.1", const std::string& port = "7000",
                  const std::string& name = "")
{
    std::string text = "<child href=\"" + id + "\"";
    const std::pair<const char*, std::string> values[] = {
        {"servid", servId}, {"catid", catId}, {"srvip", server}, {"srvport", port}, {"name", name.empty() ? id : name}};
    for (const auto& value : values)
        if (!value.second.empty())
            text += std::string(" ") + value.first + "=\"" + value.second + "\"";
    return text + " />";
}

// A folder of entries inside the list.
std::string Folder(const std::string& id, const std::string& entries)
{
    return "<child><Topic id=\"" + id + "\">" + entries + "</Topic></child>";
}

// The reply's list of results.
RDF_Resource Reply(const std::string& base, const std::string& children)
{
    const std::string text = "<RDF:RDF><Topic id=\"ResultList\">" + children + "</Topic></RDF:RDF>";
    RDF_Resource reply = RDF_MakeReplyResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
    return reply ? RDF_GetResultList(reply) : nullptr;
}

// The record as "catid@server:port=name" items.
std::vector<std::string> Channels(const _CHANNELINFO* info)
{
    std::vector<std::string> channels;
    for (int i = 0; i < info->Count; ++i)
        channels.push_back(std::string(info->CatIds[i]) + "@" + info->Servers[i] + ":" + std::to_string(info->Ports[i])
                           + "=" + info->Channels[i]);
    return channels;
}

TEST(ChatChannelsTest, OnlyCompleteEntriesOfTheServiceBecomeChannels)
{
    RDFLib_Initialize();
    const struct {
        const char* Name;
        std::string Children;
        const char* ServId;
        std::vector<std::string> Expected;
    } cases[] = {
        {"every entry of the service",
         Entry("a", "CH", "c1") + Entry("b", "CH", "c2", "10.0.0.2", "7001", "Lounge"), "CH",
         {"c1@10.0.0.1:7000=a", "c2@10.0.0.2:7001=Lounge"}},
        {"an entry without a server is left out", Entry("a", "CH", "c1", "") + Entry("b", "CH", "c2"), "CH",
         {"c2@10.0.0.1:7000=b"}},
        {"an entry without a port is left out", Entry("a", "CH", "c1", "10.0.0.1", "") + Entry("b", "CH", "c2"), "CH",
         {"c2@10.0.0.1:7000=b"}},
        {"an entry without a category is left out", Entry("a", "CH", "") + Entry("b", "CH", "c2"), "CH",
         {"c2@10.0.0.1:7000=b"}},
        {"another service's entries are left out", Entry("a", "KV", "c1") + Entry("b", "CH", "c2"), "CH",
         {"c2@10.0.0.1:7000=b"}},
        {"the service is matched with its case", Entry("a", "ch", "c1"), "CH", {}},
        {"no service given takes every service", Entry("a", "KV", "c1") + Entry("b", "CH", "c2"), "",
         {"c1@10.0.0.1:7000=a", "c2@10.0.0.1:7000=b"}},
        {"folders are walked where they stand",
         Entry("a", "CH", "c1") + Folder("F", Entry("f1", "CH", "c2") + Folder("G", Entry("g1", "CH", "c3")))
             + Entry("b", "CH", "c4"),
         "CH", {"c1@10.0.0.1:7000=a", "c2@10.0.0.1:7000=f1", "c3@10.0.0.1:7000=g1", "c4@10.0.0.1:7000=b"}},
        {"no complete entry", Entry("a", "CH", "c1", "") + Folder("F", Entry("f1", "KV", "c2")), "CH", {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        RDF_Resource reply = Reply("http://lists.test/channels" + std::to_string(n++), c.Children);
        ASSERT_NE(nullptr, reply) << c.Name;
        const CChatChannelInfo info(reply, c.ServId);
        EXPECT_EQ(c.Expected, Channels(info.Get())) << c.Name;
        EXPECT_EQ(static_cast<int>(c.Expected.size()) + 3, ChatLink_CountChannels(reply, c.ServId, 3))
            << c.Name << ": the count runs on from the one given";
        if (c.Expected.empty())
            EXPECT_EQ(nullptr, info.Get()->CatIds) << c.Name << ": nothing to hand over";
    }
}

// The library reads the record after the reply is gone from the store's
// mind: the texts are the record's own.
TEST(ChatChannelsTest, TheRecordKeepsItsTextsWhenTheReplyChanges)
{
    RDFLib_Initialize();
    const std::string base = "http://lists.test/changing";
    RDF_Resource reply = Reply(base, Entry("a", "CH", "c1", "10.0.0.1", "7000", "Before"));
    ASSERT_NE(nullptr, reply);
    const CChatChannelInfo info(reply, "CH");
    Reply(base, Entry("a", "CH", "c9", "10.9.9.9", "9999", "After"));
    EXPECT_EQ(std::vector<std::string>{"c1@10.0.0.1:7000=Before"}, Channels(info.Get()));
}

}  // namespace
