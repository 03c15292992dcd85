// The engine as the messenger uses it: found through the registry key that
// V3Register writes, loaded from that folder and bound by export name.
#include "V3Engine.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <ctype.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// The antivirus test text, joined here from chunks of its own so that no
// file of the tree holds it whole.
std::string TestVirusText()
{
    std::string text = "X5O!P%@AP[4\\PZX54";
    text += "(P^)7CC)7}$EICAR-STANDARD-ANTIVIRUS";
    text += "-TEST-FILE!$H+H*";
    return text;
}

std::string ExeFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof(path));
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\'));
}

int RunProgram(const std::string& commandLine)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

struct Engine {
    HMODULE module = nullptr;
    AhnExGetEngineDateProc getEngineDate = nullptr;
    AhnExCheckFileProc checkFile = nullptr;
    AhnExGetVirusNameProc getVirusName = nullptr;
    AhnGetExtRepairStatusProc getRepairStatus = nullptr;
    AhnExRepairFileProc repairFile = nullptr;
};

class V3EngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(0, RunProgram("\"" + ExeFolder() + "\\V3Register.exe\""));
        char folder[MAX_PATH] = "";
        DWORD size = sizeof(folder);
        ASSERT_EQ(ERROR_SUCCESS, RegGetValueA(HKEY_LOCAL_MACHINE, "Software\\Ahnlab\\V3Pro", nullptr,
                                              RRF_RT_REG_SZ, nullptr, folder, &size));
        ASSERT_STRCASEEQ(ExeFolder().c_str(), folder);
        std::string path = folder;
        if (path.back() != '\\')
            path += '\\';
        s_Engine.module = LoadLibraryA((path + "V3PRO32E.DLL").c_str());
        ASSERT_NE(nullptr, s_Engine.module) << "error " << GetLastError();
        struct Export {
            const char* name;
            FARPROC* slot;
        } exports[] = {
            {"AhnExGetEngineDate", reinterpret_cast<FARPROC*>(&s_Engine.getEngineDate)},
            {"AhnExCheckFile", reinterpret_cast<FARPROC*>(&s_Engine.checkFile)},
            {"AhnExGetVirusName", reinterpret_cast<FARPROC*>(&s_Engine.getVirusName)},
            {"AhnGetExtRepairStatus", reinterpret_cast<FARPROC*>(&s_Engine.getRepairStatus)},
            {"AhnExRepairFile", reinterpret_cast<FARPROC*>(&s_Engine.repairFile)},
        };
        for (const Export& e : exports) {
            *e.slot = GetProcAddress(s_Engine.module, e.name);
            ASSERT_NE(nullptr, *e.slot) << "export " << e.name;
        }
    }

    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(sizeof(temp), temp);
        m_Folder = std::string(temp) + "v3test-" + std::to_string(GetCurrentProcessId()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDirectoryA(m_Folder.c_str(), nullptr);
    }

    void TearDown() override
    {
        for (const std::string& file : m_Files)
            DeleteFileA(file.c_str());
        RemoveDirectoryA(m_Folder.c_str());
    }

    std::string WriteTestFile(const char* name, const std::string& content)
    {
        const std::string path = m_Folder + "\\" + name;
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(INVALID_HANDLE_VALUE, file) << path;
        DWORD written = 0;
        WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
        CloseHandle(file);
        m_Files.push_back(path);
        return path;
    }

    static std::string ReadTestFile(const std::string& path)
    {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return "<missing>";
        std::string content(GetFileSize(file, nullptr), '\0');
        DWORD read = 0;
        ReadFile(file, &content[0], static_cast<DWORD>(content.size()), &read, nullptr);
        CloseHandle(file);
        return content;
    }

    static Engine s_Engine;
    std::string m_Folder;
    std::vector<std::string> m_Files;
};

Engine V3EngineTest::s_Engine;

TEST_F(V3EngineTest, TestTextIsTheStandardOne)
{
    EXPECT_EQ(68u, TestVirusText().size());
}

TEST_F(V3EngineTest, EngineDateIsAYearMonthDayText)
{
    char date[AHN_ENGINE_DATE_SIZE + 8];
    memset(date, 'z', sizeof(date));
    ASSERT_EQ(1, s_Engine.getEngineDate(date));
    const std::string text(date);
    ASSERT_EQ(10u, text.size()) << text;
    for (size_t i = 0; i < text.size(); ++i)
        EXPECT_TRUE(i == 4 || i == 7 ? text[i] == '.' : isdigit(static_cast<unsigned char>(text[i])))
            << text << " at " << i;
}

TEST_F(V3EngineTest, OrdinaryFilesAreClean)
{
    const std::string big(200000, 'X');
    // The test text cut short, or with one byte changed, is no virus.
    std::string changed = TestVirusText();
    changed[20] ^= 1;
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"text", "hello, buddy\r\n"},
        {"large", big},
        {"cut short", TestVirusText().substr(0, 67)},
        {"one byte changed", changed},
    };
    for (const auto& c : cases) {
        const std::string path = WriteTestFile("clean.bin", c.content);
        SetLastError(12345);
        EXPECT_EQ(nullptr, s_Engine.checkFile(path.c_str())) << c.name;
        EXPECT_EQ(0u, GetLastError()) << c.name;
    }
}

TEST_F(V3EngineTest, MissingFileIsNotReportedClean)
{
    SetLastError(0);
    EXPECT_EQ(nullptr, s_Engine.checkFile((m_Folder + "\\absent.txt").c_str()));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    SetLastError(0);
    EXPECT_EQ(nullptr, s_Engine.checkFile(nullptr));
    EXPECT_NE(0u, GetLastError());
}

TEST_F(V3EngineTest, TestTextIsFoundWhereverItLies)
{
    const std::string virus = TestVirusText();
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"alone", virus},
        {"with a line end", virus + "\r\n"},
        {"inside text", "before " + virus + " after"},
        // Straddles the engine's 64 KB reads.
        {"across a read boundary", std::string(65536 - 30, 'a') + virus + "tail"},
    };
    for (const auto& c : cases) {
        const std::string path = WriteTestFile("infected.com", c.content);
        const AhnCheckRecord* record = s_Engine.checkFile(path.c_str());
        ASSERT_NE(nullptr, record) << c.name;
        EXPECT_EQ(sizeof(AhnCheckRecord), record->Size) << c.name;
        EXPECT_STRNE("", s_Engine.getVirusName(record->VirusCode)) << c.name;
        EXPECT_EQ(AHN_REPAIR_POSSIBLE, s_Engine.getRepairStatus(record->RepairCode)) << c.name;
    }
}

TEST_F(V3EngineTest, RepairCutsTheVirusOutAndTheFileChecksClean)
{
    const std::string virus = TestVirusText();
    const std::string head(70000, 'h');
    const std::string path = WriteTestFile("mixed.doc", head + virus + "middle" + virus + "end");
    const AhnCheckRecord* record = s_Engine.checkFile(path.c_str());
    ASSERT_NE(nullptr, record);
    const AhnCheckRecord copy = *record;
    EXPECT_EQ(AHN_REPAIR_DONE, s_Engine.repairFile(path.c_str(), &copy));
    EXPECT_EQ(head + "middleend", ReadTestFile(path));
    EXPECT_EQ(nullptr, s_Engine.checkFile(path.c_str()));
    EXPECT_EQ(0u, GetLastError());
}

TEST_F(V3EngineTest, FileThatIsOnlyTheVirusMustBeDeleted)
{
    const std::string content = TestVirusText() + "  \r\n";
    const std::string path = WriteTestFile("eicar.com", content);
    const AhnCheckRecord* record = s_Engine.checkFile(path.c_str());
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(AHN_REPAIR_DELETE, s_Engine.repairFile(path.c_str(), record));
    // Deleting is the caller's; the engine leaves the file as it was.
    EXPECT_EQ(content, ReadTestFile(path));
}

TEST_F(V3EngineTest, RepairRefusesWhatItCannotDo)
{
    const std::string path = WriteTestFile("eicar.com", "x" + TestVirusText());
    const AhnCheckRecord* found = s_Engine.checkFile(path.c_str());
    ASSERT_NE(nullptr, found);
    const AhnCheckRecord record = *found;
    AhnCheckRecord unknown = record;
    unknown.VirusCode = 999;
    EXPECT_EQ(AHN_REPAIR_BAD_RECORD, s_Engine.repairFile(path.c_str(), nullptr));
    EXPECT_EQ(AHN_REPAIR_BAD_RECORD, s_Engine.repairFile(path.c_str(), &unknown));
    EXPECT_EQ(AHN_REPAIR_OPEN_FAILED,
              s_Engine.repairFile((m_Folder + "\\absent.com").c_str(), &record));
    EXPECT_EQ(AHN_REPAIR_UNKNOWN, s_Engine.getRepairStatus(999));
    EXPECT_STREQ("", s_Engine.getVirusName(999));
    // Nothing of that was allowed to touch the file.
    EXPECT_EQ("x" + TestVirusText(), ReadTestFile(path));
}

}  // namespace
