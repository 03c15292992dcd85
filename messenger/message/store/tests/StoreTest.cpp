// The store files: what a save keeps and where old records go, an older
// file read once, an unreadable file moved aside, and nothing saved before
// a load.
#include "MessageIds.h"
#include "MsgStore.h"
#include "StoreFixture.h"

#include "ProgramFolders.h"
#include "ResString.h"
#include "Session.h"
#include "rdflib.h"

#include <windows.h>

namespace {

std::vector<std::string> Range(const std::string& prefix, int from, int to)  // from > to, newest first
{
    std::vector<std::string> ids;
    for (int i = from; i >= to; --i)
        ids.push_back(prefix + std::to_string(i));
    return ids;
}

TEST_F(CStoreTest, SavedRecordsLoadBackInTheirOrder)
{
    CMsgStoreFile file = File("alice.rcv");
    EXPECT_EQ(MSGSTORE_EMPTY, MsgStore_LoadFile(file, nullptr));
    Fill(file.BaseId, "m", 5);
    ASSERT_EQ(1, MsgStore_SaveFile(file, nullptr));
    EXPECT_EQ(Range("m", 4, 0), FileIds(file.Path));
    ASSERT_EQ(MSGSTORE_LOADED, MsgStore_LoadFile(file, nullptr));
    EXPECT_EQ(Range("m", 4, 0), Ids(file.BaseId)) << "a load replaces what the container held";
}

TEST_F(CStoreTest, LargeFileKeepsTheNewestAndArchivesTheRest)
{
    struct Case {
        const char* Name;
        int Records;
        size_t Keep;
        bool Large;
        int Kept;
    } cases[] = {
        {"large, more than kept", 8, 3, true, 3},
        {"large, exactly kept", 3, 3, true, 3},
        {"not large", 8, 3, false, 8},
    };
    for (const Case& c : cases) {
        CMsgStoreFile file = File("bob.rcv");
        file.KeepRecords = c.Keep;
        Fill(file.BaseId, "r", c.Records);
        ASSERT_EQ(1, MsgStore_SaveFile(file, nullptr)) << c.Name;
        // The limit sits just below or at the size of the saved file.
        WIN32_FILE_ATTRIBUTE_DATA data;
        ASSERT_TRUE(GetFileAttributesExA(file.Path.c_str(), GetFileExInfoStandard, &data)) << c.Name;
        file.LargeBytes = c.Large ? data.nFileSizeLow - 1 : data.nFileSizeLow;
        EXPECT_EQ(c.Large ? 1 : 0, MsgStore_IsFileLarger(file.Path.c_str(), file.LargeBytes)) << c.Name;
        std::string archive;
        ASSERT_EQ(1, MsgStore_SaveFile(file, &archive)) << c.Name;
        EXPECT_EQ(Range("r", c.Records - 1, c.Records - c.Kept), FileIds(file.Path)) << c.Name;
        EXPECT_EQ(Range("r", c.Records - 1, c.Records - c.Kept), Ids(file.BaseId)) << c.Name;
        if (c.Kept == c.Records) {
            EXPECT_EQ("", archive) << c.Name << ": an archive of nothing";
        } else {
            ASSERT_NE("", archive) << c.Name;
            EXPECT_EQ(Range("r", c.Records - c.Kept - 1, 0), FileIds(archive)) << c.Name;
        }
        DeleteFileA(file.Path.c_str());
        if (!archive.empty())
            DeleteFileA(archive.c_str());
    }
}

TEST_F(CStoreTest, ArchivesOfOneSecondAreNeverOverwritten)
{
    CMsgStoreFile file = File("carol.snt");
    file.KeepRecords = 2;
    file.LargeBytes = 10;
    Fill(file.BaseId, "a", 5);
    ASSERT_EQ(1, MsgStore_SaveFile(file, nullptr));  // the file is now large
    std::string first, second;
    ASSERT_EQ(1, MsgStore_SaveFile(file, &first));
    Fill(file.BaseId, "b", 3);
    ASSERT_EQ(1, MsgStore_SaveFile(file, &second));
    ASSERT_NE("", first);
    ASSERT_NE("", second);
    EXPECT_NE(first, second);
    EXPECT_EQ(Range("a", 2, 0), FileIds(first)) << first;
    EXPECT_EQ((std::vector<std::string>{"b0", "a4", "a3"}), FileIds(second)) << second;
    EXPECT_EQ((std::vector<std::string>{"b2", "b1"}), FileIds(file.Path));
    EXPECT_EQ(2u, FolderFiles("carol_*.snt").size()) << "two archives beside the store";
}

TEST_F(CStoreTest, UnreadableStoreIsMovedAsideNeverOverwritten)
{
    const char* bodies[] = {
        "not a document at all",
        "<RDF:RDF>\n<Topic id=\"ResultList\" >\n<child href=\"http://records.test/x\" MsgType=\"MES",
    };
    for (const char* body : bodies) {
        CMsgStoreFile file = File("dave.rcv");
        Test_WriteFile(file.Path, body);
        std::string aside;
        EXPECT_EQ(MSGSTORE_MOVED_ASIDE, MsgStore_LoadFile(file, &aside)) << body;
        EXPECT_TRUE(Ids(file.BaseId).empty()) << body;
        EXPECT_EQ(body, Test_ReadFile(aside)) << "the unreadable file keeps every byte: " << body;
        EXPECT_FALSE(Test_Exists(file.Path)) << body;
        Fill(file.BaseId, "n", 1);
        ASSERT_EQ(1, MsgStore_SaveFile(file, nullptr));
        EXPECT_EQ(body, Test_ReadFile(aside)) << "a save after the move leaves it alone: " << body;
        DeleteFileA(aside.c_str());
        DeleteFileA(file.Path.c_str());
    }
}

TEST_F(CStoreTest, OlderFileIsReadOnceAndBecomesTheStore)
{
    CMsgStoreFile old = File("erin.msg");
    Fill(old.BaseId, "o", 2);
    ASSERT_EQ(1, MsgStore_SaveFile(old, nullptr));
    CMsgStoreFile file = File("erin.rcv");
    file.LegacyPath = old.Path;
    ASSERT_EQ(MSGSTORE_LOADED, MsgStore_LoadFile(file, nullptr));
    EXPECT_EQ(Range("o", 1, 0), Ids(file.BaseId));
    EXPECT_TRUE(Test_Exists(file.Path));
    EXPECT_FALSE(Test_Exists(old.Path)) << "the older file goes once it was copied";
}

// Through the session: the user's files in the logs folder, a '*' name
// written with '#', and no save before the load.
TEST_F(CStoreTest, UserStoresWaitForTheirLoad)
{
    g_Session.SetCredentials("*frank", "");
    const std::string path = std::string(Util_GetLogsFolder()) + "\\#frank.rcv";
    const std::string before = "<RDF:RDF>\n<Topic id=\"ResultList\" >\n"
                               "<child href=\"http://records.test/kept\" MsgType=\"MESSAGE\" />\n</Topic>\n</RDF:RDF>\n";
    Test_WriteFile(path, before);
    MsgStore_Reset();
    RDF_RemoveChildren(MsgStore_GetReceived());
    EXPECT_EQ(0, MsgStore_SaveReceived(nullptr));
    EXPECT_EQ(before, Test_ReadFile(path)) << "a save before the load replaced the store";
    ASSERT_TRUE(MsgStore_Load(nullptr));
    EXPECT_EQ(1, MsgStore_IsLoaded());
    EXPECT_EQ(std::vector<std::string>{"kept"}, Ids(Util_GetResString(IDS_RES_RECEIVED, 0)));
    RDF_Resource kept = RDF_GetResource(RDFLib_GetDB(), "http://records.test/kept", 0);
    ASSERT_NE(nullptr, kept);
    EXPECT_STREQ("1", RDF_GetProperty(kept, "Used")) << "loaded records are spent";
    EXPECT_EQ(1, MsgStore_SaveReceived(nullptr));
    EXPECT_EQ(1, MsgStore_SaveSent(nullptr));
    EXPECT_TRUE(Test_Exists(std::string(Util_GetLogsFolder()) + "\\#frank.snt"));
    MsgStore_Reset();
    g_Session.ClearCredentials();
}

}  // namespace
