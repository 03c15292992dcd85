// The skin's colours from the store, the built-in colours of the own
// edition and the first answer kept for the run.
#include "SkinColors.h"

#include "DrawingCanvas.h"
#include "DrawingLink.h"
#include "ServiceLink.h"
#include "SkinBrandImages.h"
#include "rdflib.h"

#include <gtest/gtest.h>

namespace {

void SetColor(const char* id, const char* text)
{
    RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), id, 1), "Color", text);
}

void InstallEdition(bool own)
{
    SERVICELINK link = {};
    link.IsOwnEdition = own ? [] { return 1; } : [] { return 0; };
    ServiceLink_Install(&link);
}

class SkinColors : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RDFLib_Initialize(); }
    static void TearDownTestSuite() { RDFLib_Shutdown(); }
    void SetUp() override { Skin_ForgetColors(); }
    void TearDown() override
    {
        ServiceLink_Install(nullptr);
        DrawingLink_Install(nullptr);
        Skin_ForgetColors();
    }
};

TEST_F(SkinColors, ColourTextsOfTheStore)
{
    SetColor("SKIN:TEST:PLAIN", "(10,20,30)");
    SetColor("SKIN:TEST:WIDE", "(300,0,0)");
    SetColor("SKIN:TEST:SHORT", "(1,2)");
    SetColor("SKIN:TEST:EMPTY", "");
    struct Case {
        const char* Id;
        COLORREF Expected;
    };
    const Case cases[] = {
        {"SKIN:TEST:PLAIN", RGB(10, 20, 30)},
        {"SKIN:TEST:WIDE", RGB(44, 0, 0)},  // 300 keeps its low 8 bits
        {"SKIN:TEST:SHORT", 0x123456},
        {"SKIN:TEST:EMPTY", 0x123456},
        {"SKIN:TEST:MISSING", 0x123456},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Test_ColorText(c.Expected), Test_ColorText(Skin_GetColor(c.Id, 0x123456))) << c.Id;
    EXPECT_EQ(Test_ColorText(0x123456), Test_ColorText(Skin_GetColor(nullptr, 0x123456)));
}

TEST_F(SkinColors, NamedColoursByEdition)
{
    typedef COLORREF (*Getter)(COLORREF);
    struct Named {
        const char* Id;
        Getter Get;
        COLORREF OwnDefault;  // CLR_INVALID: the caller's default in every edition
    };
    const Named named[] = {
        {"SKIN:MEMOCOLOR", Skin_GetMemoColor, CLR_INVALID},
        {"SKIN:NEWSBKCOLOR", Skin_GetNewsBkColor, 0x9AADB4},
        {"SKIN:BANNERBKCOLOR", Skin_GetBannerBkColor, 0xD1DDDF},
        {"SKIN:CHANNELFGCOLOR", Skin_GetChannelFgColor, 0xE5EEF1},
        {"SKIN:CHANNELBKCOLOR", Skin_GetChannelBkColor, 0xD1DDDF},
        {"SKIN:CAPTIONBGCOLOR", Skin_GetCaptionBgColor, 0xD1DDDF},
        {"SKIN:MAINBKCOLOR", Skin_GetMainBkColor, 0xD1DDDF},
        {"SKIN:TREETEXTBKCOLOR", Skin_GetTreeTextBkColor, 0xA8AEB3},
        {"SKIN:TREEVIEWBKCOLOR", Skin_GetTreeViewBkColor, 0xF4FAF9},
    };
    const COLORREF callers = 0x010203;
    for (const Named& n : named) {
        for (bool own : {true, false}) {
            InstallEdition(own);
            RDF_Resource r = RDF_GetResource(RDFLib_GetDB(), n.Id, 0);
            if (r)
                RDF_SetProperty(r, "Color", "");
            Skin_ForgetColors();
            const COLORREF unskinned = own && n.OwnDefault != CLR_INVALID ? n.OwnDefault : callers;
            EXPECT_EQ(Test_ColorText(unskinned), Test_ColorText(n.Get(callers)))
                << n.Id << (own ? " own edition" : " other edition") << ", no skin colour";

            SetColor(n.Id, "(300,5,6)");
            EXPECT_EQ(Test_ColorText(unskinned), Test_ColorText(n.Get(callers)))
                << n.Id << ": the first answer is kept for the run";
            Skin_ForgetColors();
            EXPECT_EQ(Test_ColorText(RGB(44, 5, 6)), Test_ColorText(n.Get(callers)))
                << n.Id << (own ? " own edition" : " other edition") << ", skin colour";
            EXPECT_EQ(Test_ColorText(RGB(44, 5, 6)), Test_ColorText(n.Get(0x999999))) << n.Id << ": kept";
        }
    }
}

TEST_F(SkinColors, DrawingHelpersAskTheSkin)
{
    SetColor("SKIN:MAINBKCOLOR", "(1,2,3)");
    SetColor("SKIN:CHANNELFGCOLOR", "(4,5,6)");
    EXPECT_EQ(Test_ColorText(0x777777), Test_ColorText(DrawingLink_GetMainBkColor(0x777777)))
        << "no skin answers before it is installed";
    Skin_InstallDrawingLink();
    EXPECT_EQ(Test_ColorText(RGB(1, 2, 3)), Test_ColorText(DrawingLink_GetMainBkColor(0x777777)));
    EXPECT_EQ(Test_ColorText(RGB(4, 5, 6)), Test_ColorText(DrawingLink_GetChannelFgColor(0x777777)));
}

} // namespace
