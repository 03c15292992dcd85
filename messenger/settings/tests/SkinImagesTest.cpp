#include "SkinImages.h"
#include "SkinTestFiles.h"

#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
