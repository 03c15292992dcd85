// Skin folders, the language-resource library choice and the exports'
// ordinals, each case on a fresh copy of SkinRes.dll.
#include "SkinResCopy.h"

#include <gtest/gtest.h>

namespace {

typedef const char* (*GetSkinDirFn)(void);
typedef HMODULE (*GetResourceHandleFn)(void);

// "%F" in a text stands for the copy's folder.
std::string Expand(const std::string& text, const std::string& folder)
{
    std::string out = text;
    for (size_t at = out.find("%F"); at != std::string::npos; at = out.find("%F", at))
        out.replace(at, 2, folder);
    return out;
}

struct SkinDirCase {
    const char* Name;
    size_t Padding;       // minimum length of the copy's folder
    const char* Inf;      // Resource.inf, null for none
    const char* IniName;  // the messenger ini's file name
    const char* Ini;      // its text, null for none
    const char* Expected; // GetSkinDir
    const char* IniAfter; // SkinDir of the messenger ini afterwards
    const char* InfAfter; // SkinDir of Resource.inf afterwards
};

const std::string kLongName(80, 'n');
const std::string kLongSkin(90, 's');

const SkinDirCase kSkinDirCases[] = {
    {"relative name moves from resource.inf into the ini", 0,
     "[Default]\r\nSkinDir=Skins\\Blue\r\n", "KeloMsgr.ini", nullptr,
     "%F\\Skins\\Blue", "Skins\\Blue", ""},
    {"ini wins over resource.inf", 0,
     "[Default]\r\nSkinDir=Other\r\n", "KeloMsgr.ini", "[Default]\r\nSkinDir=Mine\r\n",
     "%F\\Mine", "Mine", "Other"},
    {"drive letter means absolute", 0,
     nullptr, "KeloMsgr.ini", "[Default]\r\nSkinDir=D:\\Skins\\Red\r\n",
     "D:\\Skins\\Red", "D:\\Skins\\Red", "<none>"},
    {"Messenger key names the ini", 0,
     "[Application]\r\nMessenger=Quill\r\n", "Quill.ini", "[Default]\r\nSkinDir=Green\r\n",
     "%F\\Green", "Green", "<none>"},
    {"no Application section gives KeloMsgr.ini", 0,
     "[Default]\r\nRscDLL=LangRes.Dll\r\n", "KeloMsgr.ini", "[Default]\r\nSkinDir=Plain\r\n",
     "%F\\Plain", "Plain", "<none>"},
    {"empty in both files", 0,
     "[Default]\r\nSkinDir=\r\n", "KeloMsgr.ini", "[Default]\r\nSkinDir=\r\n",
     "", "", ""},
    {"folder too long for the result is refused", 200,
     nullptr, "KeloMsgr.ini", nullptr /* filled in below */,
     "", nullptr, nullptr},
    {"ini path too long: the value stays in resource.inf", 200,
     nullptr /* filled in below */, nullptr, nullptr,
     "%F\\Skins", nullptr, "Skins"},
};

class SkinDirTest : public testing::TestWithParam<SkinDirCase> {};

TEST_P(SkinDirTest, ResolvesAndMovesTheSetting)
{
    SkinDirCase c = GetParam();
    std::string longIni = "[Default]\r\nSkinDir=" + kLongSkin + "\r\n";
    std::string longInf = "[Application]\r\nMessenger=" + kLongName + "\r\n[Default]\r\nSkinDir=Skins\r\n";
    if (c.Padding != 0 && c.Inf == nullptr && c.IniName == nullptr)
        c.Inf = longInf.c_str();
    if (c.Padding != 0 && c.Ini == nullptr && c.IniName != nullptr)
        c.Ini = longIni.c_str();
    std::string iniName = c.IniName != nullptr ? c.IniName : kLongName + ".ini";

    CSkinResCopy copy(c.Padding);
    if (c.Inf != nullptr)
        copy.Write("Resource.inf", c.Inf);
    if (c.Ini != nullptr)
        copy.Write(iniName.c_str(), c.Ini);
    ASSERT_TRUE(copy.Load()) << c.Name;
    GetSkinDirFn getSkinDir = copy.Export<GetSkinDirFn>(6);
    ASSERT_NE(getSkinDir, nullptr);

    const char* result = getSkinDir();
    ASSERT_NE(result, nullptr) << c.Name;
    EXPECT_EQ(Expand(c.Expected, copy.Folder()), result) << c.Name;
    if (c.IniAfter != nullptr) {
        EXPECT_EQ(c.IniAfter, Test_ReadIni(copy.PathOf(iniName.c_str()), "Default", "SkinDir")) << c.Name;
    }
    if (c.InfAfter != nullptr) {
        EXPECT_EQ(c.InfAfter, Test_ReadIni(copy.PathOf("Resource.inf"), "Default", "SkinDir")) << c.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinDirTest, testing::ValuesIn(kSkinDirCases),
                         [](const testing::TestParamInfo<SkinDirCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

TEST(SkinDir, EmptySettingIsFinalForTheRun)
{
    CSkinResCopy copy;
    copy.Write("KeloMsgr.ini", "[Default]\r\nSkinDir=\r\n");
    ASSERT_TRUE(copy.Load());
    GetSkinDirFn getSkinDir = copy.Export<GetSkinDirFn>(6);
    EXPECT_STREQ("", getSkinDir());
    copy.Write("KeloMsgr.ini", "[Default]\r\nSkinDir=Later\r\n");
    EXPECT_STREQ("", getSkinDir()) << "a setting written after an empty one must not be read";
}

TEST(SkinDir, NonEmptyResultFollowsTheIni)
{
    CSkinResCopy copy;
    copy.Write("KeloMsgr.ini", "[Default]\r\nSkinDir=First\r\n");
    ASSERT_TRUE(copy.Load());
    GetSkinDirFn getSkinDir = copy.Export<GetSkinDirFn>(6);
    EXPECT_EQ(copy.Folder() + "\\First", getSkinDir());
    copy.Write("KeloMsgr.ini", "[Default]\r\nSkinDir=Second\r\n");
    EXPECT_EQ(copy.Folder() + "\\Second", getSkinDir());
}

// A second copy of LangRes.dll under a name of its own, so the loaded
// module shows which setting was used.
struct RscDllCase {
    const char* Name;
    const char* IniValue;  // RscDLL in the messenger ini (null for none)
    const char* InfValue;  // RscDLL in Resource.inf (null for none)
    const char* Expected;  // file name of the loaded module, "" for none
};

const RscDllCase kRscDllCases[] = {
    {"default name", nullptr, nullptr, "LangRes.dll"},
    {"empty in the ini", "", nullptr, "LangRes.dll"},
    {"resource.inf only", nullptr, "%F\\FromInf.dll", "FromInf.dll"},
    {"ini wins", "%F\\FromIni.dll", "%F\\FromInf.dll", "FromIni.dll"},
    {"missing library", "%F\\Missing.dll", nullptr, ""},
};

TEST(ResourceDll, SettingChoosesTheLibrary)
{
    std::string langRes = Test_ProgramFolder() + "\\LangRes.dll";
    for (const RscDllCase& c : kRscDllCases) {
        CSkinResCopy copy;
        CopyFileA(langRes.c_str(), copy.PathOf("FromInf.dll").c_str(), FALSE);
        CopyFileA(langRes.c_str(), copy.PathOf("FromIni.dll").c_str(), FALSE);
        if (c.IniValue != nullptr)
            copy.Write("KeloMsgr.ini", Expand(std::string("[Default]\r\nRscDLL=") + c.IniValue + "\r\n", copy.Folder()));
        if (c.InfValue != nullptr)
            copy.Write("Resource.inf", Expand(std::string("[Default]\r\nRscDLL=") + c.InfValue + "\r\n", copy.Folder()));
        ASSERT_TRUE(copy.Load()) << c.Name;
        HMODULE module = copy.Export<GetResourceHandleFn>(2)();
        std::string loaded;
        if (module != nullptr) {
            char file[MAX_PATH];
            DWORD length = GetModuleFileNameA(module, file, sizeof file);
            loaded.assign(file, length);
            loaded = loaded.substr(loaded.rfind('\\') + 1);
        }
        EXPECT_STRCASEEQ(c.Expected, loaded.c_str()) << c.Name;
        // Our copies must go before their folder can.
        if (module != nullptr && loaded != "LangRes.dll")
            FreeLibrary(module);
    }
}

TEST(ResourceDll, FailedLoadIsRetried)
{
    CSkinResCopy copy;
    copy.Write("KeloMsgr.ini", "[Default]\r\nRscDLL=" + copy.Folder() + "\\Later.dll\r\n");
    ASSERT_TRUE(copy.Load());
    GetResourceHandleFn getHandle = copy.Export<GetResourceHandleFn>(2);
    EXPECT_EQ(nullptr, getHandle());
    std::string langRes = Test_ProgramFolder() + "\\LangRes.dll";
    ASSERT_TRUE(CopyFileA(langRes.c_str(), copy.PathOf("Later.dll").c_str(), FALSE));
    HMODULE module = getHandle();
    EXPECT_NE(nullptr, module) << "the library appeared after the first call";
    EXPECT_EQ(module, getHandle()) << "a loaded library is kept";
    if (module != nullptr)
        FreeLibrary(module);
}

TEST(Exports, NamesAndOrdinalsMatch)
{
    static const struct {
        const char* Name;
        int Ordinal;
    } kExports[] = {
        {"GetResourceHandle", 2}, {"GetAppIcon", 3}, {"GetAppIconSM", 4},
        {"DrawTitleBarIcon", 5}, {"GetSkinDir", 6}, {"JpegFileGetJPGDimensions", 7},
        {"jpegFileStretchBlt", 8}, {"JpegFileBitmapHandleToJpegFile", 9},
        {"SetLogFilePtr", 10}, {"GetLogFilePtr", 11}, {"SYSMAN_InsertHandle", 12},
        {"SYSMAN_RemoveHandle", 13}, {"SYSMAN_PrintList", 14}, {"SYSRSC_DeleteObject", 15},
    };
    CSkinResCopy copy;
    ASSERT_TRUE(copy.Load());
    for (const auto& e : kExports) {
        FARPROC byName = GetProcAddress(copy.Module(), e.Name);
        FARPROC byOrdinal = GetProcAddress(copy.Module(), MAKEINTRESOURCEA(e.Ordinal));
        EXPECT_NE(nullptr, byName) << e.Name;
        EXPECT_EQ(byName, byOrdinal) << e.Name << " is not ordinal " << e.Ordinal;
    }
}

} // namespace
