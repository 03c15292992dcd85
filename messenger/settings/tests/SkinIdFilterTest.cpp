#include "SkinIdFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(SkinIdFilter, OnlySkinIdsPass)
{
    const char* base = "file://SKINRDF";
    struct Case {
        const char* Id;
        int Own;
    };
    const Case cases[] = {
        {"SKIN:MAIN", 1},
        {"SKIN:CHATCOLORS", 1},
        {"BITMAP:3147", 1},
        {"ICON:100", 1},
        {"Char:bear", 1},
        {"State:lunch", 1},
        {"State:", 0},
        {"state:lunch", 0},
        {"file://SKINRDF", 1},
        {"file://SKINRDF#17300000000000", 1},
        {"17300000000000", 1},
        {"SKIN:", 0},
        {"skin:MAIN", 0},
        {"MENU:MAIN", 0},
        {"CMD:RUN", 0},
        {"RSC:PREFDLG", 0},
        {"QP:OnlineOption", 0},
        {"UPG:LIST", 0},
        {"pmtp:///someone", 0},
        {"file://SKINRDFX#a", 0},
        {"file://OTHER#a", 0},
        {"separator3", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Own, Skin_IsOwnResourceId(c.Id, base)) << "id " << c.Id;
    EXPECT_EQ(0, Skin_IsOwnResourceId(nullptr, base));
    EXPECT_EQ(0, Skin_IsOwnResourceId("file://SKINRDF#a", nullptr));
}

} // namespace
