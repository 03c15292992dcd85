// LangRes.dll texts as the program reads them (ANSI, code page 949), and
// the application icons that SkinRes takes from it or from a skin.
#include "SkinResCopy.h"

#include <gtest/gtest.h>

#include <string.h>

namespace {

typedef HMODULE (*GetResourceHandleFn)(void);
typedef HICON (*GetIconFn)(void);
typedef int (*DrawTitleBarIconFn)(HDC);

std::string Hex(const std::string& bytes)
{
    std::string out;
    char digits[4];
    for (unsigned char b : bytes) {
        snprintf(digits, sizeof digits, "%02X ", b);
        out += digits;
    }
    return out;
}

class LangResTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_copy.Load());
        m_module = m_copy.Export<GetResourceHandleFn>(2)();
        ASSERT_NE(nullptr, m_module) << "LangRes.dll did not load";
    }

    std::string Text(UINT id) const
    {
        char buffer[256];
        int length = LoadStringA(m_module, id, buffer, sizeof buffer);
        return std::string(buffer, length > 0 ? length : 0);
    }

    CSkinResCopy m_copy;
    HMODULE m_module = nullptr;
};

TEST_F(LangResTest, KoreanTextsComeOutInCodePage949)
{
    ASSERT_EQ(949u, GetACP()) << "the tests run with the Korean ANSI code page";
    static const struct {
        UINT Id;
        const char* Bytes; // CP949
    } kTexts[] = {
        {378, "\xBF\xC0\xC7\xC1\xB6\xF3\xC0\xCE"}, // 오프라인
        {379, "\xBF\xC2\xB6\xF3\xC0\xCE"},         // 온라인
        {382, "\xC0\xDA\xB8\xAE \xBA\xF1\xBF\xF2"}, // 자리 비움
    };
    for (const auto& t : kTexts)
        EXPECT_EQ(Hex(t.Bytes), Hex(Text(t.Id))) << "text " << t.Id;
}

// Peers and stored files compare these; a change breaks them.
TEST_F(LangResTest, FixedResourceIds)
{
    EXPECT_EQ("ResultList", Text(31));
    static const UINT kIds[] = {20, 44, 45, 172, 2294, 2295};
    std::vector<std::string> seen;
    for (UINT id : kIds) {
        std::string text = Text(id);
        EXPECT_NE(std::string::npos, text.find(':')) << "text " << id << " = \"" << text << "\"";
        for (const std::string& other : seen)
            EXPECT_NE(other, text) << "text " << id << " repeats another id";
        seen.push_back(text);
    }
    EXPECT_EQ("QP:PBuddyList", Text(20)) << "the buddy-list root of saved lists";
}

TEST_F(LangResTest, IconsLoadedByNumberExistInBothSizes)
{
    static const UINT kIds[] = {3635, 3636, 3637};
    for (UINT id : kIds) {
        for (int size : {16, 32}) {
            HICON icon = static_cast<HICON>(LoadImageA(m_module, MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, 0));
            EXPECT_NE(nullptr, icon) << "icon " << id << " at " << size;
            if (icon)
                DestroyIcon(icon);
        }
    }
}

// Colour at the middle of an icon drawn on white.
COLORREF IconColour(HICON icon, int size)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, size, size};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    COLORREF colour = GetPixel(dc, size / 2, size / 2);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return colour;
}

int IconWidth(HICON icon)
{
    ICONINFO info;
    if (!GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap;
    GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

bool IsRed(COLORREF c)
{
    return GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60;
}

TEST(AppIcon, ComesFromLangResWithoutSkin)
{
    CSkinResCopy copy;
    ASSERT_TRUE(copy.Load());
    HICON large = copy.Export<GetIconFn>(3)();
    HICON small = copy.Export<GetIconFn>(4)();
    ASSERT_NE(nullptr, large);
    ASSERT_NE(nullptr, small);
    EXPECT_EQ(large, copy.Export<GetIconFn>(3)()) << "the icon is kept";
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), IconWidth(small));
    COLORREF colour = IconColour(large, 32);
    EXPECT_GT(GetBValue(colour), 150) << "the quill icon is blue, got " << std::hex << colour;
}

TEST(AppIcon, SkinIconWinsAndIsDrawnInTheTitleBar)
{
    CSkinResCopy copy;
    CreateDirectoryA(copy.PathOf("Default").c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(QUILL_TEST_DATA "/tests/data/skin.ico", copy.PathOf("Default\\skin.ico").c_str(), FALSE));
    copy.Write("KeloMsgr.ini", "[Default]\r\nDefSkinDir=Default\r\n");
    ASSERT_TRUE(copy.Load());
    HICON large = copy.Export<GetIconFn>(3)();
    HICON small = copy.Export<GetIconFn>(4)();
    ASSERT_NE(nullptr, large);
    ASSERT_NE(nullptr, small);
    EXPECT_TRUE(IsRed(IconColour(large, 32))) << std::hex << IconColour(large, 32);

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 24);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, 40, 24};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(1, copy.Export<DrawTitleBarIconFn>(5)(dc));
    EXPECT_TRUE(IsRed(GetPixel(dc, 15, 3))) << "top left of the icon";
    EXPECT_TRUE(IsRed(GetPixel(dc, 30, 18))) << "bottom right of the icon";
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 14, 3)) << "left of the icon";
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 31, 19)) << "beyond the icon";
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

} // namespace
