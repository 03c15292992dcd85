// The JPEG writer's colour flag: a greyscale file holds each pixel's luma.
#include "JpegCodec.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <jpeglib.h>

#include <string>
#include <vector>

namespace {

struct Block {
    unsigned char R, G, B;
    int Luma;  // 0.299 R + 0.587 G + 0.114 B, fraction cut off
};

// Flat 16-pixel blocks keep the lossy coding close to the exact values.
const Block kBlocks[] = {
    {255, 0, 0, 76}, {0, 255, 0, 149}, {0, 0, 255, 29}, {200, 150, 100, 159},
};
const int kSide = 16;
const int kWidth = kSide * 4;

std::vector<unsigned char> Stripes()
{
    std::vector<unsigned char> rgb(static_cast<size_t>(kWidth) * kSide * 3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Block& b = kBlocks[x / kSide];
            unsigned char* p = &rgb[(static_cast<size_t>(y) * kWidth + x) * 3];
            p[0] = b.R;
            p[1] = b.G;
            p[2] = b.B;
        }
    return rgb;
}

std::string TempJpeg(const char* name)
{
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    return std::string(folder) + "quill-jpeg-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

// The colour space and component count written in the file's header.
int FileComponents(const std::string& path, J_COLOR_SPACE* space)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return 0;
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    const int components = info.num_components;
    *space = info.jpeg_color_space;
    jpeg_destroy_decompress(&info);
    fclose(file);
    return components;
}

TEST(JpegCodec, GreyscaleFileHoldsTheLumaOfEachPixel)
{
    const std::vector<unsigned char> rgb = Stripes();
    const std::string grey = TempJpeg("grey.jpg");
    const std::string colour = TempJpeg("colour.jpg");
    ASSERT_EQ(1, WriteRgbToJpegFile(grey.c_str(), rgb.data(), kWidth, kSide, 0, 75));
    ASSERT_EQ(1, WriteRgbToJpegFile(colour.c_str(), rgb.data(), kWidth, kSide, 1, 75));

    J_COLOR_SPACE space = JCS_UNKNOWN;
    EXPECT_EQ(1, FileComponents(grey, &space));
    EXPECT_EQ(JCS_GRAYSCALE, space);
    EXPECT_EQ(3, FileComponents(colour, &space));

    int width = 0, height = 0;
    unsigned char* back = ReadJpegToRgb(grey.c_str(), &width, &height);
    ASSERT_NE(nullptr, back);
    ASSERT_EQ(kWidth, width);
    ASSERT_EQ(kSide, height);
    for (int i = 0; i < 4; ++i) {
        const int x = i * kSide + kSide / 2, y = kSide / 2;
        const unsigned char* p = back + (static_cast<size_t>(y) * kWidth + x) * 3;
        EXPECT_EQ(p[0], p[1]) << "block " << i;
        EXPECT_EQ(p[0], p[2]) << "block " << i;
        EXPECT_NEAR(kBlocks[i].Luma, p[0], 3) << "block " << i << " of (" << int(kBlocks[i].R) << ","
                                              << int(kBlocks[i].G) << "," << int(kBlocks[i].B) << ")";
    }
    free(back);

    // The colour file keeps red red.
    back = ReadJpegToRgb(colour.c_str(), &width, &height);
    ASSERT_NE(nullptr, back);
    const unsigned char* red = back + (static_cast<size_t>(kSide / 2) * kWidth + kSide / 2) * 3;
    EXPECT_GT(red[0], 230);
    EXPECT_LT(red[1], 30);
    free(back);
    DeleteFileA(grey.c_str());
    DeleteFileA(colour.c_str());
}

TEST(JpegCodec, WriterRefusesWhatItCannotWrite)
{
    const std::vector<unsigned char> rgb = Stripes();
    const std::string path = TempJpeg("refused.jpg");
    for (int colour : {0, 1}) {
        EXPECT_EQ(0, WriteRgbToJpegFile(path.c_str(), nullptr, kWidth, kSide, colour, 75)) << colour;
        EXPECT_EQ(0, WriteRgbToJpegFile(path.c_str(), rgb.data(), 0, kSide, colour, 75)) << colour;
        EXPECT_EQ(0, WriteRgbToJpegFile(path.c_str(), rgb.data(), kWidth, 0, colour, 75)) << colour;
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str())) << colour;
    }
}

} // namespace
