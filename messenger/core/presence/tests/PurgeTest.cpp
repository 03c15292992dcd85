#include "PresenceDoubles.h"
#include "PresenceHarness.h"
#include "PresenceSync.h"

#include "MainMessages.h"
#include "MainState.h"
#include "ResString.h"
#include "ServerClock.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

const UINT kPurgeNotice = 6233;

// A reply whose root carries the attributes, with the items as its list.
// The root is named in full: a short id holding ':' would name another
// resource.
RDF_Resource Reply(const std::string& attributes, const std::string& items = std::string())
{
    const std::string url = Test_UniqueId("http://presence.test/Reply");
    const std::string text = "<RDF:RDF>\n<Topic id=\"" + url + "#" RDF_ROOT_NAME "\" " + attributes + ">\n</Topic>\n"
                             "<Topic id=\"ResultList\">\n" + items + "</Topic>\n</RDF:RDF>\n";
    return RDF_MakeResource(url.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
}

std::string TakeNotice()
{
    char* notice = Main_TakeServerNotice();
    std::string text = notice ? notice : "(no notice)";
    free(notice);
    return text;
}

class PurgeTest : public CConfiguredTest {};

TEST_F(PurgeTest, PurgeReplyKeepsTheNoticeAndEndsTheMainWindow)
{
    const std::string ownNotice = Util_GetResString(kPurgeNotice, 1);
    ASSERT_FALSE(ownNotice.empty()) << "text 6233 missing from LangRes";
    ASSERT_EQ(std::string::npos, ownNotice.find("$(QPNAME)")) << "the product name is filled in: " << ownNotice;
    struct Case {
        const char* name;
        UINT step;
        const char* attributes;
        std::string notice;
    } cases[] = {
        // Whatever bytes the server encoded come through unchanged.
        {"status reply with text", 40174, "purge=\"1\" purgetext=\"7ISc67KEIOygkOqygA==\"", "\xec\x84\x9c\xeb\xb2\x84 \xec\xa0\x90\xea\xb2\x80"},
        {"status reply without text", 40174, "purge=\"1\"", ownNotice},
        {"upload reply with text", 40522, "purge=\"1\" purgetext=\"TW92ZWQ=\"", "Moved"},
        {"upload reply with an undecodable text", 40522, "purge=\"1\" purgetext=\"***\"", ownNotice},
        {"upload reply purge=10", 40522, "purge=\"10\"", ownNotice},
    };
    for (const Case& c : cases) {
        CTestMainWindow main;
        RDF_Resource reply = Reply(c.attributes);
        ASSERT_NE(nullptr, reply) << c.name;
        SendMessageA(main.Handle(), WM_PRESENCECOMMAND, c.step, reinterpret_cast<LPARAM>(reply));
        EXPECT_TRUE(main.Destroyed()) << c.name;
        EXPECT_EQ(nullptr, Main_GetWindow()) << c.name;
        EXPECT_EQ(c.notice, TakeNotice()) << c.name;
    }
    EXPECT_EQ(0, g_Doubles.BuddyListUploads) << "a purged upload reply uploads nothing";
}

TEST_F(PurgeTest, OtherRepliesLeaveTheWindowAlone)
{
    struct Case {
        const char* name;
        UINT step;
        const char* attributes;
        int uploads;
    } cases[] = {
        {"no purge", 40174, "", 0},
        {"purge 0", 40174, "purge=\"0\" purgetext=\"TW92ZWQ=\"", 0},
        {"upload reply without purge", 40522, "", 1},
        {"upload reply purge 0", 40522, "purge=\"0\"", 1},
    };
    for (const Case& c : cases) {
        g_Doubles.BuddyListUploads = 0;
        CTestMainWindow main;
        SendMessageA(main.Handle(), WM_PRESENCECOMMAND, c.step, reinterpret_cast<LPARAM>(Reply(c.attributes)));
        EXPECT_FALSE(main.Destroyed()) << c.name;
        EXPECT_EQ("(no notice)", TakeNotice()) << c.name;
        EXPECT_EQ(c.uploads, g_Doubles.BuddyListUploads) << c.name;
    }
}

TEST_F(PurgeTest, UploadReplyLoginTimeRebasesTheServerClock)
{
    CTestMainWindow main;
    SendMessageA(main.Handle(), WM_PRESENCECOMMAND, 40522,
                 reinterpret_cast<LPARAM>(Reply("", "<child href=\"http://x/Status#me\" LoginTime=\"1000000\" />\n")));
    EXPECT_EQ(1000000u, Login_GetServerTime());
    EXPECT_EQ(1, g_Doubles.BuddyListUploads);

    // Empty "LoginTime" leaves the clock; a failed upload still uploads.
    SendMessageA(main.Handle(), WM_PRESENCECOMMAND, 40522,
                 reinterpret_cast<LPARAM>(Reply("", "<child href=\"http://x/Status#me\" LoginTime=\"\" />\n")));
    SendMessageA(main.Handle(), WM_PRESENCECOMMAND, 40522, 0);
    const unsigned int now = Login_GetServerTime();
    EXPECT_TRUE(now >= 1000000u && now < 1000005u) << now;
    EXPECT_EQ(3, g_Doubles.BuddyListUploads);
}

}  // namespace
