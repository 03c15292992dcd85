#include "AniImage.h"
#include "GifDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const COLORREF kParentBrush = RGB(10, 20, 30);

std::string FixturePath(const char* name)
{
    return std::string(QUILL_TEST_DATA) + "/tests/gif/" + name;
}

// A hidden parent with a known background and the picture's window in it.
class AniImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "QuillAniImageTest";
        wc.hbrBackground = CreateSolidBrush(kParentBrush);
        RegisterClassA(&wc);
        Parent = CreateWindowA("QuillAniImageTest", "", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr,
                               wc.hInstance, nullptr);
        Child = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 100, 100, Parent, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(nullptr, Child);
    }

    void TearDown() override { DestroyWindow(Parent); }

    std::vector<uint32_t> StripPixels(HBITMAP strip, int width, int height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        HDC dc = GetDC(nullptr);
        GetDIBits(dc, strip, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
        return pixels;
    }

    HWND Parent = nullptr;
    HWND Child = nullptr;
};

TEST_F(AniImageTest, StripShowsFramesOverTheParentBackground)
{
    for (const char* name : {"transparent.gif", "anim.gif", "dispose.gif"}) {
        CGifImage image;
        ASSERT_EQ(1, image.LoadFromFile(Child, FixturePath(name).c_str(), RGB(200, 0, 0), nullptr)) << name;

        std::vector<uint8_t> data;
        FILE* f = fopen(FixturePath(name).c_str(), "rb");
        ASSERT_NE(nullptr, f) << name;
        int c;
        while ((c = fgetc(f)) != EOF)
            data.push_back(static_cast<uint8_t>(c));
        fclose(f);
        CGifFile file;
        ASSERT_EQ(GIF_OK, Gif_Decode(data.data(), data.size(), Gif_DefaultLimits(), &file));
        std::vector<uint32_t> want;
        Gif_ComposeFrames(file, &want);

        ASSERT_EQ(static_cast<int>(file.Frames.size()), image.GetFrameCount()) << name;
        ASSERT_EQ(file.Width, image.GetWidth()) << name;
        ASSERT_EQ(file.Height, image.GetHeight()) << name;
        HBITMAP strip = image.GetStripBitmap(0);
        ASSERT_NE(nullptr, strip) << name;
        EXPECT_EQ(nullptr, image.GetStripBitmap(image.GetFrameCount())) << name;
        BITMAP bm;
        ASSERT_NE(0, GetObject(strip, sizeof bm, &bm));
        EXPECT_EQ(image.GetWidth(), bm.bmWidth) << name;
        EXPECT_EQ(image.GetHeight() * image.GetFrameCount(), bm.bmHeight) << name;

        std::vector<uint32_t> got = StripPixels(strip, bm.bmWidth, bm.bmHeight);
        const uint32_t parentRgb = (GetRValue(kParentBrush) << 16) | (GetGValue(kParentBrush) << 8) | GetBValue(kParentBrush);
        int wrong = 0;
        for (size_t i = 0; i < got.size() && wrong < 5; ++i) {
            uint32_t expected = want[i] >> 24 ? want[i] & 0xFFFFFF : parentRgb;
            if ((got[i] & 0xFFFFFF) != expected) {
                ADD_FAILURE() << name << " pixel " << i << ": want " << std::hex << expected << " got " << got[i];
                ++wrong;
            }
        }

        const std::vector<uint8_t>& mask = image.GetFrameMask();
        size_t stride = (static_cast<size_t>(image.GetWidth()) + 15) / 16 * 2;
        for (int y = 0; y < image.GetHeight() && !mask.empty(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                bool seeThrough = (want[static_cast<size_t>(y) * image.GetWidth() + x] >> 24) == 0;
                bool bit = (mask[y * stride + x / 8] & (0x80 >> (x % 8))) != 0;
                ASSERT_EQ(seeThrough, bit) << name << " mask at " << x << "," << y;
            }
        }
        Gif_FrameStruct record;
        ASSERT_EQ(1, image.GetFrame(0, &record));
        EXPECT_EQ(256, record.Transparent) << name;
        EXPECT_EQ(0, record.Disposal) << name;
    }
}

TEST_F(AniImageTest, FailuresLeaveNoPicture)
{
    CGifImage image;
    ASSERT_EQ(1, image.LoadFromFile(Child, FixturePath("interlaced.gif").c_str(), 0, nullptr));
    const char* bad[] = {"missing.gif", "interlaced.rgba", "make_fixtures.sh"};
    for (const char* name : bad) {
        EXPECT_EQ(0, image.LoadFromFile(Child, FixturePath(name).c_str(), 0, nullptr)) << name;
        EXPECT_EQ(0, image.GetFrameCount()) << name;
        EXPECT_EQ(nullptr, image.GetStripBitmap(0)) << name;
    }
    EXPECT_EQ(nullptr, Gif_CreateFromFile(Child, FixturePath("interlaced.rgba").c_str(), 0, nullptr));
    EXPECT_EQ(nullptr, Gif_CreateFromFile(Child, "gif", 0, nullptr));
    EXPECT_EQ(nullptr, Gif_CreateFromResource(Child, GetModuleHandleA(nullptr), 1, 0, nullptr));
}

TEST_F(AniImageTest, DetachedStripBelongsToTheCaller)
{
    CAniImage* image = Gif_CreateFromFile(Child, FixturePath("local.gif").c_str(), 0, nullptr);
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(ANI_KIND_GIF, image->GetKind());
    EXPECT_EQ(30, image->GetFrameDelay(1));
    EXPECT_EQ(0, image->GetFrameDelay(3));
    HBITMAP strip = image->DetachStripBitmap(0);
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(nullptr, image->GetStripBitmap(0));
    delete image;
    BITMAP bm;
    EXPECT_NE(0, GetObject(strip, sizeof bm, &bm)) << "the strip outlived its picture";
    EXPECT_EQ(46 * 3, bm.bmHeight);
    DeleteObject(strip);
}

} // namespace

namespace {

struct CInk {
    int Left = 1 << 30, Right = -1, Top = 1 << 30, Bottom = -1;
};

// Bounds of the pixels of one frame that differ from the back colour.
CInk FindInk(const std::vector<uint32_t>& pixels, int width, int height, int frame, uint32_t backRgb)
{
    CInk ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[(static_cast<size_t>(frame) * height + y) * width + x] & 0xFFFFFF) != backRgb) {
                ink.Left = std::min(ink.Left, x);
                ink.Right = std::max(ink.Right, x);
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y);
            }
    return ink;
}

TEST(TextImage, RestingPosition)
{
    // The text area starts 4 pixels down; the window's height centres.
    const struct {
        int clientHeight, lines, top;
    } cases[] = {{60, 1, 28}, {60, 3, 9}, {60, 4, 8}, {40, 1, 18}, {19, 1, 8}, {100, 2, 38}};
    for (const auto& c : cases)
        EXPECT_EQ(c.top, Text_RestingTop(4, c.clientHeight, c.lines))
            << c.lines << " lines in a window " << c.clientHeight << " pixels high";
}

TEST_F(AniImageTest, TextRisesThroughTheWindow)
{
    const COLORREF back = RGB(255, 255, 255);
    const uint32_t backRgb = 0xFFFFFF;
    struct {
        const char* text;
        int width, height;
        bool centred;
    } cases[] = {{"Quill", 200, 40, true},
                 {"one two three four five six seven eight nine ten", 80, 60, false},
                 {"\xc4\xfb\xc1\xf6\xc4\xfb\xc1\xf6\xc4\xfb\xc1\xf6\xc4\xfb\xc1\xf6", 60, 60, false}};
    for (const auto& c : cases) {
        SetWindowPos(Child, nullptr, 0, 0, c.width, c.height, SWP_NOZORDER);
        CTextImage image;
        ASSERT_EQ(1, image.Render(Child, c.text, nullptr, RGB(0, 0, 0), back, 2500)) << c.text;
        EXPECT_EQ(ANI_KIND_TEXT, image.GetKind());
        EXPECT_EQ(c.width, image.GetWidth());
        int frames = image.GetFrameCount();
        ASSERT_GE(frames, 3) << c.text;
        int rest = -1;
        for (int i = 0; i < frames; ++i) {
            if (image.GetFrameDelay(i) == 250)
                rest = i;
            else
                EXPECT_EQ(3, image.GetFrameDelay(i)) << c.text << " frame " << i;
        }
        ASSERT_GT(rest, 0) << c.text;
        std::vector<uint32_t> pixels = StripPixels(image.GetStripBitmap(0), c.width, c.height * frames);
        CInk first = FindInk(pixels, c.width, c.height, 0, backRgb);
        CInk atRest = FindInk(pixels, c.width, c.height, rest, backRgb);
        CInk last = FindInk(pixels, c.width, c.height, frames - 1, backRgb);
        EXPECT_EQ(-1, first.Right) << c.text << ": the first frame starts below the window";
        ASSERT_GE(atRest.Right, 0) << c.text << ": nothing drawn at rest";
        EXPECT_GE(atRest.Top, TEXT_MARGIN_Y * 2) << c.text;
        EXPECT_LE(atRest.Right, c.width - 1) << c.text;
        if (c.centred) {
            EXPECT_NEAR(c.width, atRest.Left + atRest.Right, 3) << c.text;
            // One line rests where the window's height puts it.
            const int restTop = Text_RestingTop(TEXT_MARGIN_Y, c.height, 1);
            EXPECT_GE(atRest.Top, restTop) << c.text;
            EXPECT_LT(atRest.Bottom, restTop + TEXT_LINE_HEIGHT) << c.text;
        }
        else
            EXPECT_NEAR(TEXT_MARGIN_X, atRest.Left, 1) << c.text;
        EXPECT_TRUE(last.Right < 0 || last.Bottom < TEXT_MARGIN_Y) << c.text << ": the text left at the top";
    }
    CTextImage image;
    EXPECT_EQ(0, image.Render(nullptr, "x", nullptr, 0, 0, 1000));
    EXPECT_EQ(nullptr, Text_CreateImage(Child, "", nullptr, 0, 0, 1000));
}

} // namespace
