// The requests each search page forms from what the user entered, and the
// fixed tables behind them.
#include "SearchLabels.h"
#include "SearchQueries.h"
#include "SearchTables.h"

#include "ResString.h"
#include "SearchIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Joined(const std::vector<SearchHeader>& headers)
{
    std::string text;
    for (const SearchHeader& header : headers)
        text += header.Name + ": " + header.Value + "\n";
    return text;
}

TEST(SearchQueryTest, IndexedSearchSendsOnlyTheGivenCriteriaInOrder)
{
    struct Case {
        const char* Name;
        IndexedSearchForm Form;
        const char* Headers;
    };
    auto form = [](const char* id, const char* nick, const char* name, const char* domain, int age, int gender,
                   int occupation, int region, bool vrel) {
        IndexedSearchForm f;
        f.Id = id;
        f.NickName = nick;
        f.RealName = name;
        f.DomainText = domain;
        f.HomeDomain = "home.net";
        f.Age = age;
        f.Gender = gender;
        f.Occupation = occupation;
        f.Region = region;
        f.Vrel = vrel;
        return f;
    };
    const std::string longName(40, 'n');
    const Case cases[] = {
        {"nothing given", form("", "", "", "", 0, 0, 0, 0, false), "OpDomain: home.net\n"},
        {"bare id at the home domain", form("bob", "", "", "home.net", 0, 0, 0, 0, false),
         "OpDomain: home.net\nOpID: bob@home.net\n"},
        {"empty domain text means the home domain", form("bob", "", "", "", 0, 0, 0, 0, false),
         "OpDomain: home.net\nOpID: bob@home.net\n"},
        {"domain without a dot", form("bob@other", "", "", "home.net", 0, 0, 0, 0, false),
         "OpDomain: home.net\nOpID: bob@other.home.net\n"},
        {"full id unchanged", form("bob@other.net", "", "", "home.net", 0, 0, 0, 0, false),
         "OpDomain: home.net\nOpID: bob@other.net\n"},
        {"another domain of the index", form("bob", "", "", "partner.org", 0, 0, 0, 0, false),
         "OpDomain: partner.org\nOpID: bob@partner.org\n"},
        {"every field", form("bob", "Bobby", "Kim", "home.net", 3, 1, 4, 7, false),
         "OpRealName: Kim\nOpDomain: home.net\nOpID: bob@home.net\nOpNickName: Bobby\nOpAge: 3\nOpGender: 1\n"
         "OpOccupation: 4\nOpRegion: 7\n"},
        {"VREL sends no nickname", form("", "Bobby", "Kim", "home.net", 0, 2, 0, 0, true),
         "OpRealName: Kim\nOpDomain: home.net\nOpGender: 2\n"},
        {"names are cut to 29 characters", form("", longName.c_str(), longName.c_str(), "home.net", 0, 0, 0, 0, false),
         "OpRealName: nnnnnnnnnnnnnnnnnnnnnnnnnnnnn\nOpDomain: home.net\nOpNickName: nnnnnnnnnnnnnnnnnnnnnnnnnnnnn\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Headers, Joined(Search_IndexedHeaders(c.Form))) << c.Name;
}

TEST(SearchQueryTest, VrelSearchNeedsOneCriterion)
{
    IndexedSearchForm form;
    form.NickName = "only a nickname";
    EXPECT_EQ(0, Search_IndexedHasCriterion(form)) << "the VREL edition does not search by nickname";
    form.Region = 2;
    EXPECT_EQ(1, Search_IndexedHasCriterion(form));
}

TEST(SearchQueryTest, FixedOfflineSearchFormsItsUrlInTheYear2003)
{
    struct Case {
        const char* Name;
        FixedOfflineForm Form;
        const char* Url;  // null: nothing is sent
    };
    auto byName = [](const char* id, const char* nick, const char* name) {
        FixedOfflineForm f;
        f.Id = id;
        f.NickName = nick;
        f.RealName = name;
        return f;
    };
    auto byProfile = [](const char* occupation, const char* hobby, int age, const char* gender, const char* region) {
        FixedOfflineForm f;
        f.ByName = false;
        f.Occupation = occupation;
        f.Hobby = hobby;
        f.AgeCode = age;
        f.Gender = gender;
        f.Region = region;
        return f;
    };
    FixedOfflineForm nameWithAge = byName("", "", "Kim");
    nameWithAge.AgeCode = 1;
    nameWithAge.Region = "&Region=z";
    const Case cases[] = {
        {"by name, no name", byName("", "", ""), nullptr},
        {"by id, form-coded", byName("a b", "", ""), "http://s/Off?type=1&id=a+b"},
        {"all three names", byName("kim", "k&m", "\xB1\xE8"), "http://s/Off?type=1&id=kim&NickName=k%26m&RealName=%B1%E8"},
        {"age band 3 only", byProfile("", "", 3, "", ""), "http://s/Off?type=2&FromYear=1979&ToYear=1983"},
        {"the oldest band", byProfile("", "", 8, "", ""), "http://s/Off?type=2&FromYear=1853&ToYear=1953"},
        {"every fragment", byProfile("&Job=30", "&Hobbycate=U&HobbyInter=1&bitpos=6", 0, "&Gender=F", "&Region=I"),
         "http://s/Off?type=2&Job=30&Hobbycate=U&HobbyInter=1&bitpos=6&Gender=F&Region=I"},
        {"by name keeps age, gender and region", nameWithAge,
         "http://s/Off?type=1&RealName=Kim&FromYear=1989&ToYear=2003&Region=z"},
    };
    for (const Case& c : cases) {
        std::string url = "(unchanged)";
        const int sent = Search_FixedOfflineUrl("http://s/Off", c.Form, 2003, &url);
        if (!c.Url) {
            EXPECT_EQ(0, sent) << c.Name;
            EXPECT_EQ("(unchanged)", url) << c.Name;
        } else {
            EXPECT_EQ(1, sent) << c.Name;
            EXPECT_EQ(c.Url, url) << c.Name;
        }
    }
}

TEST(SearchQueryTest, LongEntriesAreSentWhole)
{
    // Names as long as an edit takes, every byte escaped, outgrow any
    // fixed buffer of a URL.
    const std::string korean(60, '\xB1');
    FixedOfflineForm form;
    form.Id = std::string(100, 'i');
    form.NickName = korean;
    form.RealName = korean;
    std::string url;
    ASSERT_EQ(1, Search_FixedOfflineUrl("http://s/Off", form, 2003, &url));
    const std::string escaped = [] {
        std::string text;
        for (int i = 0; i < 60; ++i)
            text += "%B1";
        return text;
    }();
    EXPECT_EQ("http://s/Off?type=1&id=" + std::string(100, 'i') + "&NickName=" + escaped + "&RealName=" + escaped, url);

    ChatUserForm chat;
    chat.NickName = korean;
    chat.RealName = korean;
    chat.HomeDomain = "home.net";
    EXPECT_EQ("http://s/Chat?seek_nick=" + escaped + "&seek_name=" + escaped, Search_ChatUserUrl("http://s/Chat", chat));
}

TEST(SearchQueryTest, ChatUserSearchFormsItsUrl)
{
    struct Case {
        const char* Name;
        const char* Base;
        ChatUserForm Form;
        const char* Url;
    };
    auto form = [](const char* id, const char* nick, const char* name, int age, int gender, int zone) {
        ChatUserForm f;
        f.Id = id;
        f.NickName = nick;
        f.RealName = name;
        f.HomeDomain = "home.net";
        f.Age = age;
        f.Gender = gender;
        f.Zone = zone;
        return f;
    };
    const Case cases[] = {
        {"gender only, base without a question mark", "http://s/Chat", form("", "", "", 0, 2, 0),
         "http://s/Chat?seek_gender=2"},
        {"base with a query", "http://s/Chat?svc=7", form("", "", "", 0, 2, 0), "http://s/Chat?svc=7&seek_gender=2"},
        {"id at the home domain", "http://s/Chat", form("bob", "", "", 0, 0, 0), "http://s/Chat?seek_id=bob@home.net"},
        {"everything, in order", "http://s/Chat", form("b b", "n", "m", 3, 1, 5),
         "http://s/Chat?seek_id=b+b@home.net&seek_nick=n&seek_name=m&seek_age=3&seek_gender=1&seek_zone=5"},
        {"no criterion", "http://s/Chat", form("", "", "", 0, 0, 0), "http://s/Chat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Url, Search_ChatUserUrl(c.Base, c.Form)) << c.Name;
}

TEST(SearchQueryTest, FormQueryPartsBeginWithAQuestionMark)
{
    std::string query;
    Search_AppendQueryPart(&query, "nick=a+b");
    Search_AppendQueryPart(&query, "age=20");
    EXPECT_EQ("?nick=a+b&age=20", query);
}

TEST(SearchQueryTest, RoomUrlCountsEveryValueInBytes)
{
    ChatRoomValues room;
    room.IpAddr = "10.0.0.5";
    room.Port = "7000";
    room.ServId = "s1";
    room.CatId = "12";
    room.CateName = "%B4%EB%C8%AD";  // two Hangul syllables: four bytes decoded
    room.RoomName = "room+one";
    room.MaxMembers = "30";
    room.RoomType = "normal";
    room.InfoQueryUrl = "http://i/q";
    room.RoomId = "r9";
    const std::string items = "servid:2=s1&catid:2=12&channel:4=\xB4\xEB\xC8\xAD&title:8=room one&maxmembers:2=30"
                              "&viewmaxmembers:1=0&roomtype:6=normal&infoqueryurl:10=http://i/q&roomid:2=r9";
    EXPECT_EQ("ppcp://10.0.0.5:7000/roominfo:" + std::to_string(items.size()) + "?" + items, Search_ChatRoomUrl(room));

    room.MaxMembers.clear();
    EXPECT_EQ("", Search_ChatRoomUrl(room)) << "a room without a value is not joined";
}

TEST(SearchTableTest, BirthYearRangesOfTheAgeBands)
{
    const struct {
        int Code;
        const char* Range;
    } cases[] = {{1, "&FromYear=2089&ToYear=2103"}, {2, "&FromYear=2084&ToYear=2088"},
                 {6, "&FromYear=2064&ToYear=2068"}, {7, "&FromYear=2054&ToYear=2063"},
                 {0, "&FromYear=1953&ToYear=2053"}, {9, "&FromYear=1953&ToYear=2053"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.Range, Search_BirthYearRange(c.Code, 2103)) << "code " << c.Code;
}

TEST(SearchTableTest, AgeBandsOfAges)
{
    const int ages[] = {0, 14, 15, 19, 20, 24, 25, 29, 30, 34, 35, 39, 40, 49, 50, 99};
    const int codes[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
    for (size_t i = 0; i < sizeof ages / sizeof ages[0]; ++i)
        EXPECT_EQ(codes[i], Search_AgeBandCodeOfAge(ages[i])) << "age " << ages[i];
}

TEST(SearchTableTest, RegionNamesByTheirCodeLetter)
{
    const struct {
        const char* Text;
        unsigned LabelId;  // 0: the empty name
    } cases[] = {{"I", IDS_SEARCH_REGION_FIRST},        {"B", IDS_SEARCH_REGION_FIRST + 1},
                 {"P", IDS_SEARCH_REGION_FIRST + 4},    {"Nowhere", IDS_SEARCH_REGION_FIRST + 9},
                 {"z", IDS_SEARCH_REGION_FIRST + 16},   {"Z", 0},
                 {"S", 0},                              {"", 0}};
    for (const auto& c : cases) {
        const std::string expected = c.LabelId ? Util_GetResString(c.LabelId, 0) : "";
        EXPECT_EQ(expected, Search_RegionNameByLetter(c.Text)) << "text \"" << c.Text << "\"";
        if (c.LabelId)
            EXPECT_NE("", expected) << "the label of " << c.Text << " is in the language resources";
    }
    EXPECT_STREQ("", Search_RegionNameByLetter(nullptr));
}

TEST(SearchTableTest, AgeLabelsNeedEightCharacters)
{
    EXPECT_STREQ("", Search_AgeLabelFromBirthday("1990031512")) << "ten characters";
    EXPECT_STREQ("", Search_AgeLabelFromBirthday("1990"));
    EXPECT_STREQ(Util_GetResString(IDS_SEARCH_AGE_FIRST + 7, 0), Search_AgeLabelFromBirthday("19000101"))
        << "over 50: the last band";
}

}  // namespace
