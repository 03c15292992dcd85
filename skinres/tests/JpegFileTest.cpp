// The JPEG exports against fixture files and a round trip through a bitmap.
#include "SkinResCopy.h"

#include <gtest/gtest.h>

#include <stdlib.h>

namespace {

typedef int (*DimensionsFn)(const char*, int*, int*);
typedef int (*StretchBltFn)(const char*, HDC, int, int, int, int, int, int, int, int, DWORD);
typedef int (*SaveFn)(const char*, HBITMAP);

std::string Fixture(const char* name)
{
    return std::string(QUILL_TEST_DATA "/tests/data/") + name;
}

// A top-down 32-bit surface whose pixels the test reads directly.
class CSurface {
public:
    CSurface(int width, int height, COLORREF fill)
        : m_width(width)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<DWORD*>(bits);
        m_old = SelectObject(m_dc, m_bitmap);
        for (int i = 0; i < width * height; ++i)
            m_bits[i] = (GetRValue(fill) << 16) | (GetGValue(fill) << 8) | GetBValue(fill);
    }
    ~CSurface()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC Dc() const { return m_dc; }
    COLORREF Pixel(int x, int y) const
    {
        GdiFlush();
        DWORD v = m_bits[y * m_width + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

private:
    int m_width;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
    DWORD* m_bits;
};

bool Near(COLORREF actual, COLORREF expected, int tolerance = 40)
{
    return abs(GetRValue(actual) - GetRValue(expected)) <= tolerance
        && abs(GetGValue(actual) - GetGValue(expected)) <= tolerance
        && abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

std::string Rgb(COLORREF c)
{
    char text[32];
    snprintf(text, sizeof text, "(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// Nothing else may hold the file open once a call returned.
bool FileIsClosed(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

class JpegFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_copy.Load());
        m_dimensions = m_copy.Export<DimensionsFn>(7);
        m_stretch = m_copy.Export<StretchBltFn>(8);
        m_save = m_copy.Export<SaveFn>(9);
    }

    CSkinResCopy m_copy;
    DimensionsFn m_dimensions = nullptr;
    StretchBltFn m_stretch = nullptr;
    SaveFn m_save = nullptr;
};

struct PixelCheck {
    int X, Y;
    COLORREF Colour;
};

struct FixtureCase {
    const char* File;
    int Width, Height; // 0 when the file must be refused
    PixelCheck Checks[2];
};

const FixtureCase kFixtures[] = {
    // Top red, bottom blue: orientation and channel order.
    {"redblue.jpg", 16, 16, {{8, 2, RGB(255, 0, 0)}, {8, 13, RGB(0, 0, 255)}}},
    // Grey must stay grey, not come out blue-tinted.
    {"grey.jpg", 8, 8, {{1, 1, RGB(153, 153, 153)}, {6, 6, RGB(153, 153, 153)}}},
    {"narrow.jpg", 1, 6, {{0, 0, RGB(0, 192, 0)}, {0, 5, RGB(0, 192, 0)}}},
    // Four-component Adobe CMYK, pure red.
    {"cmyk.jpg", 8, 8, {{1, 1, RGB(255, 0, 0)}, {6, 6, RGB(255, 0, 0)}}},
    {"notjpeg.jpg", 0, 0, {}},
    // The header claims 65,000 x 65,000 pixels.
    {"huge.jpg", 0, 0, {}},
    {"missing.jpg", 0, 0, {}},
};

TEST_F(JpegFileTest, FixturesReadAndDraw)
{
    const COLORREF background = RGB(10, 20, 30);
    for (const FixtureCase& c : kFixtures) {
        std::string path = Fixture(c.File);
        bool readable = c.Width != 0;
        int width = -7;
        int height = -7;
        EXPECT_EQ(readable ? 1 : 0, m_dimensions(path.c_str(), &width, &height)) << c.File;
        EXPECT_EQ(readable ? c.Width : -7, width) << c.File;
        EXPECT_EQ(readable ? c.Height : -7, height) << c.File;

        CSurface surface(20, 20, background);
        int lines = m_stretch(path.c_str(), surface.Dc(), 0, 0, c.Width, c.Height, 0, 0, c.Width,
                              c.Height, SRCCOPY);
        EXPECT_EQ(readable ? c.Height : 0, lines) << c.File;
        if (readable) {
            for (const PixelCheck& check : c.Checks) {
                COLORREF got = surface.Pixel(check.X, check.Y);
                EXPECT_TRUE(Near(got, check.Colour)) << c.File << " at " << check.X << "," << check.Y
                    << ": expected " << Rgb(check.Colour) << " got " << Rgb(got);
            }
        } else {
            EXPECT_EQ(background, surface.Pixel(0, 0)) << c.File << " drew something";
        }
        if (c.File != std::string("missing.jpg")) {
            EXPECT_TRUE(FileIsClosed(path)) << c.File << " left open";
        }
    }
}

// A 24-bit bitmap of odd width (padded rows): rows red, green, blue, white
// from the top.
HBITMAP MakeStripes(int width)
{
    static const COLORREF kRows[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = 4 * 4;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int band = 0; band < 4; ++band) {
        RECT rect = {0, band * 4, width, band * 4 + 4};
        HBRUSH brush = CreateSolidBrush(kRows[band]);
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;
}

TEST_F(JpegFileTest, BitmapWrittenThenReadKeepsOrientationAndColours)
{
    static const COLORREF kRows[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    for (int width : {1, 5, 16}) {
        HBITMAP bitmap = MakeStripes(width);
        ASSERT_NE(nullptr, bitmap);
        std::string path = m_copy.PathOf("saved.jpg");
        EXPECT_EQ(1, m_save(path.c_str(), bitmap)) << "width " << width;
        DeleteObject(bitmap);

        int w = 0;
        int h = 0;
        ASSERT_EQ(1, m_dimensions(path.c_str(), &w, &h)) << "width " << width;
        EXPECT_EQ(width, w);
        EXPECT_EQ(16, h);
        CSurface surface(16, 16, RGB(0, 0, 0));
        EXPECT_EQ(16, m_stretch(path.c_str(), surface.Dc(), 0, 0, w, h, 0, 0, w, h, SRCCOPY));
        for (int band = 0; band < 4; ++band) {
            COLORREF got = surface.Pixel(w / 2, band * 4 + 2);
            EXPECT_TRUE(Near(got, kRows[band], 60)) << "width " << width << " band " << band
                << ": expected " << Rgb(kRows[band]) << " got " << Rgb(got);
        }
        EXPECT_TRUE(FileIsClosed(path));
        DeleteFileA(path.c_str());
    }
}

TEST_F(JpegFileTest, SaveRefusesWhatItCannotWrite)
{
    HBITMAP bitmap = MakeStripes(4);
    std::string nowhere = m_copy.PathOf("no such folder\\x.jpg");
    EXPECT_EQ(0, m_save(nullptr, bitmap));
    EXPECT_EQ(0, m_save("", bitmap));
    EXPECT_EQ(0, m_save(m_copy.PathOf("null.jpg").c_str(), nullptr));
    EXPECT_EQ(0, m_save(nowhere.c_str(), bitmap));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_copy.PathOf("null.jpg").c_str()));
    DeleteObject(bitmap);
}

} // namespace
