// Saving and uploading the buddy-list file.
#include "StepsFixture.h"

#include "HttpTestClient.h"
#include "LangResIds.h"
#include "LoginSteps.h"
#include "NetLib.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "Session.h"
#include "SessionKey.h"
#include "rdflib.h"

#include <algorithm>

namespace {

const char kBuddyList[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
    "<child>\n<Topic id=\"QP:PBuddyList\" type=\"PBuddy\">\n"
    "<child>\n<Topic id=\"QP:PGroup1\" name=\"Friends &amp; Co\" type=\"PBuddy\">\n"
    "<child href=\"pmtp:///bob@127.0.0.1\" NickName=\"Bobby &lt;B&gt;\" type=\"PBuddy\"/>\n"
    "<child href=\"pmtp:///carol@127.0.0.1\" NickName=\"Carol\" type=\"PBuddy\"/>\n"
    "</Topic>\n</child>\n</Topic>\n</child>\n"
    "</Topic>\n</RDF:RDF>\n";

class BuddyListFileTest : public CStepsTest {
protected:
    void SetUp() override
    {
        CStepsTest::SetUp();
        RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 1);
        RDF_RemoveChildren(root);
        ASSERT_TRUE(RDF_MakeResource("http://buddies.test/list", kBuddyList, (ptrdiff_t)sizeof kBuddyList - 1));
        RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1), "OnlineOption", "Hide & Seek");
        g_Session.SetBuddyListReceived(1);
    }

    std::string ListFile(const char* name) const
    {
        return std::string(Util_GetLogsFolder()) + "\\" + name + ".rdf";
    }

    int CountServed(const std::string& line) const
    {
        const std::vector<std::string> lines = Served();
        return (int)std::count(lines.begin(), lines.end(), line);
    }
};

TEST_F(BuddyListFileTest, NothingIsSavedBeforeTheListArrived)
{
    g_Session.SetBuddyListReceived(0);
    EXPECT_EQ(0, SaveBuddyList(0));
    EXPECT_FALSE(Test_Exists(ListFile("alice")));
    EXPECT_EQ(-1, Util_ReadIniInt("alice", "PResourceSaved", -1));
    EXPECT_EQ(nullptr, Main_MakeBuddyListUpload());
}

TEST_F(BuddyListFileTest, SavedFileReadsBackIntoTheSameList)
{
    ASSERT_EQ(1, SaveBuddyList(0));
    const std::string path = ListFile("alice");
    ASSERT_TRUE(Test_Exists(path)) << path;
    EXPECT_EQ(g_Session.GetLoginTime() + 1, Util_ReadIniInt("alice", "PResourceSaved", -1));

    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), "QP:PBuddyList", 0);
    RDF_Resource group = RDF_GetResource(RDFLib_GetDB(), "QP:PGroup1", 0);
    RDF_RemoveChildren(root);
    RDF_RemoveChildren(group);
    RDF_SetProperty(group, "name", "changed");
    RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0), "OnlineOption", "changed");

    ASSERT_TRUE(RDF_LoadFile(path.c_str(), "http://buddies.test/readback")) << Test_ReadFile(path);
    EXPECT_TRUE(RDF_FindChild(root, group)) << Test_ReadFile(path);
    EXPECT_STREQ("Friends & Co", RDF_GetProperty(group, "name")) << Test_ReadFile(path);
    ASSERT_EQ(2u, RDF_CountChildren(group)) << Test_ReadFile(path);
    RDF_Resource bob = RDF_GetResource(RDFLib_GetDB(), "pmtp:///bob@127.0.0.1", 0);
    EXPECT_TRUE(RDF_FindChild(group, bob));
    EXPECT_STREQ("Bobby <B>", RDF_GetProperty(bob, "NickName"));
    EXPECT_STREQ("Hide & Seek", RDF_GetProperty(RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0), "OnlineOption"));
}

TEST_F(BuddyListFileTest, StarIdsAreWrittenWithHash)
{
    g_Session.SetCredentials("*guest7", "pw");
    ASSERT_EQ(1, SaveBuddyList(0));
    EXPECT_TRUE(Test_Exists(ListFile("#guest7")));
    EXPECT_FALSE(Test_Exists(ListFile("*guest7")));
}

TEST_F(BuddyListFileTest, FailedWriteKeepsTheOldFile)
{
    const std::string path = ListFile("alice");
    Test_WriteFile(path, "old list");
    // Another program holds the file: it cannot be replaced.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    const int saved = SaveBuddyList(1);
    CloseHandle(held);

    EXPECT_EQ(0, saved);
    EXPECT_EQ("old list", Test_ReadFile(path));
    EXPECT_EQ(-1, Util_ReadIniInt("alice", "PResourceSaved", -1));
    ASSERT_TRUE(WaitRequestsDone());
    EXPECT_TRUE(Served().empty()) << "nothing is uploaded: " << ServedText();
}

TEST_F(BuddyListFileTest, UploadReachesTheService)
{
    CreateMainWindow();
    ASSERT_EQ(1, SaveBuddyList(1));
    ASSERT_TRUE(WaitRequestsDone());
    EXPECT_EQ(1, CountServed("PUT /Resource 200 alice@127.0.0.1")) << ServedText();
    const std::vector<PostedMessage> done = Posted(WM_COMMAND);
    ASSERT_EQ(1u, done.size());
    EXPECT_EQ(3025u, done[0].WParam);
    EXPECT_EQ(1, done[0].LParam) << "the upload succeeded";

    // Nothing is pending any more.
    Main_UploadBuddyList();
    ASSERT_TRUE(WaitRequestsDone());
    EXPECT_EQ(1, CountServed("PUT /Resource 200 alice@127.0.0.1")) << ServedText();

    // The service now serves the uploaded file back.
    char cookie[4096];
    ASSERT_EQ(1, BuildSessionCookie(cookie, sizeof cookie));
    CHttpReply reply;
    ASSERT_TRUE(HttpTest_Send(m_Port, "GET", "/Resource", {std::string("Cookie: ") + cookie}, "", &reply));
    EXPECT_NE(std::string::npos, reply.Body.find("Bobby &lt;B&gt;")) << reply.Body;
    EXPECT_EQ(Test_ReadFile(ListFile("alice")), reply.Body);
}

TEST_F(BuddyListFileTest, PendingUploadIsSentOnce)
{
    CreateMainWindow();
    ASSERT_EQ(1, SaveBuddyList(0));
    ASSERT_TRUE(WaitRequestsDone());
    EXPECT_TRUE(Served().empty()) << ServedText();

    Main_UploadBuddyList();
    Main_UploadBuddyList();
    ASSERT_TRUE(WaitRequestsDone());
    EXPECT_EQ(1, CountServed("PUT /Resource 200 alice@127.0.0.1")) << ServedText();
}

}  // namespace
