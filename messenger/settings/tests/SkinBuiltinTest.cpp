#include "SkinBuiltin.h"
#include "SkinText.h"
#include "SkinnedFrame.h"

#include "DrawingBitmap.h"

#include "ResString.h"
#include "ServiceLink.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

void UseEdition(bool own)
{
    SERVICELINK link = {};
    if (!own)
        link.IsOwnEdition = []() { return 0; };
    ServiceLink_Install(&link);
}

std::string RowText(const SkinItem& row)
{
    char text[160];
    snprintf(text, sizeof(text), "cmd %d style %#x rsc %#x %s (%d,%d,%d,%d) view %d", row.CmdID, row.Style, row.RscID,
             row.PosType, row.Pos[0], row.Pos[1], row.Pos[2], row.Pos[3], row.ViewMode);
    return text;
}

class SkinBuiltin : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = new CTempProgramFolder("[Default]\r\nTitle=TestQuill\r\n");
        Test_WriteFile(m_Folder->File("config.ini"), "[String]\r\nSearchTitle=Find it\r\n");
    }

    void TearDown() override
    {
        ServiceLink_Install(nullptr);
        delete m_Folder;
    }

    static std::vector<SkinItem> Load(int kind, bool own)
    {
        UseEdition(own);
        SkinItem* items = nullptr;
        const int count = Skin_LoadBuiltinLayout(kind, &items);
        return std::vector<SkinItem>(items, items + count);
    }

    CTempProgramFolder* m_Folder = nullptr;
};

TEST_F(SkinBuiltin, RowCountsByKindAndEdition)
{
    struct Case {
        int Kind;
        const char* Name;
        size_t Own;
        size_t Other;
    };
    const Case cases[] = {
        {SKIN_INDEX_MAIN, "main", 42, 30},       {SKIN_INDEX_LOGIN, "login", 44, 10},
        {SKIN_INDEX_AUTHCHECK, "auth", 30, 30}, {SKIN_INDEX_TICKER, "ticker", 7, 6},
        {SKIN_INDEX_DIALOG1, "dialog", 6, 3},    {SKIN_INDEX_DIALOG2, "frame", 6, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Own, Load(c.Kind, true).size()) << c.Name << ", own edition";
        EXPECT_EQ(c.Other, Load(c.Kind, false).size()) << c.Name << ", other editions";
    }
}

TEST_F(SkinBuiltin, BitmapRowsOfOtherEditionsAreMarked)
{
    struct Case {
        int Kind;
        bool Own;
        int HighWord;
    };
    const Case cases[] = {
        {SKIN_INDEX_MAIN, true, 0},    {SKIN_INDEX_MAIN, false, 1},    {SKIN_INDEX_LOGIN, true, 0},
        {SKIN_INDEX_LOGIN, false, 1},  {SKIN_INDEX_DIALOG1, true, 1},  {SKIN_INDEX_DIALOG1, false, 1},
        {SKIN_INDEX_DIALOG2, false, 1},
    };
    for (const Case& c : cases) {
        for (const SkinItem& row : Load(c.Kind, c.Own)) {
            const int kind = Skin_ItemKind(&row);
            if (kind == SKIN_KIND_BITMAP || kind == SKIN_KIND_TILE) {
                EXPECT_EQ(c.HighWord, row.Style >> 16) << "kind index " << c.Kind << " own " << c.Own << ": "
                                                       << RowText(row);
            }
        }
    }
}

TEST_F(SkinBuiltin, TextsAreWrittenInWhenHandedOut)
{
    const std::string loginTitle = std::string("TestQuill - ") + Util_GetResString(376, 1);
    struct Case {
        int Kind;
        bool Own;
        size_t Row;
        std::string Text;
    };
    const Case cases[] = {
        {SKIN_INDEX_MAIN, true, 11, "TestQuill"},
        {SKIN_INDEX_MAIN, true, 41, "TestQuill"},
        {SKIN_INDEX_MAIN, true, 29, "Find it"},
        {SKIN_INDEX_MAIN, true, 30, "Find it"},
        {SKIN_INDEX_MAIN, false, 3, "TestQuill"},
        {SKIN_INDEX_MAIN, false, 18, "Channel"},
        {SKIN_INDEX_MAIN, false, 20, "Find it"},
        {SKIN_INDEX_MAIN, false, 21, "Banner"},
        {SKIN_INDEX_LOGIN, true, 20, loginTitle},
        {SKIN_INDEX_LOGIN, false, 3, loginTitle},
        {SKIN_INDEX_AUTHCHECK, true, 11, "TestQuill"},
        {SKIN_INDEX_TICKER, true, 3, "RereriDirodi"},
        {SKIN_INDEX_TICKER, false, 2, Util_GetResString(6190, 1)},
    };
    for (const Case& c : cases) {
        const std::vector<SkinItem> rows = Load(c.Kind, c.Own);
        ASSERT_LT(c.Row, rows.size());
        EXPECT_EQ(c.Text, rows[c.Row].Str) << "kind index " << c.Kind << " own " << c.Own << " row " << c.Row;
    }
    // The product title follows resource.inf each time the table is handed out.
    Test_WriteFile(m_Folder->File("Resource.inf"), "[Default]\r\nTitle=Renamed\r\n");
    EXPECT_STREQ("Renamed", Load(SKIN_INDEX_MAIN, true)[11].Str);
}

TEST_F(SkinBuiltin, AuthCheckIsTheLoginLayoutLessItsLoginRows)
{
    const std::vector<SkinItem> login = Load(SKIN_INDEX_LOGIN, true);
    std::vector<SkinItem> expected;
    for (const SkinItem& row : login) {
        const int cmd = row.CmdID;
        const bool loginControl = cmd == 1007 || cmd == 1314 || cmd == 1315 || cmd == 1008 || cmd == 1006
            || cmd == 1003 || cmd == 1004;
        const bool hiddenButton = Skin_ItemKind(&row) == SKIN_KIND_CONTROL && (cmd == 1 || cmd == 2);
        if (!loginControl && !hiddenButton && row.RscID != 3415)
            expected.push_back(row);
    }
    const std::vector<SkinItem> auth = Load(SKIN_INDEX_AUTHCHECK, true);
    ASSERT_EQ(expected.size(), auth.size());
    for (size_t i = 0; i < auth.size(); ++i)
        EXPECT_EQ(RowText(expected[i]), RowText(auth[i])) << "row " << i;
}

TEST_F(SkinBuiltin, RowsPlaceAsTheAnchorsSay)
{
    const std::vector<SkinItem> main = Load(SKIN_INDEX_MAIN, true);
    RECT r;
    // The left border runs to one pixel above the bottom edge.
    Look_ResolveAnchors(&main[12], 233, 200, &r);
    EXPECT_EQ(198, r.bottom);
    // The minimise button sits 48 pixels left of the right edge.
    Look_GetSkinItemRect(&main[9], 5, 5, 233, 339, &r);
    EXPECT_EQ(233 - 48, r.left);
    EXPECT_EQ(16, r.right - r.left);
    EXPECT_EQ(8, r.top) << "the area's origin is not added";

    const std::vector<SkinItem> ticker = Load(SKIN_INDEX_TICKER, true);
    EXPECT_EQ(40476, ticker[6].CmdID) << "only the own edition's ticker has the extra button";
}

TEST_F(SkinBuiltin, FreeingABuiltInTableKeepsIt)
{
    UseEdition(true);
    SkinItem* items = nullptr;
    const int count = Skin_LoadBuiltinLayout(SKIN_INDEX_DIALOG1, &items);
    ASSERT_TRUE(Skin_IsBuiltinLayout(items));
    Skin_FreeLayout(items, count);
    EXPECT_EQ(3437, items[0].RscID);
}

TEST(SkinText, CopiesAreBoundedWithoutSplittingCharacters)
{
    struct Case {
        const char* Text;
        size_t Size;
        const char* Expected;
    };
    const Case cases[] = {
        {"abc", 4, "abc"},
        {"abcdef", 4, "abc"},
        {"ab\xB1\xE8", 4, "ab"},
        {"a\xB1\xE8", 4, "a\xB1\xE8"},
        {"\xB1\xE8\xC3\xB6", 4, "\xB1\xE8"},
        {"", 4, ""},
        {nullptr, 4, ""},
        {"abc", 1, ""},
    };
    for (const Case& c : cases) {
        char out[8];
        memset(out, 'x', sizeof(out));
        Skin_CopyText(out, c.Size, c.Text);
        EXPECT_STREQ(c.Expected, out) << "text " << (c.Text ? c.Text : "(null)") << " into " << c.Size;
    }
}

} // namespace

namespace {

bool IsBitmapRow(const SkinItem& row)
{
    const int kind = Skin_ItemKind(&row);
    return row.RscID != 0 && (kind == 1 || kind == 2 || kind == 256 || kind == 1024);
}

TEST(SkinDefaultResources, EveryPictureAndTextOfTheDefaultSkinIsInTheLanguageModule)
{
    const char* const kinds[] = {"main", "login", "auth", "ticker", "dialog", "frame"};
    std::vector<std::pair<std::string, UINT>> bitmaps;
    std::vector<std::pair<std::string, UINT>> texts;
    for (int kind = 0; kind < SKIN_INDEX_COUNT; ++kind) {
        for (int own = 0; own <= 1; ++own) {
            const SkinBuiltinTable* table = Skin_GetBuiltinTable(kind, own);
            ASSERT_NE(nullptr, table) << kinds[kind];
            const std::string where = std::string(kinds[kind]) + (own ? ", own edition" : ", other editions");
            for (int i = 0; i < table->Count; ++i) {
                if (IsBitmapRow(table->Rows[i]))
                    bitmaps.push_back({where + " row " + std::to_string(i), static_cast<UINT>(table->Rows[i].RscID)});
            }
            for (int i = 0; i < table->TextCount; ++i) {
                if (table->Texts[i].Source == SKIN_TEXT_RESOURCE)
                    texts.push_back({where + " row " + std::to_string(table->Texts[i].Row), table->Texts[i].Id});
            }
        }
    }
    // The caption buttons and the size grip of skinned dialogs and frames,
    // with the own edition's replacements of 3143 and 3147.
    const UINT frameBitmaps[] = {LOOK_BITMAP_GRIP, LOOK_BITMAP_MINIMISE, LOOK_BITMAP_CLOSE, 3423, 3424};
    for (UINT id : frameBitmaps)
        bitmaps.push_back({"skinned frames", id});
    const UINT frameTexts[] = {LOOK_TEXT_CLOSE, LOOK_TEXT_MINIMISE, 375, 376, 6190};
    for (UINT id : frameTexts)
        texts.push_back({"skinned frames and titles", id});

    for (const auto& bitmap : bitmaps) {
        HBITMAP loaded = Util_LoadBitmap(bitmap.second);
        EXPECT_NE(nullptr, loaded) << "bitmap " << bitmap.second << " of " << bitmap.first;
        if (loaded)
            DeleteObject(loaded);
    }
    for (const auto& text : texts)
        EXPECT_STRNE("", Util_GetResString(text.second, 0)) << "text " << text.second << " of " << text.first;
}

// The caption strip of the layouts that paint a whole window, chunks and
// pictures together, covers the whole width with no column left unpainted,
// while active and while inactive. (Dialog and frame strips lie over the
// frame that the non-client painter draws first.)
TEST(SkinDefaultResources, CaptionStripsLeaveNoGap)
{
    struct Kind {
        int Index;
        const char* Name;
        std::vector<int> Widths;
    };
    // The login layouts are made for their fixed window size.
    const Kind kinds[] = {{SKIN_INDEX_MAIN, "main", {181, 233, 401}},
                          {SKIN_INDEX_LOGIN, "login", {206}},
                          {SKIN_INDEX_AUTHCHECK, "auth", {206}}};
    for (const Kind& kind : kinds) {
        for (int own = 0; own <= 1; ++own) {
            const SkinBuiltinTable* table = Skin_GetBuiltinTable(kind.Index, own);
            for (int active = 0; active <= 1; ++active) {
                for (int width : kind.Widths) {
                    std::vector<bool> covered(static_cast<size_t>(width), false);
                    bool hasStrip = false;
                    for (int i = 0; i < table->Count; ++i) {
                        const SkinItem& row = table->Rows[i];
                        const int rowKind = Skin_ItemKind(&row);
                        if (!IsBitmapRow(row) || rowKind > 2 || row.ViewMode == (active ? 2 : 1))
                            continue;
                        RECT rect;
                        Look_ResolveAnchors(&row, width, 300, &rect);
                        if (rect.top != 0)
                            continue;
                        hasStrip = true;
                        HBITMAP picture = Util_LoadBitmap(static_cast<UINT>(row.RscID));
                        const LONG pictureWidth = Util_GetBitmapSize(picture).cx;
                        if (picture)
                            DeleteObject(picture);
                        const LONG right = rowKind == 1 ? std::min(rect.right, rect.left + pictureWidth) : rect.right;
                        for (LONG x = std::max(0L, rect.left); x < std::min(right, static_cast<LONG>(width)); ++x)
                            covered[static_cast<size_t>(x)] = true;
                    }
                    if (!hasStrip)
                        continue;
                    for (int x = 0; x < width; ++x) {
                        if (!covered[static_cast<size_t>(x)]) {
                            ADD_FAILURE() << kind.Name << (own ? ", own edition" : ", other editions")
                                          << (active ? ", active" : ", inactive") << ", width " << width
                                          << ": column " << x << " of the caption is not painted";
                            break;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
