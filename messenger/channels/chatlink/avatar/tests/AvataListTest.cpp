// The avatar picker: which strips give how many pictures, where its buttons
// lie, what it starts with and what it answers.
#include <winsock2.h>

#include "AvataList.h"
#include "AvatarNotify.h"
#include "AvatarStrips.h"
#include "ChatApi.h"
#include "ChatStartIds.h"
#include "SkinRes.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 24-bit strip file of the width, 18 pixels high.
void WriteStrip(const std::string& path, int width)
{
    const int stride = (width * 3 + 3) & ~3;
    const uint32_t dataSize = static_cast<uint32_t>(stride * kAvatarSize);
    std::string file(14 + 40, '\0');
    auto put16 = [&](size_t at, uint16_t v) { memcpy(&file[at], &v, 2); };
    auto put32 = [&](size_t at, uint32_t v) { memcpy(&file[at], &v, 4); };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, 54 + dataSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, kAvatarSize);
    put16(26, 1);
    put16(28, 24);
    put32(34, dataSize);
    file += std::string(dataSize, '\x80');
    Test_WriteFile(path, file);
}

int ResourceAvatars(int id)
{
    HBITMAP strip = LoadBitmapA(GetResourceHandle(), MAKEINTRESOURCEA(id));
    BITMAP info = {};
    GetObjectA(strip, sizeof info, &info);
    DeleteObject(strip);
    return info.bmWidth / kAvatarSize;
}

class AvataListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RDFLib_Initialize(); }
    void SetUp() override
    {
        m_Folder.reset(new CTempProgramFolder());
        CreateDirectoryA(m_Folder->File("Image").c_str(), nullptr);
        m_Options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
        RDF_DeleteAllArcs(RDFLib_GetDB(), m_Options);
        m_Parent = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(m_Parent);
        RDF_DeleteAllArcs(RDFLib_GetDB(), m_Options);
        m_Folder.reset();
    }

    std::unique_ptr<CTempProgramFolder> m_Folder;
    RDF_Resource m_Options = nullptr;
    HWND m_Parent = nullptr;
};

TEST_F(AvataListTest, AStripGivesOnePicturePerEighteenPixels)
{
    const struct {
        int width;
        int avatars;
    } cases[] = {{17, 0}, {18, 1}, {35, 1}, {36, 2}, {90, 5}};
    for (const auto& c : cases) {
        HIMAGELIST list = ImageList_Create(kAvatarSize, kAvatarSize, ILC_MASK | ILC_COLOR16, 0, 1);
        HDC screen = GetDC(nullptr);
        HBITMAP strip = CreateCompatibleBitmap(screen, c.width, kAvatarSize);
        ReleaseDC(nullptr, screen);
        EXPECT_EQ(c.avatars, Avatar_AddStrip(list, strip)) << c.width;
        EXPECT_EQ(c.avatars, ImageList_GetImageCount(list)) << c.width;
        DeleteObject(strip);
        ImageList_Destroy(list);
    }
}

TEST_F(AvataListTest, TheDefaultStripTheSetsAndAnExtraBitmapAddUp)
{
    const int builtIn = ResourceAvatars(IDB_AVATARS_DEFAULT);
    ASSERT_GT(builtIn, 15) << "the language module's default avatars";
    WriteStrip(m_Folder->File("Image\\Avl_CH.avt"), 3 * kAvatarSize);
    // Read where a name with a path in it would lead: never taken.
    WriteStrip(m_Folder->File("Image\\CH.avt"), 4 * kAvatarSize);
    const struct {
        const char* name;
        int defaultWidth;  // 0: no default strip file
        const char* set;
        int extra;
        int count;
    } cases[] = {
        {"no file: the language module's", 0, nullptr, 0, builtIn},
        {"default file", 2 * kAvatarSize, nullptr, 0, 2},
        {"narrow default file", 17, nullptr, 0, 0},
        {"default and set", 2 * kAvatarSize, "CH", 0, 5},
        {"missing set", 2 * kAvatarSize, "XY", 0, 2},
        {"set name with a path", 2 * kAvatarSize, "x\\..\\CH", 0, 2},
        {"extra bitmap", 2 * kAvatarSize, "CH", IDB_AVATARS_DEFAULT, 5 + builtIn},
    };
    for (const auto& c : cases) {
        const std::string path = m_Folder->File("Image\\Avl_Def.avt");
        DeleteFileA(path.c_str());
        if (c.defaultWidth)
            WriteStrip(path, c.defaultWidth);
        CAvataList picker(c.set, 0);
        EXPECT_EQ(c.count, picker.LoadImages(c.extra)) << c.name;
        EXPECT_EQ(c.count, ImageList_GetImageCount(picker.GetImageList())) << c.name;
        picker.Destroy();
        EXPECT_EQ(nullptr, picker.GetImageList()) << c.name;
    }
}

TEST_F(AvataListTest, TwelveAvatarsLieOnThreeRowsAndScrollTwoRows)
{
    WriteStrip(m_Folder->File("Image\\Avl_Def.avt"), 12 * kAvatarSize);
    CAvataList picker(nullptr, 3);
    const RECT place = {70, 20, 343, 120};
    HWND window = picker.Create(m_Parent, &place, 7, 6);
    ASSERT_NE(nullptr, window);
    EXPECT_NE(0, GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) << "shown once made";
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    EXPECT_STREQ("AvataListClass", className);
    std::vector<int> rows;
    for (int i = 0; i < 12; ++i) {
        HWND button = GetDlgItem(window, kAvatarFirstButton + i);
        ASSERT_NE(nullptr, button) << i;
        RECT rect;
        GetWindowRect(button, &rect);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(7 + (i % 5) * 2 * (7 + 18), rect.left) << i;
        EXPECT_EQ(6 + (i / 5) * (6 + 18), rect.top) << i;
        EXPECT_EQ(36, rect.right - rect.left) << i;
        EXPECT_EQ(18, rect.bottom - rect.top) << i;
    }
    EXPECT_EQ(nullptr, GetDlgItem(window, kAvatarFirstButton + 12));
    int low = -1, high = -1;
    GetScrollRange(window, SB_VERT, &low, &high);
    EXPECT_EQ(0, low);
    EXPECT_EQ(2, high);
    // Chosen before any click, then the clicked one.
    EXPECT_EQ(3, SendMessageA(window, WM_COMMAND, kAvatarGetSelection, 0));
    HWND eighth = GetDlgItem(window, kAvatarFirstButton + 7);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(kAvatarFirstButton + 7, BN_CLICKED), reinterpret_cast<LPARAM>(eighth));
    EXPECT_EQ(7, SendMessageA(window, WM_COMMAND, kAvatarGetSelection, 0));
    EXPECT_EQ(7, picker.GetSelection());
    // A page of five rows is more than the three there are: nothing scrolls.
    SendMessageA(window, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(0, GetScrollPos(window, SB_VERT));
    picker.Destroy();
    EXPECT_FALSE(IsWindow(window));
}

// Forty avatars: a range of 0..8 with a page of 5 leaves four steps, each
// moving the buttons by 36 pixels.
TEST_F(AvataListTest, ScrollingMovesTheButtonsWithinTheRange)
{
    WriteStrip(m_Folder->File("Image\\Avl_Def.avt"), 40 * kAvatarSize);
    // Only a window on screen moves its children.
    ShowWindow(m_Parent, SW_SHOWNA);
    CAvataList picker(nullptr, 0);
    const RECT place = {0, 0, 273, 100};
    HWND window = picker.Create(m_Parent, &place, 7, 6);
    ASSERT_NE(nullptr, window);
    const struct {
        int code;
        int position;
    } steps[] = {{SB_LINEDOWN, 1}, {SB_PAGEDOWN, 4}, {SB_LINEDOWN, 4}, {SB_LINEUP, 3}, {SB_TOP, 0},
                 {SB_LINEUP, 0},   {SB_BOTTOM, 4},   {SB_PAGEUP, 0},   {SB_ENDSCROLL, 0}};
    for (const auto& step : steps) {
        SendMessageA(window, WM_VSCROLL, step.code, 0);
        EXPECT_EQ(step.position, GetScrollPos(window, SB_VERT)) << "code " << step.code;
        RECT first;
        GetWindowRect(GetDlgItem(window, kAvatarFirstButton), &first);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&first), 2);
        EXPECT_EQ(6 - step.position * 36, first.top) << "code " << step.code;
    }
}

TEST_F(AvataListTest, WithoutAChoiceTheUsualAvatarFollowsTheSettingsThenTheGender)
{
    WriteStrip(m_Folder->File("Image\\Avl_Def.avt"), 20 * kAvatarSize);
    const struct {
        const char* name;
        const char* settings;
        const char* gender;  // null: none
        int selection;
    } cases[] = {
        {"no gender", "", nullptr, 0},
        {"gender 1", "", "1", 0},
        {"gender 2", "", "2", 15},
        {"chosen in the settings", "[ChatInitSet]\r\nAvata=6\r\n", "2", 6},
    };
    for (const auto& c : cases) {
        Test_WriteFile(m_Folder->File("chatset.ini"), c.settings);
        RDF_DeleteAllArcs(RDFLib_GetDB(), m_Options);
        if (c.gender)
            RDF_SetProperty(m_Options, "MyGender", c.gender);
        EXPECT_EQ(c.selection, Avatar_UsualSelection()) << c.name;
        CAvataList picker;
        HWND window = picker.Create(m_Parent, nullptr, 0, 0);
        ASSERT_NE(nullptr, window) << c.name;
        EXPECT_EQ(c.selection, SendMessageA(window, WM_COMMAND, kAvatarGetSelection, 0)) << c.name;
        RECT rect;
        GetWindowRect(window, &rect);
        EXPECT_EQ(100, rect.right - rect.left) << c.name;
        EXPECT_EQ(60, rect.bottom - rect.top) << c.name;
    }
}

TEST_F(AvataListTest, NoWindowWithoutAParent)
{
    CAvataList picker("CH", 0);
    EXPECT_EQ(nullptr, picker.Create(nullptr, nullptr, 7, 6));
    EXPECT_EQ(nullptr, picker.GetWindow());
}

// The rooms' questions: make a picker for a service, place its window,
// read the choice, borrow all pictures, give it back.
TEST_F(AvataListTest, RoomsMakePlaceReadBorrowAndFreeAPicker)
{
    WriteStrip(m_Folder->File("Image\\Avl_Def.avt"), 10 * kAvatarSize);
    WriteStrip(m_Folder->File("Image\\Avl_CH.avt"), 2 * kAvatarSize);
    LONG_PTR make[4] = {0, 0, reinterpret_cast<LONG_PTR>("CH"), 4};
    ASSERT_EQ(1, Avatar_OnChatNotify(CHATNOTIFY_AVATAR, reinterpret_cast<LPARAM>(make)));
    ASSERT_NE(0, make[3]);
    const LPARAM picker = make[3];

    RECT rect = {10, 10, 200, 100};
    LONG_PTR noRect[4] = {0, 0, 0, 0x00070006};
    LONG_PTR place[4] = {0, 0, reinterpret_cast<LONG_PTR>(&rect), 0x00070006};
    LONG_PTR misplaced[4] = {reinterpret_cast<LONG_PTR>(m_Parent), 0, picker, reinterpret_cast<LONG_PTR>(noRect)};
    EXPECT_EQ(0, Avatar_OnChatNotify(CHATNOTIFY_AVATARPLACE, reinterpret_cast<LPARAM>(misplaced)));
    LONG_PTR where[4] = {reinterpret_cast<LONG_PTR>(m_Parent), 0, picker, reinterpret_cast<LONG_PTR>(place)};
    ASSERT_EQ(1, Avatar_OnChatNotify(CHATNOTIFY_AVATARPLACE, reinterpret_cast<LPARAM>(where)));
    HWND window = FindWindowExA(m_Parent, nullptr, "AvataListClass", nullptr);
    ASSERT_NE(nullptr, window);
    // Horizontal margin 7 and vertical 6, from the high and low halves.
    RECT second;
    GetWindowRect(GetDlgItem(window, kAvatarFirstButton + 1), &second);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&second), 2);
    EXPECT_EQ(7 + 2 * (7 + 18), second.left);
    EXPECT_EQ(6, second.top);
    EXPECT_EQ(4, Avatar_OnChatNotify(CHATNOTIFY_AVATARSEL, picker));
    EXPECT_EQ(-1, Avatar_OnChatNotify(CHATNOTIFY_AVATARSEL, 0));

    LONG_PTR lend[4] = {0, 0, -1, picker};
    EXPECT_EQ(1, Avatar_OnChatNotify(CHATNOTIFY_AVATARLIST, reinterpret_cast<LPARAM>(lend)));
    EXPECT_EQ(12, lend[2]);
    ASSERT_NE(0, lend[3]);
    EXPECT_EQ(12, ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(lend[3])));

    EXPECT_EQ(1, Avatar_OnChatNotify(CHATNOTIFY_AVATARFREE, picker));
    EXPECT_FALSE(IsWindow(window));

    // A picker whose window cannot be made is freed at once.
    LONG_PTR again[4] = {0, 0, reinterpret_cast<LONG_PTR>("CH"), 0};
    ASSERT_EQ(1, Avatar_OnChatNotify(CHATNOTIFY_AVATAR, reinterpret_cast<LPARAM>(again)));
    LONG_PTR orphan[4] = {0, 0, again[3], reinterpret_cast<LONG_PTR>(place)};
    EXPECT_EQ(0, Avatar_OnChatNotify(CHATNOTIFY_AVATARPLACE, reinterpret_cast<LPARAM>(orphan)));
}

}  // namespace
