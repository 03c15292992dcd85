// chatset.ini as the rooms read and write it: defaults, the macro table's
// stopping rules and hot-key names, saving the font and display colour.
#include <gtest/gtest.h>

#include "ChatSettings.h"
#include "TempIni.h"

#include <cstring>

namespace {

TEST(ChatSettings, MissingSectionGivesDefaults)
{
    CTempIni ini("[Other]\nX=1\n");
    CChatSettings settings(ini.Path());
    settings.Load();
    const ChatSettingsValues& v = settings.Values();
    EXPECT_EQ(1, v.BufferAutoClearOn);
    EXPECT_EQ(300, v.BufferClearLineNum);
    EXPECT_EQ(0, v.ChatAlarmOn);
    EXPECT_EQ(0, v.EnterAlarmOn);
    EXPECT_EQ(0, v.HeadOn);
    EXPECT_EQ(0, v.TailOn);
    EXPECT_STREQ("", v.HeadSentence);
    EXPECT_EQ(0xFFFFFFu, v.REColor);
    EXPECT_EQ(10, v.FontSize);
    EXPECT_STREQ("", v.FontName);
    EXPECT_TRUE(settings.Macros().empty());
}

TEST(ChatSettings, TextsAreCutToTheirWidths)
{
    const std::string longHead(120, 'h');
    const std::string text = "[ChatInitSet]\nHeadOn=1\nHeadSentence=" + longHead + "\n[ChatFontSet]\nFontName=" +
                             std::string(70, 'f') + "\nFontSize=14\nFontStyle=3\n";
    CTempIni ini(text.c_str());
    CChatSettings settings(ini.Path());
    settings.Load();
    EXPECT_EQ(80u, strlen(settings.Values().HeadSentence));
    EXPECT_EQ(50u, strlen(settings.Values().FontName));
    EXPECT_EQ(14, settings.Values().FontSize);
    EXPECT_EQ(3, settings.Values().FontStyle);
}

struct MacroCase {
    const char* Name;
    const char* File;
    int Count;
    const char* LastKey;
};

const MacroCase kMacroCases[] = {
    {"an entry with neither abbreviation nor hot key ends the table",
     "[ChatMacroSet]\nMacro_0=hello\nAbb_0=hi\nMacro_1=bye\nMacro_2=later\nAbb_2=l8\n", 1, "hi"},
    {"an abbreviation of 31 characters ends the table at that entry",
     "[ChatMacroSet]\nMacro_0=a\nHK_0=4657\nMacro_1=b\nAbb_1=1234567890123456789012345678901\nMacro_2=c\nAbb_2=c\n",
     1, "Alt+1"},
    {"an abbreviation of 30 characters is kept",
     "[ChatMacroSet]\nMacro_0=b\nAbb_0=123456789012345678901234567890\n", 1, "123456789012345678901234567890"},
    {"a gap in the numbers ends the table", "[ChatMacroSet]\nMacro_0=a\nAbb_0=x\nMacro_2=b\nAbb_2=y\n", 1, "x"},
    {"a hot key names itself", "[ChatMacroSet]\nMacro_0=a\nAbb_0=x\nMacro_1=b\nHK_1=4401\n", 2, "Ctrl+1"},
    {"a hot key of 0 ends the table", "[ChatMacroSet]\nMacro_0=a\nHK_0=0\n", 0, nullptr},
};

TEST(ChatSettings, MacroTableStopsWhereTheFileSays)
{
    for (const MacroCase& c : kMacroCases) {
        CTempIni ini(c.File);
        CChatSettings settings(ini.Path());
        settings.Load();
        ASSERT_EQ(static_cast<size_t>(c.Count), settings.Macros().size()) << c.Name;
        if (c.LastKey) {
            EXPECT_STREQ(c.LastKey, settings.Macros().back().Key) << c.Name;
        }
    }
}

TEST(ChatSettings, HotKeyIsLookedUpInTheCurrentFile)
{
    CTempIni ini("[ChatMacroSet]\nMacro_0=one\nHK_0=4657\nMacro_1=three\nHK_1=4403\n");
    CChatSettings settings(ini.Path());
    settings.Load();
    WritePrivateProfileStringA("ChatMacroSet", "Macro_1", "changed", ini.Path());
    char text[81];
    ASSERT_TRUE(settings.FindHotKeyText(0x1133, text, sizeof text));
    EXPECT_STREQ("changed", text);
    EXPECT_FALSE(settings.FindHotKeyText(0x1239, text, sizeof text));
    char small[4];
    ASSERT_TRUE(settings.FindHotKeyText(0x1231, small, sizeof small));
    EXPECT_STREQ("one", small);
    ASSERT_TRUE(settings.FindHotKeyText(0x1133, small, sizeof small));
    EXPECT_STREQ("cha", small) << "the text is cut to the caller's buffer";
}

TEST(ChatSettings, SaveWritesFontAndDisplayColour)
{
    CTempIni ini("");
    CChatSettings settings(ini.Path());
    settings.Load();
    settings.Values().REColor = RGB(10, 20, 30);
    strcpy(settings.Values().FontName, "Gulim");
    settings.Values().FontColor = RGB(255, 0, 0);
    settings.Values().FontSize = 12;
    settings.Values().FontStyle = 2;
    settings.Save();
    CChatSettings again(ini.Path());
    again.Load();
    EXPECT_EQ(RGB(10, 20, 30), again.Values().REColor);
    EXPECT_STREQ("Gulim", again.Values().FontName);
    EXPECT_EQ(RGB(255, 0, 0), again.Values().FontColor);
    EXPECT_EQ(12, again.Values().FontSize);
    EXPECT_EQ(2, again.Values().FontStyle);
    char text[32];
    GetPrivateProfileStringA("ChatInitSet", "REColor", "", text, sizeof text, ini.Path());
    EXPECT_STREQ("1971210", text) << "numbers are decimal text";
}

}  // namespace
