// The own status text and the status text a user sets.
#include "PresenceFixture.h"

#include "CustomPresence.h"
#include "Session.h"
#include "UserDefined.h"
#include "rdflib.h"

namespace {

using OwnStatusTest = CPresenceTest;

TEST_F(OwnStatusTest, TheStatusTextTravelsAsBase64AndShowsWhileNotOffline)
{
    RDF_Resource own = g_Session.GetLoginResult();
    std::string text;
    ASSERT_EQ(1, Presence_SetOwnStateText("\xc1\xa1\xbd\xc9 & <lunch>"));
    std::string code;
    EXPECT_STREQ(Test_Base64("\xc1\xa1\xbd\xc9 & <lunch>").c_str(), Presence_GetUserDefined(own, "StateStr", &code));
    Presence_GetOwnStateText(&text);
    EXPECT_EQ("\xc1\xa1\xbd\xc9 & <lunch>", text) << "the text comes back as typed";

    struct Case {
        int Status;
        const char* Shown;
    } cases[] = {{0, "off"}, {1, "\xc1\xa1\xbd\xc9 & <lunch>"}, {2, "\xc1\xa1\xbd\xc9 & <lunch>"}};
    for (const Case& c : cases) {
        g_Session.SetOnlineState(c.Status, 0);
        EXPECT_STREQ(c.Shown, Presence_GetOwnStatusText(&text)) << "own status " << c.Status;
    }
    ASSERT_EQ(1, Presence_SetOwnStateText(""));
    EXPECT_STREQ("", Presence_GetUserDefined(own, "StateStr", &code)) << "an empty text removes the pair";
    g_Session.SetOnlineState(4, 0);
    EXPECT_STREQ("absent", Presence_GetOwnStatusText(&text)) << "without a text the plain status name";
    g_Session.SetOnlineState(9, 0);
    EXPECT_STREQ("", Presence_GetOwnStatusText(&text)) << "no name outside the six";
}

TEST_F(OwnStatusTest, AnOnlineStateOfTheSkinNamesTheOwnStatus)
{
    RDF_Resource states = Resource("SKIN:STATE", {{"Default", "idle"}, {"DefaultOnline", "happy"}});
    RDF_Resource happy = Resource("State:happy", {{"name", "\xc7\xe0\xba\xb9"}});
    RDF_AddChild(states, happy);
    RDF_Resource own = g_Session.GetLoginResult();
    g_Session.SetOnlineState(1, 0);
    Presence_SetUserDefined(own, "State", "happy");
    std::string text;
    EXPECT_STREQ("\xc7\xe0\xba\xb9", Presence_GetOwnStatusText(&text)) << "the state's display name";
    EXPECT_EQ(1, Presence_HasOwnState());
    g_Session.SetOnlineState(2, 0);
    EXPECT_STREQ("busy", Presence_GetOwnStatusText(&text));
    EXPECT_EQ(0, Presence_HasOwnState()) << "busy dropped the state";
    std::string state;
    EXPECT_STREQ("", Presence_GetUserDefined(own, "State", &state));
    EXPECT_STREQ("happy", Presence_GetDefaultState(1));
    EXPECT_STREQ("idle", Presence_GetDefaultState(0));
}

}  // namespace
