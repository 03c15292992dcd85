// The online-search registration and the condition and match searches
// formed from the stored options.
#include "OnlineOptions.h"
#include "SearchTables.h"

#include "RdfRequest.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Joined(const std::vector<SearchHeader>& headers)
{
    std::string text;
    for (const SearchHeader& header : headers)
        text += header.Name + ":" + header.Value + " ";
    return text;
}

COnlineOption Options(int random, std::initializer_list<int> op, std::initializer_list<int> my)
{
    COnlineOption o = {};
    o.RandomOption = random;
    int* opFields[] = {&o.OpGender, &o.OpAge, &o.OpRegion, &o.OpOccupation, &o.OpHobby, &o.OpStyle};
    int* myFields[] = {&o.MyGender, &o.MyAge, &o.MyRegion, &o.MyOccupation, &o.MyHobby, &o.MyStyle};
    int i = 0;
    for (int value : op)
        *opFields[i++] = value;
    i = 0;
    for (int value : my)
        *myFields[i++] = value;
    return o;
}

TEST(OnlineQueryTest, RegistrationBodies)
{
    struct Case {
        const char* Name;
        OnlineRegistration Registration;
        const char* Operation;
        const char* Body;
    };
    OnlineRegistration unset;
    OnlineRegistration plain;
    plain.Set = true;
    plain.NickName = "Kim";
    plain.Options = Options(0, {1, 2, 3, 4, 5, 6}, {0, 0, 7, 0, 9, 0});
    OnlineRegistration full = plain;
    full.RealName = "Kim Minsu";
    full.Options.RandomOption = 1;
    full.Options.OpStyle = 0;
    full.Birthday = "1980010100";
    full.BirthdayBand = 8;
    full.RealAge = 45;
    full.MatchSet = true;
    full.MatchAge = "4";
    full.MyGender = "2";
    OnlineRegistration matchNoGender = plain;
    matchNoGender.MatchSet = true;
    OnlineRegistration broken = plain;
    broken.NickName = "a\r\nOpGender:1";
    const Case cases[] = {
        {"withdrawn", unset, "Unset", "id:Dummy"},
        {"own profile only, 0 sent as 255", plain, "Set",
         "NickName:Kim\r\nMyGender:255\r\nMyRegion:7\r\nMyOccupation:255\r\nMyHobby:9\r\nMyStyle:255\r\n"},
        {"every part", full, "Set",
         "NickName:Kim\r\nRealName:Kim Minsu\r\nMyGender:255\r\nMyRegion:7\r\nMyOccupation:255\r\nMyHobby:9\r\n"
         "MyStyle:255\r\nOpGender:1\r\nOpAge:2\r\nOpRegion:3\r\nOpOccupation:4\r\nOpHobby:5\r\nOpStyle:255\r\n"
         "MyAge:8\r\nMyBirthday:1980010100\r\nMyRealAge:45\r\nMatchAge:4\r\nMatchGender:1\r\n"},
        {"match without a stored gender", matchNoGender, "Set",
         "NickName:Kim\r\nMyGender:255\r\nMyRegion:7\r\nMyOccupation:255\r\nMyHobby:9\r\nMyStyle:255\r\n"
         "MatchGender:2\r\n"},
        {"a value cannot start a line of its own", broken, "Set",
         "NickName:a  OpGender:1\r\nMyGender:255\r\nMyRegion:7\r\nMyOccupation:255\r\nMyHobby:9\r\nMyStyle:255\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Operation, Search_RegistrationOperation(c.Registration)) << c.Name;
        EXPECT_EQ(c.Body, Search_RegistrationBody(c.Registration)) << c.Name;
    }
}

TEST(OnlineQueryTest, ConditionAndMatchHeaders)
{
    EXPECT_EQ("MyAge:3 OpAge:2 MyGender:1 OpGender:255 MyRegion:255 OpRegion:4 MyOccupation:255 OpOccupation:255 "
              "MyHobby:255 OpHobby:255 MyStyle:6 OpStyle:255 ",
              Joined(Search_ConditionHeaders(Options(1, {0, 2, 4}, {1, 0, 0, 0, 0, 6}), nullptr, 0)))
        << "no birthday: age band 3";
    EXPECT_EQ("MyAge:5 ", Joined(Search_ConditionHeaders(Options(1, {}, {}), "1990", 5)).substr(0, 8));
    EXPECT_EQ("MyAge:3 MyGender:1 MatchGender:1 ", Joined(Search_MatchHeaders(0, nullptr, 0, nullptr)))
        << "no gender counts as 1; its match is 1";
    EXPECT_EQ("MyAge:4 MyBirthday:19950412 MyGender:1 MatchGender:2 MatchAge:3 ",
              Joined(Search_MatchHeaders(1, "19950412", 4, "3")));
    EXPECT_EQ("MyAge:4 MyBirthday:19950412 MyGender:2 MatchGender:1 ", Joined(Search_MatchHeaders(2, "19950412", 4, nullptr)));
}

TEST(OnlineQueryTest, AgeBandsOfTheOnlineSearch)
{
    const int ages[] = {-1, 0, 15, 16, 20, 21, 25, 26, 30, 31, 35, 36, 40, 41, 50, 51};
    const int bands[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8};
    for (size_t i = 0; i < sizeof ages / sizeof ages[0]; ++i)
        EXPECT_EQ(bands[i], Search_AgeBand(ages[i])) << "age " << ages[i];
}

class OnlineOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
        RDF_DeleteAllArcs(RDFLib_GetDB(), m_Options);
    }
    void Set(const char* name, const char* value) { RDF_SetProperty(m_Options, name, value); }
    RDF_Resource m_Options = nullptr;
};

TEST_F(OnlineOptionsTest, OptionsAreReadOnlyWhenRandomOptionIsStored)
{
    Set("OpGender", "2");
    Set("MyRegion", "5");
    COnlineOption record;
    EXPECT_EQ(0, Search_ReadOnlineOptions(&record));
    EXPECT_EQ(0, record.OpGender) << "without RandomOption nothing is read";
    Set("RandomOption", "set");
    EXPECT_EQ(1, Search_ReadOnlineOptions(&record)) << "compared without regard to case";
    EXPECT_EQ(2, record.OpGender);
    EXPECT_EQ(5, record.MyRegion);
    Set("RandomOption", "Unset");
    EXPECT_EQ(0, Search_ReadOnlineOptions(&record));
    EXPECT_EQ(2, record.OpGender) << "the stored values are read all the same";
}

TEST_F(OnlineOptionsTest, RegistrationRequestCarriesTheOperation)
{
    CRdfRequest* request = nullptr;
    ASSERT_EQ(1, Search_BuildOnlineRegistration(&request));
    ASSERT_NE(nullptr, request);
    EXPECT_EQ("Operation: Unset", std::string(request->GetHeaders())) << "no OnlineOption: withdrawn";
    EXPECT_EQ(kNetPost, request->GetMethod());
    EXPECT_EQ(kNetModeSilent, request->GetMode()) << "failures are not shown";
    delete request;

    Set("OnlineOption", "set");
    ASSERT_EQ(1, Search_BuildOnlineRegistration(&request));
    EXPECT_EQ("Operation: Unset", std::string(request->GetHeaders())) << "only an exact \"Set\" registers";
    delete request;

    Set("OnlineOption", "Set");
    Set("MyGender", "F");
    ASSERT_EQ(1, Search_BuildOnlineRegistration(&request));
    EXPECT_EQ("Operation: Set", std::string(request->GetHeaders()));
    delete request;
    EXPECT_EQ(2, Search_GetOwnGender()) << "a gender letter F is code 2";
}

}  // namespace
