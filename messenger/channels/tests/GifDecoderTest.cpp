#include "GifDecoder.h"
#include "GifBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

std::vector<uint8_t> ReadFixture(const std::string& name)
{
    std::vector<uint8_t> data;
    std::string path = std::string(QUILL_TEST_DATA) + "/tests/gif/" + name;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr)
        return data;
    uint8_t buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        data.insert(data.end(), buf, buf + n);
    fclose(f);
    return data;
}

std::vector<uint8_t> Fill(size_t count, uint8_t index)
{
    return std::vector<uint8_t>(count, index);
}

std::vector<uint8_t> Ramp(size_t count, int modulo)
{
    std::vector<uint8_t> v(count);
    for (size_t i = 0; i < count; ++i)
        v[i] = static_cast<uint8_t>(i % static_cast<size_t>(modulo));
    return v;
}

uint32_t BuilderColor(int index)
{
    return 0xFF000000u | (static_cast<uint32_t>(index * 16) << 16) | (index << 8) | (255 - index);
}

// Files written by ImageMagick (and one by our own encoder that never clears
// a full table), against ImageMagick's coalesced RGBA read of each.
TEST(GifDecoder, MatchesImageMagick)
{
    struct {
        const char* name;
        size_t frames;
    } cases[] = {{"anim", 4}, {"dispose", 5}, {"interlaced", 1}, {"transparent", 1},
                 {"local", 3}, {"deferred", 1}};
    for (const auto& c : cases) {
        std::vector<uint8_t> gif = ReadFixture(std::string(c.name) + ".gif");
        std::vector<uint8_t> rgba = ReadFixture(std::string(c.name) + ".rgba");
        ASSERT_FALSE(gif.empty() || rgba.empty()) << "missing fixture " << c.name;
        CGifFile file;
        ASSERT_EQ(GIF_OK, Gif_Decode(gif.data(), gif.size(), Gif_DefaultLimits(), &file)) << c.name;
        ASSERT_EQ(c.frames, file.Frames.size()) << c.name;
        std::vector<uint32_t> strip;
        Gif_ComposeFrames(file, &strip);
        ASSERT_EQ(rgba.size(), strip.size() * 4) << c.name << " " << file.Width << "x" << file.Height;
        size_t mismatches = 0;
        for (size_t i = 0; i < strip.size() && mismatches < 5; ++i) {
            const uint8_t* want = &rgba[i * 4];
            uint32_t got = strip[i];
            uint32_t wantArgb = want[3] == 0 ? 0 : (0xFF000000u | (want[0] << 16) | (want[1] << 8) | want[2]);
            if (got >> 24 == 0)
                got = 0;
            if (got != wantArgb) {
                size_t screen = static_cast<size_t>(file.Width) * file.Height;
                ADD_FAILURE() << c.name << " frame " << i / screen << " x " << i % screen % file.Width
                              << " y " << i % screen / file.Width << ": want " << std::hex << wantArgb
                              << " got " << got;
                ++mismatches;
            }
        }
    }
}

TEST(GifDecoder, FrameRecords)
{
    CGifBuilder b;
    b.Screen(8, 4)
        .Control(0x09, 0, 3) // restore to background, transparent index 3
        .Image(0, 0, 4, 4, Fill(16, 1))
        .Image(4, 0, 4, 4, Fill(16, 3)) // the control block was used up by frame 0
        .Control(0x0C, 25, 0)
        .Image(2, 1, 2, 2, Fill(4, 2))
        .Trailer();
    CGifFile file;
    ASSERT_EQ(GIF_OK, Gif_Decode(b.Data.data(), b.Data.size(), Gif_DefaultLimits(), &file));
    ASSERT_EQ(3u, file.Frames.size());
    struct {
        uint16_t delay, transparent, disposal;
    } want[] = {{10, 3, GIF_DISPOSE_BACKGROUND}, {10, GIF_NO_TRANSPARENCY, GIF_DISPOSE_NONE},
                {25, GIF_NO_TRANSPARENCY, GIF_DISPOSE_PREVIOUS}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(want[i].delay, file.Frames[i].Delay) << "frame " << i;
        EXPECT_EQ(want[i].transparent, file.Frames[i].Transparent) << "frame " << i;
        EXPECT_EQ(want[i].disposal, file.Frames[i].Disposal) << "frame " << i;
    }
    EXPECT_TRUE(file.HasGlobalTable);
    EXPECT_EQ(BuilderColor(0) & 0xFFFFFF, file.BackgroundRgb);

    std::vector<uint32_t> strip;
    Gif_ComposeFrames(file, &strip);
    // Frame 1 sees frame 0's area cleared, and frame 1 itself is see-through.
    EXPECT_EQ(BuilderColor(1), strip[0]);
    EXPECT_EQ(0u, strip[32 + 0]);
    EXPECT_EQ(BuilderColor(3), strip[32 + 4]);
    EXPECT_EQ(BuilderColor(2), strip[64 + 8 + 2]);
}

TEST(GifDecoder, InterlacedRowsAndClipping)
{
    // Row k of the stream carries index k; ten rows land in pass order.
    CGifBuilder b;
    std::vector<uint8_t> rows;
    for (int k = 0; k < 10; ++k)
        rows.push_back(static_cast<uint8_t>(k));
    b.Screen(1, 10, 4).Image(0, 0, 1, 10, rows, 0x40, 4).Trailer();
    CGifFile file;
    ASSERT_EQ(GIF_OK, Gif_Decode(b.Data.data(), b.Data.size(), Gif_DefaultLimits(), &file));
    const int lands[10] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(k, file.Frames[0].Indices[lands[k]]) << "stream row " << k;

    // A frame reaching past the screen is cut at its edges.
    CGifBuilder c;
    c.Screen(6, 4).Image(4, 2, 5, 5, Fill(25, 2)).Trailer();
    ASSERT_EQ(GIF_OK, Gif_Decode(c.Data.data(), c.Data.size(), Gif_DefaultLimits(), &file));
    std::vector<uint32_t> strip;
    Gif_ComposeFrames(file, &strip);
    ASSERT_EQ(24u, strip.size());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(x >= 4 && y >= 2 ? BuilderColor(2) : 0u, strip[y * 6 + x]) << x << "," << y;

    // Empty frames, and one placed wholly off the screen, draw nothing.
    CGifBuilder d;
    d.Screen(6, 4)
        .Image(0, 0, 0, 5, {}, 0x40)
        .Image(2, 2, 5, 0, {})
        .Image(60000, 60000, 2, 2, Fill(4, 1))
        .Trailer();
    ASSERT_EQ(GIF_OK, Gif_Decode(d.Data.data(), d.Data.size(), Gif_DefaultLimits(), &file));
    Gif_ComposeFrames(file, &strip);
    ASSERT_EQ(3u * 24, strip.size());
    EXPECT_EQ(std::vector<uint32_t>(3 * 24, 0), strip);
}

TEST(GifDecoder, IndicesPastTheColourTableAreBlack)
{
    // A table of two colours, and 8-bit codes that name entries far past it.
    CGifBuilder b;
    b.Screen(4, 1, 1).Image(0, 0, 4, 1, {0, 1, 200, 255}, 0, 8).Trailer();
    CGifFile file;
    ASSERT_EQ(GIF_OK, Gif_Decode(b.Data.data(), b.Data.size(), Gif_DefaultLimits(), &file));
    std::vector<uint32_t> strip;
    Gif_ComposeFrames(file, &strip);
    const std::vector<uint32_t> want = {BuilderColor(0), BuilderColor(1), 0xFF000000u, 0xFF000000u};
    EXPECT_EQ(want, strip);
}

TEST(GifDecoder, LzwEdges)
{
    std::vector<uint8_t> pixels = Ramp(40, 4);
    std::vector<uint8_t> lzw = CGifBuilder::Lzw(pixels, 2);
    std::vector<uint8_t> out(16, 0xEE);
    // Strings past the buffer are cut off, nothing is written beyond it.
    ASSERT_EQ(GIF_OK, Gif_DecodeLzw(2, lzw.data(), lzw.size(), out.data(), 10));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(i < 10 ? pixels[i] : 0xEE, out[i]) << "byte " << i;

    struct {
        int codeSize;
        Gif_Result want;
    } sizes[] = {{0, GIF_BAD_CODE_SIZE}, {1, GIF_BAD_CODE_SIZE}, {2, GIF_OK}, {8, GIF_OK},
                 {9, GIF_BAD_CODE_SIZE}, {12, GIF_BAD_CODE_SIZE}};
    for (const auto& s : sizes)
        EXPECT_EQ(s.want, Gif_DecodeLzw(s.codeSize, lzw.data(), lzw.size(), out.data(), out.size()))
            << "minimum code size " << s.codeSize;

    // Code 7 right after a clear (next free code is 6) refers to no string.
    const uint8_t forward[] = {0x3C, 0x00}; // codes 4 (clear), 7
    EXPECT_EQ(GIF_BAD_LZW, Gif_DecodeLzw(2, forward, sizeof forward, out.data(), out.size()));
}

std::vector<uint8_t> ValidSmall()
{
    CGifBuilder b;
    b.Screen(4, 4).Control(0x04, 5, 0).Image(0, 0, 4, 4, Ramp(16, 4)).Trailer();
    return b.Data;
}

TEST(GifDecoder, BrokenAndHostileFilesFailCleanly)
{
    const std::vector<uint8_t> valid = ValidSmall();
    CGifFile file;
    ASSERT_EQ(GIF_OK, Gif_Decode(valid.data(), valid.size(), Gif_DefaultLimits(), &file));

    // Every truncation, down to an empty file.
    for (size_t n = 0; n < valid.size(); ++n) {
        Gif_Result r = Gif_Decode(valid.data(), n, Gif_DefaultLimits(), &file);
        EXPECT_NE(GIF_OK, r) << "cut to " << n << " bytes";
        EXPECT_TRUE(file.Frames.empty()) << "cut to " << n << " bytes";
    }

    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        Gif_Result want;
    };
    std::vector<Case> cases;
    auto patched = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        std::vector<uint8_t> d = valid;
        std::copy(bytes.begin(), bytes.end(), d.begin() + static_cast<ptrdiff_t>(at));
        return d;
    };
    cases.push_back({"GIF88a", patched(4, {'8'}), GIF_BAD_SIGNATURE});
    cases.push_back({"gif89a", patched(0, {'g'}), GIF_BAD_SIGNATURE});
    cases.push_back({"GIF87a", patched(4, {'7'}), GIF_OK});
    cases.push_back({"zero width", patched(6, {0, 0}), GIF_BAD_BLOCK});
    cases.push_back({"65535 x 65535 screen", patched(6, {0xFF, 0xFF, 0xFF, 0xFF}), GIF_TOO_LARGE});
    cases.push_back({"2048 x 4096 screen", patched(6, {0x00, 0x08, 0x00, 0x10}), GIF_TOO_LARGE});
    {
        CGifBuilder b;
        b.Screen(4, 4).Data.insert(b.Data.end(), {0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 0});
        cases.push_back({"65535 x 65535 frame", b.Trailer().Data, GIF_TOO_LARGE});
    }
    {
        CGifBuilder b;
        cases.push_back({"minimum code size 9", b.Screen(4, 4).Image(0, 0, 4, 4, Fill(16, 1), 0, 9).Trailer().Data,
                         GIF_BAD_CODE_SIZE});
    }
    {
        CGifBuilder b;
        cases.push_back({"control block of 5 bytes",
                         b.Screen(4, 4).Control(0, 0, 0, 5).Image(0, 0, 4, 4, Fill(16, 1)).Trailer().Data,
                         GIF_BAD_BLOCK});
    }
    {
        std::vector<uint8_t> d = valid;
        d.pop_back();
        cases.push_back({"no trailer", d, GIF_TRUNCATED});
        d.push_back(0x99);
        cases.push_back({"unknown block", d, GIF_BAD_BLOCK});
    }
    {
        CGifBuilder b;
        b.Screen(1, 1);
        for (int i = 0; i < 10000; ++i)
            b.Image(0, 0, 1, 1, Fill(1, 1));
        cases.push_back({"10,000 frames", b.Trailer().Data, GIF_TOO_LARGE});
    }
    {
        CGifBuilder b;
        b.Screen(2048, 2048);
        for (int i = 0; i < 5; ++i)
            b.Image(0, 0, 1, 1, Fill(1, 1));
        cases.push_back({"strip of 5 x 2048 x 2048", b.Trailer().Data, GIF_TOO_LARGE});
    }
    {
        // A few bytes per frame, each frame far larger than the tiny screen:
        // the frames together are bounded, not only each one.
        CGifBuilder b;
        b.Screen(1, 1);
        for (int i = 0; i < 900; ++i)
            b.Image(0, 0, 2048, 2048, {});
        cases.push_back({"900 frames of 2048 x 2048 on a 1 x 1 screen", b.Trailer().Data, GIF_TOO_LARGE});
    }
    {
        CGifBuilder b;
        b.Screen(4, 4).Data.push_back(0x21);
        b.Data.push_back(0xFE);
        b.Data.push_back(200); // comment sub-block longer than the data
        b.Data.insert(b.Data.end(), 20, 'x');
        cases.push_back({"sub-block past the end", b.Data, GIF_TRUNCATED});
    }
    {
        std::vector<uint8_t> big(Gif_DefaultLimits().MaxFileSize + 1, 0);
        std::copy(valid.begin(), valid.end(), big.begin());
        cases.push_back({"file over the size cap", big, GIF_TOO_LARGE});
    }

    for (const Case& c : cases) {
        auto start = std::chrono::steady_clock::now();
        Gif_Result r = Gif_Decode(c.data.data(), c.data.size(), Gif_DefaultLimits(), &file);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(c.want, r) << c.what << " (" << ms << " ms)";
        if (c.want != GIF_OK) {
            EXPECT_TRUE(file.Frames.empty()) << c.what;
        }
    }
}

} // namespace
