#include "DrawingBlit.h"
#include "DrawingCanvas.h"
#include "DrawingDib.h"
#include "DrawingPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct FixedEntry {
    int Index;
    COLORREF Color;
};

// The places whose colours are fixed, as red-green-blue.
const FixedEntry kFixedEntries[] = {
    {0, RGB(0x00, 0x00, 0x00)},    {1, RGB(0xC0, 0x00, 0x00)},    {7, RGB(0xA4, 0xC8, 0xF0)},
    {13, RGB(0x00, 0x80, 0x80)},   {14, RGB(0xF4, 0xBD, 0xAA)},   {38, RGB(0xEF, 0x9F, 0x85)},
    {50, RGB(0x68, 0xC6, 0xFF)},   {62, RGB(0xEA, 0x83, 0x60)},   {110, RGB(0xDE, 0xB5, 0x00)},
    {119, RGB(0x1F, 0xAD, 0xFF)},  {120, RGB(0x00, 0x82, 0xFF)},  {121, RGB(0x00, 0x48, 0xFD)},
    {187, RGB(0x30, 0x30, 0x30)},  {195, RGB(0xEE, 0xEE, 0xEE)},  {196, RGB(0x67, 0x0E, 0x3A)},
    {199, RGB(0x5F, 0x5F, 0x5F)},  {200, RGB(0xF9, 0xE4, 0xD0)},  {222, RGB(0xF9, 0xD0, 0xD1)},
    {223, RGB(0xFC, 0xEA, 0xE2)},  {229, RGB(0xFF, 0xFB, 0xF0)},  {230, RGB(0xA0, 0xA0, 0xA4)},
    {232, RGB(0xFF, 0x00, 0x00)},  {235, RGB(0x00, 0x00, 0xFF)},  {237, RGB(0x00, 0xFF, 0xFF)},
    {238, RGB(0xB0, 0xAC, 0x70)},  {239, RGB(0x1A, 0x1A, 0x1A)},  {247, RGB(0xE0, 0xE0, 0xE0)},
    {248, RGB(0xFD, 0xD6, 0xC5)},  {254, RGB(0x8C, 0x6F, 0x13)},  {255, RGB(0xFF, 0xFF, 0xFF)},
};

std::vector<PALETTEENTRY> Entries(HPALETTE palette)
{
    std::vector<PALETTEENTRY> entries(GetPaletteEntries(palette, 0, 0, nullptr));
    if (!entries.empty())
        GetPaletteEntries(palette, 0, static_cast<UINT>(entries.size()), entries.data());
    return entries;
}

TEST(DrawingPalette, HoldsTheFixedColoursInRedGreenBlueOrder)
{
    HPALETTE palette = Util_GetPalette();
    ASSERT_NE(nullptr, palette);
    EXPECT_EQ(palette, Util_GetPalette()) << "the shared palette is made once";
    const std::vector<PALETTEENTRY> entries = Entries(palette);
    ASSERT_EQ(256u, entries.size());
    for (const FixedEntry& fixed : kFixedEntries) {
        const PALETTEENTRY& e = entries[fixed.Index];
        EXPECT_EQ(Test_ColorText(fixed.Color), Test_ColorText(RGB(e.peRed, e.peGreen, e.peBlue)))
            << "entry " << fixed.Index;
    }
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(0, entries[i].peFlags) << "entry " << i;
}

TEST(DrawingPalette, RingsGoRoundTheColourCircle)
{
    // Each ring starts just past red and comes back towards it; its entries
    // stay within the ring's two levels.
    struct Ring {
        int First, Count, Low, High;
    };
    const Ring rings[] = {{14, 24, 0xAA, 0xF4}, {38, 24, 0x85, 0xEF}, {62, 23, 0x60, 0xEA}, {85, 23, 0x3A, 0xE4},
                          {108, 23, 0x1E, 0xD7}, {131, 23, 0x18, 0xB1}, {154, 18, 0x13, 0x8C},
                          {172, 15, 0x0E, 0x67}, {200, 23, 0xD0, 0xF9}};
    const std::vector<PALETTEENTRY> entries = Entries(Util_GetPalette());
    ASSERT_EQ(256u, entries.size());
    const int own[] = {50, 110, 119, 120, 121};
    for (const Ring& ring : rings) {
        bool sawGreen = false, sawBlue = false;
        for (int i = ring.First; i < ring.First + ring.Count; ++i) {
            if (std::find(std::begin(own), std::end(own), i) != std::end(own))
                continue;
            const PALETTEENTRY& e = entries[i];
            for (int level : {e.peRed, e.peGreen, e.peBlue})
                EXPECT_TRUE(level >= ring.Low && level <= ring.High) << "entry " << i << " level " << level;
            sawGreen |= e.peGreen == ring.High && e.peRed == ring.Low;
            sawBlue |= e.peBlue == ring.High && e.peRed == ring.Low;
        }
        EXPECT_TRUE(sawGreen && sawBlue) << "ring from " << ring.First << " passes green and blue";
        const PALETTEENTRY& last = entries[ring.First + ring.Count - 1];
        EXPECT_EQ(ring.High, last.peRed) << "ring from " << ring.First << " ends towards red";
    }
}

TEST(DrawingPalette, CreateMakesANewEqualPalette)
{
    HPALETTE made = Util_CreatePalette();
    ASSERT_NE(nullptr, made);
    EXPECT_NE(Util_GetPalette(), made);
    const std::vector<PALETTEENTRY> a = Entries(made);
    const std::vector<PALETTEENTRY> b = Entries(Util_GetPalette());
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(0, memcmp(&a[i], &b[i], sizeof(a[i]))) << "entry " << i;
    DeleteObject(made);
}

TEST(DrawingPalette, ColoursComeOutAsStoredOnATrueColourDisplay)
{
    HDC screen = GetDC(nullptr);
    const bool paletteDevice = (GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) != 0;
    ReleaseDC(nullptr, screen);
    if (paletteDevice)
        GTEST_SKIP() << "the display has a palette";
    CDrawingCanvas canvas(8, 8, RGB(255, 255, 255));
    HGDIOBJ before = GetCurrentObject(canvas.Dc(), OBJ_PAL);
    SelectPalette(canvas.Dc(), Util_GetPalette(), FALSE);
    RealizePalette(canvas.Dc());
    for (const FixedEntry& fixed : kFixedEntries) {
        Util_FillBox(canvas.Dc(), 2, 2, 4, 4, fixed.Color);
        EXPECT_EQ(Test_ColorText(fixed.Color), Test_ColorText(canvas.Pixel(3, 3))) << "entry " << fixed.Index;
    }
    SelectPalette(canvas.Dc(), static_cast<HPALETTE>(before), FALSE);
}

// A packed bitmap: 40-byte header, `colors` table entries, the bits.
std::vector<unsigned char> PackedDib(int width, int height, int bits, uint32_t used, uint32_t compression,
                                     size_t colors, int extra)
{
    const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    const size_t whole = 40 + colors * 4 + stride * static_cast<size_t>(height < 0 ? -height : height);
    std::vector<unsigned char> data(static_cast<size_t>(static_cast<long long>(whole) + extra));
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            data[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, static_cast<uint32_t>(width));
    put32(8, static_cast<uint32_t>(height));
    data[12] = 1;
    data[14] = static_cast<unsigned char>(bits);
    put32(16, compression);
    put32(32, used);
    return data;
}

TEST(DrawingDib, FindsTheColourTableAndBits)
{
    struct Case {
        const char* Name;
        int Width, Height, Bits;
        uint32_t Used, Compression;
        size_t Colors;      // entries that the data holds
        int Extra;          // bytes beyond the bits, or short of them
        int Ok;
        size_t ColorCount;
        size_t BitsOffset;
    };
    const Case cases[] = {
        {"8 bits, full table", 3, 21, 8, 0, 0, 256, 0, 1, 256, 40 + 1024},
        {"8 bits, 5 colours used", 3, 21, 8, 5, 0, 5, 0, 1, 5, 40 + 20},
        {"4 bits, full table", 3, 21, 4, 0, 0, 16, 0, 1, 16, 40 + 64},
        {"1 bit, full table of two", 3, 21, 1, 0, 0, 2, 0, 1, 2, 40 + 8},
        {"24 bits, no table", 3, 21, 24, 0, 0, 0, 0, 1, 0, 40},
        {"32-bit bit fields, three masks", 2, 2, 32, 0, 3, 3, 0, 1, 0, 40 + 12},
        {"top-down rows", 3, -4, 24, 0, 0, 0, 0, 1, 0, 40},
        {"bits one byte short", 3, 21, 8, 0, 0, 256, -1, 0, 0, 0},
        {"table larger than the data", 3, 21, 8, 300, 0, 5, 0, 0, 0, 0},
        {"zero width", 0, 21, 8, 0, 0, 256, 0, 0, 0, 0},
        {"unknown depth", 3, 21, 7, 0, 0, 0, 0, 0, 0, 0},
        {"unknown compression", 3, 21, 24, 0, 9, 0, 0, 0, 0, 0},
        {"4 bits naming 17 colours", 3, 21, 4, 17, 0, 17, 0, 0, 0, 0},
        {"zero height", 3, 0, 24, 0, 0, 0, 0, 0, 0, 0},
        // The bits are all there; only the size is too large.
        {"width past the cap", 0x10001, 1, 1, 0, 0, 2, 0, 0, 0, 0},
        {"height past the cap", 1, 0x10001, 1, 0, 0, 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> data =
            PackedDib(c.Width, c.Height, c.Bits, c.Used, c.Compression, c.Colors, c.Extra);
        const size_t size = data.size();
        DibLayout layout = {};
        EXPECT_EQ(c.Ok, Util_MeasurePackedDib(data.data(), size, &layout)) << c.Name;
        if (!c.Ok)
            continue;
        EXPECT_EQ(40u, layout.HeaderSize) << c.Name;
        EXPECT_EQ(c.ColorCount, layout.ColorCount) << c.Name;
        EXPECT_EQ(c.BitsOffset, layout.BitsOffset) << c.Name;
        EXPECT_EQ(size - c.BitsOffset, layout.BitsSize) << c.Name;
    }
    EXPECT_EQ(0, Util_MeasurePackedDib(nullptr, 100, nullptr));
    const std::vector<unsigned char> shortHeader(39, 0);
    EXPECT_EQ(0, Util_MeasurePackedDib(shortHeader.data(), shortHeader.size(), nullptr));

    // One field of a whole 24-bit bitmap replaced.
    struct Patch {
        const char* Name;
        size_t At;
        uint32_t Value;
    };
    const Patch patches[] = {
        {"header of the old 12-byte kind", 0, 12},
        {"header of 39 bytes", 0, 39},
        {"header past the data", 0, 0x10000},
        {"header of 4 GB", 0, 0xFFFFFFFF},
        {"negative width", 4, static_cast<uint32_t>(-3)},
        {"lowest height there is", 8, 0x80000000},
    };
    for (const Patch& p : patches) {
        std::vector<unsigned char> data = PackedDib(3, 21, 24, 0, 0, 0, 0);
        ASSERT_EQ(1, Util_MeasurePackedDib(data.data(), data.size(), nullptr));
        for (int i = 0; i < 4; ++i)
            data[p.At + i] = static_cast<unsigned char>(p.Value >> (8 * i));
        EXPECT_EQ(0, Util_MeasurePackedDib(data.data(), data.size(), nullptr)) << p.Name;
    }
}

}  // namespace
