// The files of an offer as they stand on disk, and the file list's rows.
#include "FileRows.h"
#include "FileSendDialog.h"
#include "FileXferIds.h"
#include "OfferFiles.h"

#include "Base64.h"
#include "DriverList.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

class OfferFilesTest : public ::testing::Test {
protected:
    std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_Folder.File(name);
        Test_WriteFile(path, bytes);
        return path;
    }

    CTempProgramFolder m_Folder;
};

TEST_F(OfferFilesTest, EachFileMustOpenAndHoldBytes)
{
    struct Case {
        const char* Name;
        std::string Path;
        OfferFileCheck Expected;
    } cases[] = {
        {"a file", File("a.txt", "abc"), OFFER_FILE_OK},
        {"an empty file", File("empty.txt", ""), OFFER_FILE_EMPTY},
        {"no file", m_Folder.File("missing.txt"), OFFER_FILE_UNREADABLE},
        {"a folder", m_Folder.GetPath(), OFFER_FILE_UNREADABLE},
    };
    for (const Case& c : cases) {
        COfferedFile file;
        EXPECT_EQ(c.Expected, FileXfer_CheckOfferFile(c.Path, &file)) << c.Name;
    }
}

// Only a file worth offering opens the dialog: these return at once.
TEST_F(OfferFilesTest, AFileFromOutsideThatHoldsNothingOpensNoDialog)
{
    const std::string empty = File("empty.txt", "");
    const std::string cases[] = {empty, "\"" + empty + "\"", m_Folder.File("missing.txt"), m_Folder.GetPath(), ""};
    for (const std::string& path : cases)
        EXPECT_EQ(0, FileXfer_OpenSendForFile(nullptr, nullptr, path.c_str())) << path;
}

TEST_F(OfferFilesTest, SizesPastFourGigabytesAreKept)
{
    // A sparse file: its size costs no disk.
    const std::string path = m_Folder.File("big.bin");
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    LARGE_INTEGER size;
    size.QuadPart = 5LL << 30;
    ASSERT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file));
    CloseHandle(file);
    COfferedFile offered;
    ASSERT_EQ(OFFER_FILE_OK, FileXfer_CheckOfferFile(path, &offered));
    EXPECT_EQ(5ULL << 30, offered.Size);
    COfferBuild offer;
    UINT failure = 0;
    ASSERT_TRUE(FileXfer_BuildOffer({path}, "http://h:1", "", &offer, &failure));
    EXPECT_EQ(0u, failure);
    EXPECT_NE(std::string::npos, offer.Attributes.find("FileSize=\"5120.0MB\"")) << offer.Attributes;
}

TEST_F(OfferFilesTest, OfferOfTheListedFiles)
{
    const std::string a = File("a.txt", "abc");
    const std::string b = File("b.txt", "defg");
    const std::string empty = File("empty.txt", "");
    struct Case {
        const char* Name;
        std::vector<std::string> Paths;
        bool Built;
        UINT Failure;
        std::vector<std::string> Offered;
        bool Listed;
    } cases[] = {
        {"two files", {a, b}, true, 0, {a, b}, true},
        {"an empty main file", {empty, a}, false, IDS_FILE_EMPTY, {}, false},
        {"a missing main file", {m_Folder.File("gone"), a}, false, IDS_FILE_CANNOT_OPEN, {}, false},
        {"an empty second file", {a, empty}, true, IDS_FILE_EMPTY, {a}, false},
    };
    for (const Case& c : cases) {
        COfferBuild offer;
        UINT failure = 0;
        ASSERT_EQ(c.Built, FileXfer_BuildOffer(c.Paths, "http://h:1", "F=\"1\" ", &offer, &failure)) << c.Name;
        EXPECT_EQ(c.Failure, failure) << c.Name;
        if (!c.Built)
            continue;
        EXPECT_EQ(c.Paths[0], offer.MainPath) << c.Name;
        EXPECT_EQ(c.Offered, offer.OfferedPaths) << c.Name;
        EXPECT_EQ(c.Listed, offer.Attributes.find("MFCnt=") != std::string::npos) << c.Name << ": " << offer.Attributes;
        EXPECT_EQ(c.Listed, offer.Attributes.find("/File/" + Base64_ToString(a)) != std::string::npos) << c.Name;
        EXPECT_EQ(0u, offer.Attributes.find("FileSize=\"3B\" ")) << c.Name;
    }
}

TEST_F(OfferFilesTest, RowsAreUniqueByFullPathCaseBlind)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(list);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4);
    // The type's icon must come without making any file.
    const std::string never = m_Folder.File("never made.doc");
    const std::string a = File("Report.txt", "x");
    std::string upper = a;
    for (char& ch : upper)
        ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(0, FileXfer_AddFileRow(list, images, a.c_str()));
    EXPECT_EQ(-1, FileXfer_AddFileRow(list, images, upper.c_str())) << "the same file in other letters";
    EXPECT_EQ(1, FileXfer_AddFileRow(list, images, never.c_str()));
    EXPECT_FALSE(Test_Exists(never)) << "the icon lookup made the file";
    EXPECT_EQ(0, FileXfer_FindFileRow(list, upper.c_str()));
    EXPECT_STREQ(a.c_str(), FileXfer_GetFilePath(list, 0));
    EXPECT_EQ(nullptr, FileXfer_GetFilePath(list, 2));
    std::vector<std::vector<std::string>> rows;
    EXPECT_EQ(1, Drive_ReadList(list, 1, &rows));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"Report.txt"}, {"never made.doc"}}), rows)
        << "a row shows the file's name without its folder";
    FileXfer_RemoveFileRow(list, 0);
    EXPECT_EQ(-1, FileXfer_FindFileRow(list, a.c_str()));
    EXPECT_STREQ(never.c_str(), FileXfer_GetFilePath(list, 0));
    FileXfer_ReleaseFileRows(list);
    EXPECT_EQ(0, SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    ImageList_Destroy(images);
    DestroyWindow(list);
}

}  // namespace
