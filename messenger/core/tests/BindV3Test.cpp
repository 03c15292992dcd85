// The antivirus binding against the real engine module, found through the
// registry key the test prefix holds.
#include "BindV3.h"
#include "LangResIds.h"
#include "MessageBoxAnswer.h"
#include "ResString.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

const char kEngineKey[] = "Software\\Ahnlab\\V3Pro";

// The antivirus test text, joined here so that no file of ours holds it.
std::string TestVirus()
{
    static const char* const chunks[] = {"X5O!P%@AP[4\\PZX54(P^)7CC)7}$", "EICAR-STANDARD-",
                                         "ANTIVIRUS-TEST-", "FILE!$H+H*"};
    std::string text;
    for (const char* chunk : chunks)
        text += chunk;
    return text;
}

bool ReadEngineKey(std::string* folder)
{
    char value[MAX_PATH] = {};
    LONG size = sizeof(value);
    if (RegQueryValueA(HKEY_LOCAL_MACHINE, kEngineKey, value, &size) != ERROR_SUCCESS)
        return false;
    *folder = value;
    return true;
}

void WriteEngineKey(const std::string& folder)
{
    RegSetValueA(HKEY_LOCAL_MACHINE, kEngineKey, REG_SZ, folder.c_str(), static_cast<DWORD>(folder.size()));
}

std::string Caption()
{
    return Util_GetResString(IDS_V3_CAPTION, 1);
}

// The engine as the prefix registers it, a work folder, and the download
// window's two status controls.
class V3BindingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ReadEngineKey(&m_EngineFolder)) << "V3Register has not run in this prefix";
        ASSERT_EQ(1, Bind_LoadV3Engine()) << "engine folder " << m_EngineFolder;
        m_Window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 200, 50, nullptr, nullptr, nullptr, nullptr);
        CreateWindowA("STATIC", "", WS_CHILD | SS_ICON, 0, 0, 32, 32, m_Window, HMENU(1097), nullptr, nullptr);
        CreateWindowA("STATIC", "", WS_CHILD, 40, 0, 160, 50, m_Window, HMENU(1096), nullptr, nullptr);
    }

    void TearDown() override
    {
        WriteEngineKey(m_EngineFolder);
        Bind_LoadV3Engine();
        DestroyWindow(m_Window);
    }

    std::string File(const std::string& name, const std::string& text)
    {
        const std::string path = m_Folder.File(name);
        Test_WriteFile(path, text);
        return path;
    }

    std::string Status()
    {
        char text[1024] = {};
        GetDlgItemTextA(m_Window, 1096, text, sizeof(text));
        return text;
    }

    std::string m_EngineFolder;
    CTempProgramFolder m_Folder;
    HWND m_Window = nullptr;
};

TEST_F(V3BindingTest, CleanAndInfectedFiles)
{
    V3ScanNames names = {};
    EXPECT_EQ(V3CHECK_CLEAN, Bind_CheckV3File(File("clean.txt", "hello buddy").c_str(), &names));
    EXPECT_STREQ("", names.VirusName);
    EXPECT_EQ(V3CHECK_INFECTED, Bind_CheckV3File(File("bad.txt", "a " + TestVirus() + " b").c_str(), &names));
    EXPECT_STRNE("", names.VirusName) << "an infected file is reported by its virus name";

    CMessageBoxAnswer boxes(Caption(), IDNO);
    V3ScanNames scanned = {};
    EXPECT_EQ(1, Bind_ScanReceivedFile(m_Window, File("clean2.txt", "hello").c_str(), &scanned));
    EXPECT_EQ(Util_GetResString(IDS_V3_CLEAN, 1), Status());
    EXPECT_TRUE(boxes.GetTexts().empty()) << "a clean file asks nothing";
}

TEST_F(V3BindingTest, UserAnswersTheRepairQuestion)
{
    const std::string virus = TestVirus();
    struct Case {
        const char* Name;
        std::string Text;
        int Answer;
        int Result;
        bool Kept;
        std::string After;  // the file afterwards, when kept
        size_t Boxes;
    };
    const Case cases[] = {
        {"declined", "head " + virus + " tail", IDNO, 1, true, "head " + virus + " tail", 1},
        {"repaired", "head " + virus + " tail", IDYES, 1, true, "head  tail", 1},
        {"nothing but the virus", virus, IDYES, 0, false, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = File("download.bin", c.Text);
        CMessageBoxAnswer boxes(Caption(), c.Answer);
        V3ScanNames names = {};
        EXPECT_EQ(c.Result, Bind_ScanReceivedFile(m_Window, path.c_str(), &names));
        EXPECT_EQ(c.Kept, Test_Exists(path));
        if (c.Kept) {
            EXPECT_EQ(c.After, Test_ReadFile(path));
        }
        const auto texts = boxes.GetTexts();
        ASSERT_EQ(c.Boxes, texts.size());
        EXPECT_EQ(Util_GetResString(IDS_V3_ASK_REPAIR, 1), texts[0]);
        if (c.Answer == IDYES && c.Kept) {
            EXPECT_STREQ(names.VirusName, names.Removed) << "one repair lists one removed virus";
            char expected[1024];
            snprintf(expected, sizeof(expected), Util_GetResString(IDS_V3_REPAIRED, 1), names.VirusName);
            EXPECT_EQ(expected, Status());
        }
    }
}

// Two downloads finish while the first one's repair question is open: the
// second check must not take the first file's finding away.
TEST_F(V3BindingTest, EachFileIsRepairedByItsOwnFinding)
{
    const std::string virus = TestVirus();
    const std::string first = File("first.bin", "one " + virus + " one");
    V3ScanNames firstNames = {};
    ASSERT_EQ(V3CHECK_INFECTED, Bind_CheckV3File(first.c_str(), &firstNames));
    const struct {
        const char* Name;
        std::string Text;
        V3CheckOutcome Outcome;
    } seconds[] = {
        {"a clean second file", "nothing here", V3CHECK_CLEAN},
        {"an infected second file", "two " + virus + " two", V3CHECK_INFECTED},
    };
    for (const auto& second : seconds) {
        SCOPED_TRACE(second.Name);
        const std::string path = File("second.bin", second.Text);
        V3ScanNames names = {};
        ASSERT_EQ(second.Outcome, Bind_CheckV3File(path.c_str(), &names));
        EXPECT_EQ(second.Outcome == V3CHECK_INFECTED ? 1 : 0, names.Found);
    }
    int result = -1;
    ASSERT_EQ(1, Bind_RepairV3File(first.c_str(), &firstNames, &result)) << "the first file's finding was lost";
    EXPECT_EQ(0, result);
    EXPECT_EQ("one  one", Test_ReadFile(first));
    V3ScanNames none = {};
    EXPECT_EQ(0, Bind_RepairV3File(first.c_str(), &none, &result)) << "no finding, no repair";
    EXPECT_EQ(0, Bind_RepairV3File(first.c_str(), nullptr, &result));
}

TEST_F(V3BindingTest, EngineResultsTellTheUser)
{
    struct Case {
        int Result;
        int Answer;
        int Expected;
        bool Kept;
        UINT Text;  // 0: no box
    };
    const Case cases[] = {
        {0, IDOK, 1, true, 0},
        {950, IDOK, 1, true, 0},
        {850, IDOK, 0, false, IDS_V3_DELETING},
        {12, IDOK, 0, true, IDS_V3_OPEN_FAILED},
        {24, IDOK, 0, true, IDS_V3_NO_MEMORY},
        {19, IDNO, 0, true, IDS_V3_ASK_DELETE_INCURABLE},
        {26, IDYES, 0, false, IDS_V3_ASK_DELETE_DAMAGED},
        {102, IDOK, 0, true, IDS_V3_REINSTALL},
        {7, IDOK, 0, true, IDS_V3_NOT_REPAIRED},
    };
    for (const Case& c : cases) {
        const std::string path = File("result.bin", "data");
        CMessageBoxAnswer boxes(Caption(), c.Answer);
        EXPECT_EQ(c.Expected, Bind_ReportV3Result(c.Result, path.c_str())) << "engine result " << c.Result;
        EXPECT_EQ(c.Kept, Test_Exists(path)) << "engine result " << c.Result;
        const auto texts = boxes.GetTexts();
        const std::vector<std::string> expected =
            c.Text ? std::vector<std::string>{Util_GetResString(c.Text, 1)} : std::vector<std::string>{};
        EXPECT_EQ(expected, texts) << "engine result " << c.Result;
    }
}

TEST_F(V3BindingTest, MissingEngineKeepsFilesUnchecked)
{
    WriteEngineKey(m_Folder.GetPath());
    EXPECT_EQ(0, Bind_LoadV3Engine()) << "a folder without V3PRO32E.DLL";
    EXPECT_EQ(0, Bind_IsV3EngineReady());
    const std::string path = File("bad.txt", TestVirus());
    V3ScanNames names = {};
    EXPECT_EQ(V3CHECK_NO_ENGINE, Bind_CheckV3File(path.c_str(), &names));
    CMessageBoxAnswer boxes(Caption(), IDYES);
    EXPECT_EQ(1, Bind_ScanReceivedFile(m_Window, path.c_str(), &names));
    EXPECT_TRUE(boxes.GetTexts().empty());
    EXPECT_EQ(TestVirus(), Test_ReadFile(path)) << "the file is kept as it came";

    WriteEngineKey("");
    EXPECT_EQ(nullptr, Bind_GetV3Path()) << "an empty engine folder names no engine";
    EXPECT_EQ(0, Bind_LoadV3Engine());
}

}  // namespace
