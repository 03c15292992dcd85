// The fixture skin (data/Skin.rdf, data/Skin.ini) read at start-up the way
// the program reads it, then every window kind loaded from the store.
#include "SkinDocument.h"
#include "SkinLayout.h"
#include "SkinMainWindow.h"
#include "SkinTestFiles.h"

#include "ProgramIni.h"
#include "ServiceLink.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const uint32_t kKey = 0xFF0000;
const uint32_t kRed = 0x0000FF;

RDF_Resource Find(const char* id)
{
    return RDF_GetResource(RDFLib_GetDB(), id, 0);
}

std::string Prop(const char* id, const char* name)
{
    const char* value = RDF_GetProperty(Find(id), name);
    return value ? value : "(none)";
}

std::string Children(const char* id)
{
    std::string ids;
    RDF_Cursor c = RDF_GetChildren(Find(id));
    while (RDF_Resource child = RDF_Next(c))
        ids += std::string(ids.empty() ? "" : " ") + RDF_GetResourceId(child);
    RDF_DisposeCursor(c);
    return ids;
}

RECT ItemRect(const SkinItem& item, int width, int height)
{
    RECT r;
    Look_ResolveAnchors(&item, width, height, &r);
    return r;
}

std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
        + std::to_string(r.bottom) + ")";
}

class SkinDocument : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_Folder = new CTempProgramFolder("[Default]\r\nTitle=TestQuill\r\n");
        ServiceLink_Install(nullptr);
        Util_WriteDefaultString("SkinDir", "skin");
        const std::string skin = s_Folder->File("skin");
        CreateDirectoryA(skin.c_str(), nullptr);
        for (const char* name : {"Skin.rdf", "Skin.ini"})
            Test_WriteFile(skin + "\\" + name, Test_ReadFile(std::string(QUILL_TEST_DATA "/tests/data/") + name));
        Test_WriteBmp(skin + "\\face.bmp", 4, 4, [](int, int) { return kRed; });
        // A 6 x 4 window part at (2, 3); a near-blue pixel counts as key.
        Test_WriteBmp(skin + "\\region.bmp", 20, 10, [](int x, int y) -> uint32_t {
            if (x == 0 && y == 0)
                return 0xF00A05;
            return x >= 2 && x < 8 && y >= 3 && y < 7 ? kRed : kKey;
        });

        RDFLib_Initialize();
        // What the program's own start-up documents hold before the skin.
        RDF_Resource menu = RDF_GetResource(RDFLib_GetDB(), "MENU:MAIN", 1);
        RDF_AddChild(menu, RDF_GetResource(RDFLib_GetDB(), "MENU:OPEN", 1));
        RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "MENU:QUIT", 1), "CmdID", "40100");
        RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "MENU:NOCMD", 1), "name", "no command");
        RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "CMD:RUN", 1), "url", "http://service.test/run");
        Skin_Initialize();
    }

    static void TearDownTestSuite()
    {
        Skin_FreeWindowSkin(Skin_GetDialog1Skin());
        Skin_FreeWindowSkin(Skin_GetDialog2Skin());
        RDFLib_Shutdown();
        delete s_Folder;
        s_Folder = nullptr;
    }

    void TearDown() override { ServiceLink_Install(nullptr); }

    static CTempProgramFolder* s_Folder;
};

CTempProgramFolder* SkinDocument::s_Folder;

TEST_F(SkinDocument, MainLayoutItemsInDocumentOrder)
{
    SkinWindow skin = {};
    ASSERT_EQ(6, Skin_LoadMainSkin(&skin));
    const int width = 250;
    const int height = 400;
    struct Expected {
        int32_t CmdID;
        int32_t Style;
        int32_t RscID;
        const char* Str;
        RECT Rect;
        int32_t ViewMode;
        bool Bitmap;
    };
    const Expected expected[] = {
        // BITMAP:3459 names face.bmp of the skin folder.
        {40006, 256, 3459, "close", {220, 8, 235, 24}, 0, true},
        {-1, 51, 0x030201, "", {0, 0, 248, 29}, 0, false},
        // "RscID" wins over "Color" for texts.
        {-1, 52, 0x0000FF, "title", {105, 10, 145, 26}, 1, false},
        // Ids given as references to other resources.
        {40100, 24, 0, "", {25, 50, 225, 60}, 0, false},
        {-1, 1, 0, "", {2, 2, 10, 10}, 0, true},
        // A referenced resource without "CmdID", a malformed "Pos" and a
        // text cut to the 59 characters the field holds.
        {-1, 41, 0, "aaaaaaaaaabbbbbbbbbbccccccccccddddddddddeeeeeeeeeefffffffff", {0, 0, 0, 0}, 0, false},
    };
    for (int i = 0; i < skin.Count; ++i) {
        const SkinItem& item = skin.Items[i];
        const Expected& e = expected[i];
        EXPECT_EQ(e.CmdID, item.CmdID) << "item " << i;
        EXPECT_EQ(e.Style, item.Style) << "item " << i;
        EXPECT_EQ(e.RscID, item.RscID) << "item " << i;
        EXPECT_STREQ(e.Str, item.Str) << "item " << i;
        EXPECT_EQ(Describe(e.Rect), Describe(ItemRect(item, width, height))) << "item " << i;
        EXPECT_EQ(e.ViewMode, item.ViewMode) << "item " << i;
        EXPECT_EQ(e.Bitmap, item.Bitmap != nullptr) << "item " << i;
    }
    EXPECT_EQ(11u, strlen(skin.Items[5].PosType)) << "PosType holds at most 11 characters";
    EXPECT_EQ(0, skin.DrawCapIcon);
    EXPECT_EQ(1, skin.DrawCapTitle);
    EXPECT_EQ(40, skin.CapX);
    EXPECT_EQ(6, skin.CapY);
    EXPECT_EQ(0x1E140Au, skin.ActiveCapTitleColor);
    EXPECT_EQ(0xFFFFFFu, skin.InactiveCapTitleColor);
    const int32_t round[6] = {1, 2, 3, 4, 9, 9};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(round[i], skin.RoundInfo[i]) << "RoundInfo " << i;
    Skin_FreeWindowSkin(&skin);
}

TEST_F(SkinDocument, MainWindowValuesFromDocumentThenSkinIni)
{
    int width = 0;
    int height = 0;
    Skin_GetMainMinSize(&width, &height);
    EXPECT_EQ(250, width) << "SKIN:MAIN MinSize wins over Skin.ini";
    EXPECT_EQ(400, height);
    EXPECT_EQ(0, Skin_GetDrawCapIcon());
    EXPECT_EQ(5, Skin_GetChannelIconOffset()) << "SKIN:MAIN has none, Skin.ini has 5";
    EXPECT_TRUE(Skin_GetRoundInfo(&width, &height));
    EXPECT_EQ(8, width);
    EXPECT_EQ(6, height);
}

TEST_F(SkinDocument, MainWindowKeptOnScreen)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        int NX, NY, NW, NH;
        int X, Y, W, H;
    };
    const Case cases[] = {
        {10, 20, 300, 450, 10, 20, 300, 450},
        {screenWidth + 5, 20, 300, 450, screenWidth - 250, 20, 250, 450},
        {10, -1, 300, 450, 10, 0, 300, 400},
        {10, 20, 100, 450, screenWidth - 250, 20, 250, 450},
        {screenWidth - 100, 20, 300, screenHeight, screenWidth - 250, 0, 250, 400},
        {2147483000, 20, 2147483000, 450, screenWidth - 250, 20, 250, 450},
    };
    for (const Case& c : cases) {
        Util_WriteIniInt("Default", "NX", c.NX);
        Util_WriteIniInt("Default", "NY", c.NY);
        Util_WriteIniInt("Default", "NW", c.NW);
        Util_WriteIniInt("Default", "NH", c.NH);
        int x = 0, y = 0, w = 0, h = 0;
        Skin_GetMainWindowRect(&x, &y, &w, &h);
        EXPECT_EQ(c.X, x) << "saved " << c.NX << "," << c.NY << " " << c.NW << "x" << c.NH;
        EXPECT_EQ(c.Y, y) << "saved " << c.NX << "," << c.NY << " " << c.NW << "x" << c.NH;
        EXPECT_EQ(c.W, w) << "saved " << c.NX << "," << c.NY << " " << c.NW << "x" << c.NH;
        EXPECT_EQ(c.H, h) << "saved " << c.NX << "," << c.NY << " " << c.NW << "x" << c.NH;
    }
}

TEST_F(SkinDocument, RegionImageFixesTheLoginWindow)
{
    SkinWindow skin = {};
    EXPECT_EQ(44, Skin_LoadLoginSkin(&skin)) << "an empty SKIN:LOGIN takes the built-in layout";
    EXPECT_EQ(20, skin.WinSize[0]) << "the region image's size wins over WinSize";
    EXPECT_EQ(10, skin.WinSize[1]);
    EXPECT_EQ("(20,10)", Prop("SKIN:LOGIN", "MinSize"));
    EXPECT_EQ(0, skin.DrawCapTitle);
    ASSERT_NE(nullptr, skin.Region);
    struct Case {
        int X, Y;
        bool Inside;
    };
    const Case cases[] = {{2, 3, true}, {7, 6, true}, {8, 3, false}, {1, 3, false}, {2, 7, false}, {0, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.Inside, PtInRegion(skin.Region, c.X, c.Y) != 0) << "pixel " << c.X << "," << c.Y;
    RECT box;
    GetRgnBox(skin.Region, &box);
    EXPECT_EQ("(2,3,8,7)", Describe(box));
    Skin_FreeWindowSkin(&skin);
}

TEST_F(SkinDocument, MissingKindsTakeTheBuiltInLayouts)
{
    SkinWindow skin = {};
    EXPECT_EQ(30, Skin_LoadAuthCheckSkin(&skin));
    EXPECT_EQ(206, skin.WinSize[0]) << "own edition without SKIN:AUTHCHECK";
    EXPECT_EQ(191, skin.WinSize[1]);
    EXPECT_EQ(0, skin.DrawCapIcon);
    Skin_FreeWindowSkin(&skin);

    SkinItem* items = nullptr;
    ASSERT_EQ(7, Skin_LoadTickerLayout(&items)) << "own edition ticker";
    // The ticker bar 400 x 29: logo, search edit, search button, news
    // control with its frame, close button, menu button.
    const char* const tickerRects[] = {"(2,2,81,27)",     "(112,4,236,26)",  "(237,3,261,27)", "(266,4,369,26)",
                                       "(266,4,369,26)",  "(374,4,392,22)",  "(85,3,109,27)"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(tickerRects[i], Describe(ItemRect(items[i], 400, 29))) << "ticker row " << i;
    Skin_FreeLayout(items, 7);

    // The start-up skins: SKIN:DIALOG1 from the document, SKIN:DIALOG2 built in.
    const SkinWindow* dialog = Skin_GetDialog1Skin();
    ASSERT_EQ(1, dialog->Count);
    EXPECT_EQ(2, dialog->Items[0].Style);
    EXPECT_EQ(0, dialog->Items[0].RscID) << "a reference to a missing resource reads as the default";
    EXPECT_EQ(3, dialog->CapY);
    EXPECT_EQ(36, dialog->CapX);
    const SkinWindow* frame = Skin_GetDialog2Skin();
    EXPECT_EQ(6, frame->Count);
    EXPECT_EQ(0u, frame->ActiveCapTitleColor);
    EXPECT_EQ(0x636463u, frame->InactiveCapTitleColor);
    EXPECT_EQ(50, frame->CapX);
    EXPECT_EQ(7, frame->CapY);

    SERVICELINK other = {};
    other.IsOwnEdition = []() { return 0; };
    ServiceLink_Install(&other);
    EXPECT_EQ(6, Skin_LoadTickerLayout(&items)) << "other editions' ticker";
    skin = {};
    EXPECT_EQ(3, Skin_LoadDialog2Skin(&skin));
    EXPECT_EQ(0xFFFFFFu, skin.ActiveCapTitleColor) << "other editions keep the defaults";
    EXPECT_EQ(36, skin.CapX);
    EXPECT_EQ(1, skin.DrawCapIcon);
    Skin_FreeWindowSkin(&skin);
}

TEST_F(SkinDocument, ForeignIdsInTheDocumentAreDropped)
{
    EXPECT_EQ("MENU:OPEN", Children("MENU:MAIN")) << "no item added, hooked in or deleted";
    EXPECT_EQ(nullptr, Find("MENU:EVIL"));
    EXPECT_EQ(nullptr, Find("UPG:FILES"));
    EXPECT_EQ(nullptr, Find("UPG:EVIL"));
    EXPECT_EQ("http://service.test/run", Prop("CMD:RUN", "url"));
    EXPECT_EQ("(none)", Prop("MENU:MAIN", "CmdID"));
    EXPECT_EQ("(none)", Prop("MENU:NOCMD", "CmdID"));
    // The skin's own resources all arrived.
    EXPECT_EQ("face.bmp", Prop("BITMAP:3459", "RscStr"));
    EXPECT_EQ("face.bmp", Prop(SKIN_DOCUMENT_BASE "#face", "RscStr"));
    EXPECT_EQ("400", Prop("SKIN:WAITDEFSIZE", "Width"));
    EXPECT_EQ(6u, RDF_CountChildren(Find("SKIN:MAIN")));
}

TEST_F(SkinDocument, LaterDocumentsCannotMarkForeignResources)
{
    ASSERT_FALSE(RDF_IsContainer(Find("MENU:NOCMD")));
    const std::string text = "<RDF:RDF><Topic id=\"MENU:NOCMD\" CmdID=\"7\"/>"
                             "<Topic id=\"SKIN:EXTRA\" Width=\"9\"/></RDF:RDF>";
    EXPECT_EQ(1, Skin_LoadDocumentText(text.data(), text.size(), SKIN_DOCUMENT_BASE));
    EXPECT_FALSE(RDF_IsContainer(Find("MENU:NOCMD")));
    EXPECT_EQ("(none)", Prop("MENU:NOCMD", "CmdID"));
    EXPECT_EQ("9", Prop("SKIN:EXTRA", "Width"));

    // A document the reader refuses (a tag over its limit) adds nothing.
    const std::string big = "<RDF:RDF><Topic id=\"SKIN:BIG\" Width=\"1\"/><Topic id=\"SKIN:HUGE\" Str=\""
        + std::string(1100000, 'a') + "\"/></RDF:RDF>";
    EXPECT_EQ(-1, Skin_LoadDocumentText(big.data(), big.size(), SKIN_DOCUMENT_BASE));
    EXPECT_EQ("(none)", Prop("SKIN:BIG", "Width"));
}

} // namespace
