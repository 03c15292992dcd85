#include "FolderMacros.h"

#include "ProgramFolders.h"
#include "SettingsLink.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <string>

namespace {

std::string ExeFolder(void)
{
    char file[MAX_PATH];
    GetModuleFileNameA(nullptr, file, sizeof(file));
    const std::string path = file;
    return path.substr(0, path.rfind('\\'));
}

std::string ShellFolder(int csidl)
{
    char path[MAX_PATH] = "";
    SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE);
    return path;
}

std::string Resolve(const char* text, int trailing)
{
    return Upg_ResolvePathMacro(GetModuleHandleA(nullptr), text, trailing);
}

const char* SkinFolder(void)
{
    return "Z:\\skins\\blue";
}

TEST(FolderMacros, MacrosBecomeFolders)
{
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof(windows));
    const std::string appData = ShellFolder(CSIDL_APPDATA);
    ASSERT_FALSE(appData.empty());
    SETTINGSLINK link = {};
    link.GetSkinDir = SkinFolder;
    SettingsLink_Install(&link);
    struct Case {
        const char* Text;
        int Trailing;
        std::string Expected;
    };
    const Case cases[] = {
        {"$(Windows)\\system\\a.dll", 0, std::string(windows) + "\\system\\a.dll"},
        {"$(Messenger)", 1, ExeFolder() + "\\"},
        {"$(Messenger)", 0, ExeFolder()},
        {"$(Messenger)\\", 0, ExeFolder()},
        {"$(Other)\\x", 0, ExeFolder()},
        {"C:\\Data\\x", 0, "C:\\Data\\x"},
        {"C:\\Data\\x\\", 0, "C:\\Data\\x"},
        {"C:\\Data\\x", 1, "C:\\Data\\x\\"},
        {"$(QuickLaunch)\\a.lnk", 0, appData + "\\Microsoft\\Internet Explorer\\Quick Launch\\a.lnk"},
        {"$(Skin)\\face.bmp", 0, "Z:\\skins\\blue\\face.bmp"},
        {"$(AppData)", 1, appData + "\\"},
        {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Expected, Resolve(c.Text, c.Trailing)) << c.Text << " trailing " << c.Trailing;
    SettingsLink_Install(nullptr);
}

TEST(FolderMacros, CommonFoldersFallBackToTheUsers)
{
    const std::string result = Resolve("$(CommonDesktop)\\x.lnk", 0);
    const std::string common = ShellFolder(CSIDL_COMMON_DESKTOPDIRECTORY);
    const std::string own = ShellFolder(CSIDL_DESKTOPDIRECTORY);
    EXPECT_EQ((common.empty() ? own : common) + "\\x.lnk", result);
}

TEST(FolderMacros, OverlongPathsGiveNothingAndWindowsFindTheirModule)
{
    const std::string longText = "$(Messenger)\\" + std::string(3000, 'a');
    EXPECT_EQ("", Resolve(longText.c_str(), 0));
    HWND window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(ExeFolder() + "\\a", std::string(Upg_ResolvePathMacroForWindow(window, "$(Messenger)\\a", 0)));
    DestroyWindow(window);
}

TEST(UpgradeFiles, CreateFolderPathNeedsADrivePath)
{
    CTempProgramFolder folder;
    const std::string deep = folder.File("a\\b\\c");
    EXPECT_EQ(1, Upg_CreateFolderPath(deep.c_str()));
    EXPECT_TRUE(Test_Exists(folder.File("a")));
    EXPECT_TRUE(Test_Exists(folder.File("a\\b")));
    EXPECT_TRUE(Test_Exists(deep));
    EXPECT_EQ(0, Upg_CreateFolderPath("\\\\server\\share\\x"));
    EXPECT_EQ(0, Upg_CreateFolderPath("relative\\x"));
    EXPECT_EQ(0, Upg_CreateFolderPath("C:\\"));
}

TEST(UpgradeFiles, NonEmptyFile)
{
    CTempProgramFolder folder;
    Test_WriteFile(folder.File("full.dll"), "MZ");
    Test_WriteFile(folder.File("empty.dll"), "");
    EXPECT_EQ(1, Upg_IsNonEmptyFile(folder.File("full.dll").c_str()));
    EXPECT_EQ(1, Upg_IsNonEmptyFile(("\"" + folder.File("full.dll") + "\"").c_str()));
    EXPECT_EQ(0, Upg_IsNonEmptyFile(folder.File("empty.dll").c_str()));
    EXPECT_EQ(0, Upg_IsNonEmptyFile(folder.File("missing.dll").c_str()));
    HANDLE held = CreateFileA(folder.File("full.dll").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(0, Upg_IsNonEmptyFile(folder.File("full.dll").c_str())) << "a file held open counts as missing";
    CloseHandle(held);
}

TEST(UpgradeFiles, DeleteTreeOnlyInsideTheProgramFolder)
{
    CTempProgramFolder outside;
    const std::string outsideFile = outside.File("keep.txt");
    Test_WriteFile(outsideFile, "keep");
    {
        CTempProgramFolder folder;
        Upg_CreateFolderPath(folder.File("temp\\work\\sub").c_str());
        Test_WriteFile(folder.File("temp\\work\\a.txt"), "a");
        Test_WriteFile(folder.File("temp\\work\\sub\\b.txt"), "b");
        SetFileAttributesA(folder.File("temp\\work\\sub\\b.txt").c_str(), FILE_ATTRIBUTE_READONLY);

        EXPECT_EQ(0, Upg_DeleteTree(outside.GetPath().c_str())) << "a folder outside the program folder";
        EXPECT_EQ(0, Upg_DeleteTree(folder.File("temp\\..\\..\\" + outside.GetPath().substr(
                                                                      outside.GetPath().rfind('\\') + 1))
                                        .c_str()))
            << "a way out through ..";
        EXPECT_EQ(0, Upg_DeleteTree(folder.GetPath().c_str())) << "the program folder itself";
        EXPECT_EQ("keep", Test_ReadFile(outsideFile));

        EXPECT_EQ(1, Upg_DeleteTree(folder.File("temp\\work").c_str()));
        EXPECT_FALSE(Test_Exists(folder.File("temp\\work")));
        EXPECT_TRUE(Test_Exists(folder.File("temp")));
        EXPECT_EQ(1, Upg_DeleteTree(folder.File("temp\\never").c_str())) << "a folder that never was";
    }
}

}  // namespace
