#include "SkinImages.h"
#include "SkinTestFiles.h"

#include "DrawingCanvas.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <stdint.h>

#include <string>

namespace {

// The picture of tests/data/bmp (make-bmp.py writes it in every depth), as
// 0xRRGGBB, rows from the top.
const uint32_t K = 0x000000, W = 0xFFFFFF, R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, Y = 0xFFFF00;
const int kFixtureWidth = 5;
const int kFixtureHeight = 3;
const uint32_t kColour[kFixtureHeight][kFixtureWidth] = {{K, W, R, G, B}, {Y, B, G, R, W}, {K, R, Y, K, W}};
const uint32_t kMono[kFixtureHeight][kFixtureWidth] = {{K, W, K, W, W}, {W, K, K, W, K}, {K, K, W, W, W}};

// The bitmap copied onto a canvas of its size.
void CopyToCanvas(HBITMAP bitmap, const CDrawingCanvas& canvas)
{
    HDC source = CreateCompatibleDC(canvas.Dc());
    HGDIOBJ old = SelectObject(source, bitmap);
    BitBlt(canvas.Dc(), 0, 0, canvas.Width(), canvas.Height(), source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (difference > tolerance || difference < -tolerance)
            return false;
    }
    return true;
}

TEST(SkinImages, BmpFilesAreReadWholeOrNotAtAll)
{
    CTempProgramFolder folder;
    const std::string good = folder.File("good.bmp");
    Test_WriteBmp(good, 3, 2, [](int x, int) { return x == 0 ? 0x0000FFu : 0xFF0000u; });
    const std::string bytes = Test_ReadFile(good);
    ASSERT_FALSE(bytes.empty());

    std::string huge = bytes;
    // biHeight of the information header, after the 14-byte file header.
    huge[14 + 8] = '\x00';
    huge[14 + 9] = '\x00';
    huge[14 + 10] = '\x00';
    huge[14 + 11] = '\x40';
    std::string wrongMagic = bytes;
    wrongMagic[0] = 'X';
    std::string noWidth = bytes;
    noWidth.replace(14 + 4, 4, std::string(4, '\0'));
    std::string oddDepth = bytes;
    oddDepth[14 + 14] = 7;
    // Bit fields whose three masks would lie past the end of the file.
    std::string cutMasks = bytes.substr(0, 14 + 40 + 8);
    cutMasks[14 + 14] = 16;
    cutMasks[14 + 16] = 3;
    struct Case {
        const char* Name;
        std::string Content;
        bool Loads;
    };
    const Case cases[] = {
        {"whole.bmp", bytes, true},
        {"cut.bmp", bytes.substr(0, bytes.size() - 5), false},
        {"header-only.bmp", bytes.substr(0, 20), false},
        {"magic.bmp", wrongMagic, false},
        {"huge.bmp", huge, false},
        {"no-width.bmp", noWidth, false},
        {"odd-depth.bmp", oddDepth, false},
        {"cut-masks.bmp", cutMasks, false},
        {"empty.bmp", "", false},
    };
    for (const Case& c : cases) {
        const std::string path = folder.File(c.Name);
        Test_WriteFile(path, c.Content);
        HBITMAP bitmap = Skin_LoadBmpFile(path.c_str());
        EXPECT_EQ(c.Loads, bitmap != nullptr) << c.Name;
        if (bitmap) {
            BITMAP info;
            ASSERT_NE(0, GetObjectA(bitmap, sizeof(info), &info));
            EXPECT_EQ(3, info.bmWidth) << c.Name;
            EXPECT_EQ(2, info.bmHeight) << c.Name;
            DeleteObject(bitmap);
        }
    }
    EXPECT_EQ(nullptr, Skin_LoadBmpFile(folder.File("missing.bmp").c_str()));
    EXPECT_EQ(nullptr, Skin_LoadBmpFile(nullptr));
}

TEST(SkinImages, BmpFilesOfEveryDepthDecodeToTheirPixels)
{
    struct Case {
        const char* Name;
        const uint32_t (*Pixels)[kFixtureWidth];
        // Five or six bits a channel come back within this of the original.
        int Tolerance;
    };
    const Case cases[] = {
        {"mono-1.bmp", kMono, 0},
        {"colour-4.bmp", kColour, 0},
        {"colour-8-top-down.bmp", kColour, 0},
        {"colour-16-555.bmp", kColour, 7},
        {"colour-16-565-top-down.bmp", kColour, 7},
        {"colour-24.bmp", kColour, 0},
        {"colour-24-top-down.bmp", kColour, 0},
        {"colour-32.bmp", kColour, 0},
    };
    for (const Case& c : cases) {
        const std::string path = std::string(QUILL_TEST_DATA "/tests/data/bmp/") + c.Name;
        HBITMAP bitmap = Skin_LoadBmpFile(path.c_str());
        ASSERT_NE(nullptr, bitmap) << c.Name;
        BITMAP info;
        ASSERT_NE(0, GetObjectA(bitmap, sizeof(info), &info)) << c.Name;
        EXPECT_EQ(kFixtureWidth, info.bmWidth) << c.Name;
        EXPECT_EQ(kFixtureHeight, info.bmHeight) << c.Name;
        const CDrawingCanvas canvas(kFixtureWidth, kFixtureHeight, RGB(128, 128, 128));
        CopyToCanvas(bitmap, canvas);
        DeleteObject(bitmap);
        for (int y = 0; y < kFixtureHeight; ++y) {
            for (int x = 0; x < kFixtureWidth; ++x) {
                const COLORREF pixel = canvas.Pixel(x, y);
                const uint32_t got = (GetRValue(pixel) << 16) | (GetGValue(pixel) << 8) | GetBValue(pixel);
                EXPECT_TRUE(Near(c.Pixels[y][x], got, c.Tolerance))
                    << c.Name << " pixel (" << x << "," << y << "): expected " << std::hex << c.Pixels[y][x]
                    << ", got " << got;
            }
        }
    }
}

TEST(SkinImages, NoSkinFolderReadsNoFiles)
{
    CTempProgramFolder folder;
    Test_WriteBmp(folder.File("face.bmp"), 2, 2, [](int, int) { return 0u; });
    EXPECT_STREQ("", Skin_GetSkinDir());
    EXPECT_EQ(nullptr, Skin_LoadBitmapFile("face.bmp"));
    EXPECT_EQ(nullptr, Skin_LoadBitmapFile(folder.File("face.bmp").c_str()))
        << "without a skin no skin file is read, absolute or not";
}

TEST(SkinImages, SkinFolderMovesOutOfResourceInf)
{
    CTempProgramFolder folder("[Default]\r\nSkinDir=skins\\blue\r\nDefSkinDir=C:\\Brand\r\n");
    const std::string expected = folder.File("skins\\blue");
    EXPECT_EQ(expected, Skin_GetSkinDir());
    EXPECT_STREQ("C:\\Brand", Skin_GetBrandDir()) << "a value holding ':' is absolute";
    char value[64] = "";
    GetPrivateProfileStringA("Default", "SkinDir", "", value, sizeof(value), folder.File("Resource.inf").c_str());
    EXPECT_STREQ("", value) << "resource.inf is emptied";
    GetPrivateProfileStringA("Default", "SkinDir", "", value, sizeof(value), folder.File("KeloMsgr.ini").c_str());
    EXPECT_STREQ("skins\\blue", value) << "the program ini holds the setting now";
}

} // namespace
