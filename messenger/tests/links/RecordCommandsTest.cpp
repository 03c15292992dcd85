// Main commands that other modules send with a record in lParam: the
// picture decoded for the sender, the animated-image windows of the chat
// rooms and their stock-code search.
#include <winsock2.h>

#include "AniGifWnd.h"
#include "MainMessages.h"
#include "MainWindow.h"
#include "ProgramCommands.h"
#include "ProgramLinks.h"
#include "Session.h"
#include "StockCodeSearch.h"
#include "StockWindows.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 5 x 3 picture of one frame.
const unsigned char kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x05, 0x00, 0x03, 0x00, 0xf0, 0x00, 0x00, 0x00,
                              0x00, 0xc0, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c,
                              0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x03, 0x00, 0x00, 0x02, 0x03, 0x84, 0x8f, 0x59,
                              0x00, 0x3b};

TEST(RecordCommandsTest, APictureFileIsDecodedIntoTheSendersBitmap)
{
    ASSERT_TRUE(RDFLib_Initialize());
    Program_InstallLinks();
    CTempProgramFolder folder("[Default]\r\nTitle=Quill\r\n");
    const std::string path = folder.File("picture.gif");
    Test_WriteFile(path, std::string(reinterpret_cast<const char*>(kGif), sizeof kGif));
    Test_WriteFile(folder.File("broken.gif"), "GIF89a broken");

    const struct {
        const char* What;
        std::string Path;
        bool Decoded;
    } cases[] = {
        {"a GIF file", path, true},
        {"a missing file", folder.File("none.gif"), false},
        {"a broken picture", folder.File("broken.gif"), false},
    };
    for (const auto& c : cases) {
        HBITMAP bitmap = reinterpret_cast<HBITMAP>(1);
        MAINIMAGERECORD record = {c.Path.c_str(), &bitmap};
        EXPECT_EQ(1, Main_RunProgramCommand(nullptr, 40501, reinterpret_cast<LPARAM>(&record))) << c.What;
        EXPECT_EQ(c.Decoded, bitmap != nullptr) << c.What;
        if (c.Decoded) {
            BITMAP shape = {};
            GetObjectA(bitmap, sizeof shape, &shape);
            EXPECT_EQ(5, shape.bmWidth);
            EXPECT_EQ(3, shape.bmHeight);
        }
        if (bitmap)
            DeleteObject(bitmap);
    }
    // The flags 0 and 1 are never records.
    EXPECT_EQ(1, Main_RunProgramCommand(nullptr, 40501, 1));
    EXPECT_EQ(1, Main_RunProgramCommand(nullptr, 40426, 1));
}

TEST(RecordCommandsTest, AnimatedImageRecordsMakeAndRemoveTheirWindowAndFlagsAreNeverRead)
{
    ASSERT_TRUE(RDFLib_Initialize());
    Program_InstallLinks();
    CTempProgramFolder folder("[Default]\r\nTitle=Quill\r\n");
    HWND parent = CreateWindowExA(0, "STATIC", "room", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, parent);
    const AniGif_CreateStruct create = {parent, 1, 2, 50, 20, 77, 0};
    HWND window = reinterpret_cast<HWND>(Main_OnCommand(nullptr, ANIGIF_CMD_CREATE, reinterpret_cast<LPARAM>(&create)));
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(parent, GetParent(window));
    EXPECT_EQ(window, reinterpret_cast<HWND>(Main_OnCommand(nullptr, ANIGIF_CMD_CREATE, reinterpret_cast<LPARAM>(&create))));

    // The flags 0 and 1 are never records.
    for (UINT id : {40560u, 40561u, 40562u, 40563u})
        for (LPARAM flag : {LPARAM(0), LPARAM(1)})
            EXPECT_EQ(1, Main_OnCommand(nullptr, id, flag)) << id << " with " << flag;
    EXPECT_NE(nullptr, AniGif_FromWindow(window));

    const AniGif_DestroyStruct destroy = {parent, window, 77};
    EXPECT_EQ(1, Main_OnCommand(nullptr, ANIGIF_CMD_DESTROY, reinterpret_cast<LPARAM>(&destroy)));
    EXPECT_EQ(nullptr, AniGif_FromWindow(window)) << "the object is gone; its window goes with the room";
    DestroyWindow(parent);
    // A download record is read, but 0 and 1 are flags.
    EXPECT_EQ(1, Main_RunProgramCommand(nullptr, 40497, 1));
}

// The stock windows and the search open only once the buddy list has
// arrived at login; a flag in lParam is never taken for a room's record.
TEST(RecordCommandsTest, StockCommandsWaitForTheBuddyListAndTakeOnlyRecords)
{
    ASSERT_TRUE(RDFLib_Initialize());
    Program_InstallLinks();
    CTempProgramFolder folder("[Default]\r\nTitle=Quill\r\n");
    Stock_SearchStruct record = {nullptr, WM_COMMAND, 1128, 0, nullptr, nullptr};
    g_Session.SetBuddyListReceived(0);
    for (UINT id : {40407u, 40411u, 40502u, 40508u})
        EXPECT_EQ(1, Main_RunProgramCommand(nullptr, id, reinterpret_cast<LPARAM>(&record))) << id;
    EXPECT_EQ(nullptr, Stock_GetPortfolio());
    EXPECT_EQ(nullptr, Stock_GetInterestList());
    EXPECT_EQ(nullptr, Stock_GetCodeSearchDialog());

    g_Session.SetBuddyListReceived(1);
    EXPECT_EQ(1, Main_RunProgramCommand(nullptr, 40502, 1));
    EXPECT_EQ(nullptr, Stock_GetCodeSearchDialog()) << "a flag is no record";
    for (UINT id : {40407u, 40411u, 40502u})
        EXPECT_EQ(1, Main_RunProgramCommand(nullptr, id, reinterpret_cast<LPARAM>(&record))) << id;
    for (HWND window : {Stock_GetPortfolio(), Stock_GetInterestList(), Stock_GetCodeSearchDialog()}) {
        EXPECT_TRUE(IsWindowVisible(window));
        DestroyWindow(window);
    }
    g_Session.SetBuddyListReceived(0);
}

}  // namespace
