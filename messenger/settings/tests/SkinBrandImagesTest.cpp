// Branding images of the default-skin folder, the login logo, and the
// skin's icons and bitmaps by resource id.
#include "SkinBrandImages.h"
#include "SkinImages.h"

#include "DrawingBitmap.h"
#include "DrawingCanvas.h"
#include "DrawingLink.h"
#include "LangResIds.h"
#include "ProgramIni.h"
#include "ServiceLink.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Fixture(const char* name)
{
    return Test_ReadFile(std::string(QUILL_TEST_DATA "/tests/data/") + name);
}

// The bitmap's size and its pixel at (x, y), read through a canvas.
struct Picture {
    int Width = 0;
    int Height = 0;
    COLORREF Pixel = CLR_INVALID;
};

Picture Look(HBITMAP bitmap, int x, int y)
{
    Picture p;
    const SIZE size = Util_GetBitmapSize(bitmap);
    p.Width = size.cx;
    p.Height = size.cy;
    if (!bitmap)
        return p;
    CDrawingCanvas canvas(size.cx, size.cy, 0);
    HDC dc = CreateCompatibleDC(canvas.Dc());
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(canvas.Dc(), 0, 0, size.cx, size.cy, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    p.Pixel = canvas.Pixel(x, y);
    DeleteObject(bitmap);
    return p;
}

COLORREF IconPixel(HICON icon)
{
    CDrawingCanvas canvas(16, 16, RGB(9, 9, 9));
    DrawIconEx(canvas.Dc(), 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL);
    DestroyIcon(icon);
    return canvas.Pixel(8, 8);
}

void InstallEdition(bool own)
{
    SERVICELINK link = {};
    link.IsOwnEdition = own ? [] { return 1; } : [] { return 0; };
    ServiceLink_Install(&link);
}

class SkinBrandImages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RDFLib_Initialize(); }
    static void TearDownTestSuite() { RDFLib_Shutdown(); }
    void TearDown() override
    {
        Skin_SetImageDecoder(nullptr);
        DrawingLink_Install(nullptr);
        ServiceLink_Install(nullptr);
    }
};

TEST_F(SkinBrandImages, BannerAndTickerLogoFromTheBrandingFolder)
{
    CTempProgramFolder folder;
    Util_WriteDefaultString("DefSkinDir", "brand");
    const std::string brand = folder.File("brand");
    CreateDirectoryA(brand.c_str(), nullptr);
    Test_WriteFile(brand + "\\DefBanner.gif", Fixture("brand-two-frames.gif"));
    Test_WriteFile(brand + "\\TickerLogo.gif", Fixture("brand-one-frame.gif"));
    Test_WriteFile(brand + "\\LoginLogo.gif", Fixture("brand-one-frame.gif"));

    const Picture banner = Look(Skin_LoadBrandImage(kBrandBannerBitmapId), 5, 3);
    EXPECT_EQ(6, banner.Width);
    EXPECT_EQ(4, banner.Height) << "one frame of the animation, not the strip of all";
    EXPECT_EQ(Test_ColorText(RGB(255, 0, 0)), Test_ColorText(banner.Pixel)) << "the first frame";
    const Picture logo = Look(Skin_LoadBrandImage(kBrandTickerLogoBitmapId), 0, 0);
    EXPECT_EQ(5, logo.Width);
    EXPECT_EQ(Test_ColorText(RGB(0, 0, 0xC0)), Test_ColorText(logo.Pixel));
    EXPECT_EQ(nullptr, Skin_LoadBrandImage(424)) << "only the banner and the ticker logo";

    // The language module's loader asks the branding folder first, and so
    // does the skin's loader when the skin names no file of its own.
    Skin_InstallDrawingLink();
    EXPECT_EQ(6, Look(Util_LoadBitmap(kBrandBannerBitmapId), 0, 0).Width);
    EXPECT_EQ(5, Look(Skin_LoadBitmap(kBrandTickerLogoBitmapId), 0, 0).Width) << "the skin's bitmap 3052";

    Test_WriteFile(brand + "\\TickerLogo.gif", "GIF89a broken");
    EXPECT_EQ(nullptr, Skin_LoadBrandImage(kBrandTickerLogoBitmapId)) << "a file that does not decode";
    EXPECT_EQ(nullptr, Skin_LoadImageFile(folder.File("brand\\DefBanner.bmp").c_str())) << "not a GIF name";
}

TEST_F(SkinBrandImages, NoBrandingFolderNoBrandImages)
{
    CTempProgramFolder folder;
    Test_WriteFile(folder.File("DefBanner.gif"), Fixture("brand-two-frames.gif"));
    EXPECT_EQ(nullptr, Skin_LoadBrandImage(kBrandBannerBitmapId));
    char path[MAX_PATH] = "x";
    EXPECT_EQ(0, Skin_GetLoginLogoPath(path, sizeof(path)));
    EXPECT_STREQ("", path);
}

TEST_F(SkinBrandImages, LoginLogoOnlyWhenItHasContent)
{
    struct Case {
        const char* Name;
        const char* Content;  // null: no file
        size_t Room;
        int Expected;
    };
    const Case cases[] = {
        {"a logo", "GIF89a", MAX_PATH, 1},
        {"an empty file", "", MAX_PATH, 0},
        {"no file", nullptr, MAX_PATH, 0},
        {"a path that does not fit", "GIF89a", 8, 0},
    };
    for (const Case& c : cases) {
        CTempProgramFolder folder;
        Util_WriteDefaultString("DefSkinDir", "brand");
        const std::string brand = folder.File("brand");
        CreateDirectoryA(brand.c_str(), nullptr);
        if (c.Content)
            Test_WriteFile(brand + "\\LoginLogo.gif", c.Content);
        std::string path(c.Room, 'x');
        EXPECT_EQ(c.Expected, Skin_GetLoginLogoPath(&path[0], c.Room)) << c.Name;
        EXPECT_EQ(c.Expected ? brand + "\\LoginLogo.gif" : "", path.c_str()) << c.Name;
    }
}

TEST_F(SkinBrandImages, SkinIconsByIdAndByFile)
{
    CTempProgramFolder folder;
    Util_WriteDefaultString("SkinDir", "skin");
    const std::string skin = folder.File("skin");
    CreateDirectoryA(skin.c_str(), nullptr);
    Test_WriteFile(skin + "\\skin-icon.ico", Fixture("skin-icon.ico"));
    RDF_DB db = RDFLib_GetDB();
    RDF_SetProperty(RDF_GetResource(db, "ICON:7001", 1), "RscStr", "skin-icon.ico");
    RDF_SetProperty(RDF_GetResource(db, "ICON:7002", 1), "RscStr", "SKIN:ICONFILE");
    RDF_SetProperty(RDF_GetResource(db, "SKIN:ICONFILE", 1), "RscStr", "skin-icon.ico");
    RDF_SetProperty(RDF_GetResource(db, "ICON:7003", 1), "RscStr", "missing.ico");

    const COLORREF green = RGB(0, 128, 0);
    EXPECT_EQ(Test_ColorText(green), Test_ColorText(IconPixel(Skin_LoadIconFile("skin-icon.ico"))));
    EXPECT_EQ(Test_ColorText(green), Test_ColorText(IconPixel(Skin_LoadIcon(7001)))) << "named by the entry";
    EXPECT_EQ(Test_ColorText(green), Test_ColorText(IconPixel(Skin_LoadIcon(7002)))) << "through another entry";
    EXPECT_EQ(nullptr, Skin_LoadIcon(7003)) << "a missing file and no such icon in the language module";
    EXPECT_EQ(nullptr, Skin_LoadIconFile("")) << "an empty name";
    EXPECT_EQ(nullptr, Skin_LoadIconFile("missing.ico"));
}

TEST_F(SkinBrandImages, SkinGifPicturesLoadOnceTheLookIsInstalled)
{
    CTempProgramFolder folder;
    Util_WriteDefaultString("SkinDir", "skin");
    CreateDirectoryA(folder.File("skin").c_str(), nullptr);
    Test_WriteFile(folder.File("skin\\logo.gif"), Fixture("brand-one-frame.gif"));
    RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "BITMAP:7100", 1), "RscStr", "logo.gif");

    Skin_SetImageDecoder(nullptr);
    EXPECT_EQ(nullptr, Skin_LoadBitmapFile("logo.gif")) << "the BMP reader alone cannot read it";
    Skin_InstallDrawingLink();
    const Picture byName = Look(Skin_LoadBitmapFile("logo.gif"), 0, 0);
    EXPECT_EQ(5, byName.Width) << "the GIF reader after the BMP reader";
    EXPECT_EQ(Test_ColorText(RGB(0, 0, 0xC0)), Test_ColorText(byName.Pixel));
    EXPECT_EQ(5, Look(Skin_LoadBitmap(7100), 0, 0).Width) << "named by a skin entry";
}

TEST_F(SkinBrandImages, SkinBitmapWithAMissingFileFallsBackByEdition)
{
    CTempProgramFolder folder;
    Util_WriteDefaultString("SkinDir", "skin");
    CreateDirectoryA(folder.File("skin").c_str(), nullptr);
    RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "BITMAP:3147", 1), "RscStr", "gone.bmp");
    struct Case {
        bool Own;
        COLORREF Face;  // the face colour drawn into the language module
    };
    const Case cases[] = {{true, RGB(0xE4, 0xEA, 0xEC)}, {false, RGB(0xC8, 0x5A, 0x4E)}};
    for (const Case& c : cases) {
        InstallEdition(c.Own);
        const Picture p = Look(Skin_LoadBitmap(IDB_LOOK_CLOSE), 2, 6);
        EXPECT_EQ(14, p.Width) << (c.Own ? "own edition" : "other edition");
        EXPECT_EQ(Test_ColorText(c.Face), Test_ColorText(p.Pixel)) << (c.Own ? "own edition" : "other edition");
    }
}

} // namespace
