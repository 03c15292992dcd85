// Where the skin store places room controls: area by apply value, the
// coordinate rules, the service and simple-mode filter, and the colour
// table with its brushes.
#include <gtest/gtest.h>

#include "ChatSkinStore.h"

namespace {

struct PlaceCase {
    const char* Name;
    int Apply;
    int ControlId;
    int SplitLeft;
    int SplitRight;
    int Types[4];
    int Positions[4];
    SkinBox Expected;
};

// A client area of 600 x 400; whiteboard 200 wide when shown, chat area up
// to 500 when there is a member list.
const SkinBox kClient = {0, 0, 600, 400};

const PlaceCase kPlaceCases[] = {
    {"absolute in the whole client", 0, 1, 0, 0, {0, 0, 0, 0}, {10, 20, 110, 220}, {10, 20, 110, 220}},
    {"zero x1 is the left edge, zero x2 the right", 0, 1, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 600, 400}},
    {"negative values count from right and bottom", 0, 1, 0, 0, {0, 0, 0, 0}, {-50, -30, -5, -2},
     {550, 370, 595, 398}},
    {"relative width and height", 0, 1, 0, 0, {0, 0, -3, -4}, {10, 20, 100, 50}, {10, 20, 110, 70}},
    {"percent of the width for all four values", 1, 1, 0, 300, {50, 50, 50, 50}, {10, 10, 10, 10},
     {160, 160, 160, 160}},
    {"apply 1 is the chat area between the splits", 1, 1, 200, 500, {0, 0, 0, 0}, {5, 5, -5, -5},
     {205, 5, 495, 395}},
    {"apply 2 is the member list", 2, 1, 200, 500, {0, 0, 0, 0}, {0, 0, 0, 0}, {500, 0, 600, 400}},
    {"apply 2 in a one-to-one room gets no size", 2, 1, 200, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 0}},
    {"apply 3 is chat area and member list", 3, 1, 200, 500, {0, 0, 0, 0}, {0, 0, 0, 0}, {200, 0, 600, 400}},
    {"apply 4 is the whiteboard", 4, 1, 200, 500, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 200, 400}},
    {"the left size bar reaches 6 px into the chat area", 4, 52001, 200, 500, {0, 0, 0, 0}, {-6, 0, 0, 0},
     {200, 0, 206, 400}},
    {"apply 4 without whiteboard gets no size", 4, 1, 0, 500, {0, 0, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 0}},
    {"apply 1 without whiteboard starts at the left", 1, 1, 0, 400, {0, 0, 0, 0}, {0, 0, 0, 0},
     {0, 0, 400, 400}},
};

TEST(SkinGeometry, PlacesControlsByApplyAndPosition)
{
    for (const PlaceCase& c : kPlaceCases) {
        ChatSkinControlRecord item{"XX", c.Apply, c.ControlId, {}, {}};
        for (int i = 0; i < 4; ++i) {
            item.PositionTypes[i] = c.Types[i];
            item.Positions[i] = c.Positions[i];
        }
        const SkinBox got = CChatSkinStore::PlaceControl(kClient, item, c.SplitLeft, c.SplitRight);
        EXPECT_TRUE(got.Left == c.Expected.Left && got.Top == c.Expected.Top && got.Right == c.Expected.Right &&
                    got.Bottom == c.Expected.Bottom)
            << c.Name << ": got (" << got.Left << "," << got.Top << "," << got.Right << "," << got.Bottom
            << ") expected (" << c.Expected.Left << "," << c.Expected.Top << "," << c.Expected.Right << ","
            << c.Expected.Bottom << ")";
    }
}

TEST(SkinGeometry, LineItemsTakeMinusThreeAsRelativeHeight)
{
    const int types[4] = {0, 0, -3, -3};
    const int positions[4] = {10, 10, 50, 5};
    SkinBox box;
    ASSERT_TRUE(SkinPlace_Rect(kClient, types, positions, true, &box));
    EXPECT_EQ(15, box.Bottom);
    ASSERT_TRUE(SkinPlace_Rect(kClient, types, positions, false, &box));
    EXPECT_EQ(5, box.Bottom) << "a control reads -3 in the fourth type as absolute";
}

TEST(SkinGeometry, EmptyAreaGivesNoRectangle)
{
    const int types[4] = {};
    const int positions[4] = {};
    SkinBox box;
    EXPECT_FALSE(SkinPlace_Rect({100, 0, 100, 50}, types, positions, false, &box));
    EXPECT_EQ(-1, box.Left);
    EXPECT_EQ(0, box.Right);
}

struct ServiceCase {
    const char* Services;
    const char* ServiceId;
    bool Simple;
    bool Applies;
};

TEST(SkinGeometry, ServicesTextSelectsItemsByServiceOrSimpleMode)
{
    const ServiceCase cases[] = {
        {"SM", "KV", false, false}, {"SM", "KV", true, true},   {"KV,SM", "KV", false, true},
        {"KV,SM", "KV", true, true}, {"KV", "KV", true, false}, {"AB,KV", "KV", false, true},
        {"AB", "KV", false, false},  {nullptr, "KV", false, false},
    };
    for (const ServiceCase& c : cases) {
        EXPECT_EQ(c.Applies, SkinPlace_Applies(c.Services, c.ServiceId, c.Simple))
            << "services " << (c.Services ? c.Services : "(null)") << " id " << c.ServiceId << " simple "
            << c.Simple;
    }
}

TEST(SkinStore, FirstPlacementOfTheModeWins)
{
    CChatSkinStore store;
    ChatSkinControlRecord simple{"SM", 0, 52038, {0, 0, 0, 0}, {1, 1, 11, 11}};
    ChatSkinControlRecord normal{"KV", 0, 52038, {0, 0, 0, 0}, {2, 2, 22, 22}};
    ChatSkinControlRecord later{"KV", 0, 52038, {0, 0, 0, 0}, {3, 3, 33, 33}};
    store.AddItem(kSkinChatControl, &simple);
    store.AddItem(kSkinChatControl, &normal);
    store.AddItem(kSkinChatControl, &later);
    HWND window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    const RECT inNormal = store.GetChatControlRect(window, 52038, 0, 0, "KV", false);
    const RECT inSimple = store.GetChatControlRect(window, 52038, 0, 0, "KV", true);
    const RECT missing = store.GetChatControlRect(window, 52039, 0, 0, "KV", false);
    DestroyWindow(window);
    EXPECT_EQ(2, inNormal.left);
    EXPECT_EQ(22, inNormal.right);
    EXPECT_EQ(1, inSimple.left);
    EXPECT_EQ(-1, missing.left);
    EXPECT_EQ(0, missing.right);
}

TEST(SkinStore, OnlyListedColourIdsCarryBrushes)
{
    CChatSkinStore store;
    const ChatSkinColorRecord colors[] = {{3, RGB(1, 2, 3)}, {6, RGB(4, 5, 6)}, {6, RGB(7, 8, 9)}};
    for (const ChatSkinColorRecord& color : colors)
        store.AddItem(kSkinColor, &color);
    EXPECT_EQ(RGB(1, 2, 3), store.GetColor(3));
    EXPECT_EQ(nullptr, store.GetBrush(3));
    EXPECT_EQ(RGB(4, 5, 6), store.GetColor(6)) << "the first colour of an id wins";
    EXPECT_NE(nullptr, store.GetBrush(6));
    EXPECT_EQ(0u, store.GetColor(99));
    EXPECT_EQ(nullptr, store.GetBrush(99));
}

TEST(SkinStore, UnknownKindsAreIgnoredAndFacesFound)
{
    CChatSkinStore store;
    ChatSkinFaceRecord face{-5, CreateBitmap(4, 4, 1, 32, nullptr), nullptr, nullptr, nullptr};
    store.AddItem(kSkinButtonFace, &face);
    store.AddItem(8, &face);
    ASSERT_NE(nullptr, store.FindButtonFace(-5));
    EXPECT_EQ(face.Normal, store.FindButtonFace(-5)->Normal);
    EXPECT_EQ(nullptr, store.FindButtonFace(-6));
    EXPECT_EQ(nullptr, store.GetButtonFaceBitmap(1)) << "no face -8";
}

}  // namespace
