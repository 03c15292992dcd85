#include "SkinGeometry.h"

#include <gtest/gtest.h>

#include <stdint.h>

namespace {

TEST(SkinGeometry, ColorTexts)
{
    const uint32_t kDefault = 0x123456;
    struct Case {
        const char* Text;
        uint32_t Expected;
    };
    const Case cases[] = {
        {"(255,0,0)", 0x0000FF},
        {"(0,128,255)", 0xFF8000},
        // Components keep their low byte only.
        {"(300,0,0)", 44},
        {"(1x,2,3)", 0x030201},
        {"(a,b,c)", 0},
        {"(1,2)", kDefault},
        {"(1,2,3", kDefault},
        {"(,2,3)", kDefault},
        {"1,2,3", kDefault},
        {"(000000000001,2,3333)", kDefault},
        {"", kDefault},
        {nullptr, kDefault},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Expected, Banner_ParseColorText(c.Text, kDefault)) << "text " << (c.Text ? c.Text : "(null)");
}

TEST(SkinGeometry, RectanglesParseWholeOrNotAtAll)
{
    struct Case {
        const char* Text;
        int Parsed;
        int32_t Expected[4];
    };
    const int32_t kOld[4] = {7, 7, 7, 7};
    const Case cases[] = {
        {"(1,2,3,4)", 1, {1, 2, 3, 4}},
        {"(-47,8,16,16)", 1, {-47, 8, 16, 16}},
        {"(5,x,7,8)", 1, {5, 0, 7, 8}},
        {"(1,2,3)", 0, {7, 7, 7, 7}},
        {"(1,2,,4)", 0, {7, 7, 7, 7}},
        {"(1),2,3,4)", 0, {7, 7, 7, 7}},
        {"(1000000000,2000000000,300000,4)", 0, {7, 7, 7, 7}},
        // A number too large for 32 bits is held at the limit, not wrapped.
        {"(99999999999,0,0,0)", 1, {INT32_MAX, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        int32_t v[4] = {kOld[0], kOld[1], kOld[2], kOld[3]};
        EXPECT_EQ(c.Parsed, Skin_ParseRect(c.Text, &v[0], &v[1], &v[2], &v[3])) << c.Text;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.Expected[i], v[i]) << c.Text << " part " << i;
    }
}

TEST(SkinGeometry, AnchorRectanglesTakeLetters)
{
    int32_t v[4] = {};
    ASSERT_EQ(1, Skin_ParseAnchorRect("(X,y,W,h)", &v[0], &v[1], &v[2], &v[3]));
    EXPECT_EQ(-1, v[0]);
    EXPECT_EQ(-2, v[1]);
    EXPECT_EQ(-3, v[2]);
    EXPECT_EQ(-4, v[3]);
    ASSERT_EQ(1, Skin_ParseAnchorRect("(Q,5,XX,-3)", &v[0], &v[1], &v[2], &v[3]));
    EXPECT_EQ(0, v[0]);
    EXPECT_EQ(5, v[1]);
    EXPECT_EQ(0, v[2]);
    EXPECT_EQ(-3, v[3]);
    EXPECT_EQ(-4, Skin_ParseAnchorValue("H"));
    EXPECT_EQ(12, Skin_ParseAnchorValue("12"));
}

TEST(SkinGeometry, RoundInfoAndSize)
{
    int32_t six[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(1, Skin_ParseRoundInfo("(1,2,3,4,5,6)", six));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i + 1, six[i]) << "value " << i;
    EXPECT_EQ(0, Skin_ParseRoundInfo("(1,2,3,4,5)", six));
    EXPECT_EQ(5, six[4]);

    int32_t w = 1;
    int32_t h = 1;
    EXPECT_EQ(1, Skin_ParseSize("(206,191)", &w, &h));
    EXPECT_EQ(206, w);
    EXPECT_EQ(191, h);
    EXPECT_EQ(0, Skin_ParseSize("(206)", &w, &h));
    EXPECT_EQ(206, w);
}

TEST(SkinGeometry, AnchorRules)
{
    struct Case {
        const char* PosType;
        int32_t Pos[4];
        int32_t Width;
        int32_t Height;
        SkinRect Expected;
    };
    const Case cases[] = {
        {"XYXY", {0, 0, 34, 29}, 200, 100, {0, 0, 34, 29}},
        // 16 wide, its left edge 48 pixels from the right edge.
        {"XYWH", {-47, 8, 16, 16}, 200, 100, {152, 8, 168, 24}},
        // From a quarter of the width to the middle.
        {"RYCY", {25, 0, 0, 29}, 200, 100, {50, 0, 100, 29}},
        {"XYXY", {0, 29, 12, -1}, 200, 200, {0, 29, 12, 198}},
        {"RRRR", {-10, -10, 50, 100}, 200, 100, {179, 89, 100, 100}},
        {"CCCC", {-5, -5, 5, 5}, 201, 101, {95, 45, 105, 55}},
        {"XYRH", {10, 10, -50, 5}, 200, 100, {10, 10, 99, 15}},
        // Letters are upper case only, and each edge knows only its own.
        {"xyxy", {1, 2, 3, 4}, 200, 100, {0, 0, 0, 0}},
        {"WHYX", {1, 2, 3, 4}, 200, 100, {0, 0, 0, 0}},
        {"XY", {1, 2, 3, 4}, 200, 100, {1, 2, 0, 0}},
        // Hostile values are held at the 32-bit limits instead of wrapping.
        {"RYWY", {INT32_MAX, 0, INT32_MAX, 0}, 200, 100, {INT32_MAX, 0, INT32_MAX, 0}},
        {"XYXY", {INT32_MIN, INT32_MIN, 0, 0}, 200, 100, {INT32_MIN + 199, INT32_MIN + 99, 0, 0}},
    };
    for (const Case& c : cases) {
        const SkinRect r = Skin_ResolveAnchors(c.PosType, c.Pos, c.Width, c.Height);
        EXPECT_EQ(c.Expected.Left, r.Left) << c.PosType << " left, pos " << c.Pos[0];
        EXPECT_EQ(c.Expected.Top, r.Top) << c.PosType << " top, pos " << c.Pos[1];
        EXPECT_EQ(c.Expected.Right, r.Right) << c.PosType << " right, pos " << c.Pos[2];
        EXPECT_EQ(c.Expected.Bottom, r.Bottom) << c.PosType << " bottom, pos " << c.Pos[3];
    }
}

} // namespace
