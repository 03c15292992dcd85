// A process ended in the middle of a save leaves the old store or the new
// one, whole.
#include "StoreFixture.h"

#include "FileUtil.h"

#include <windows.h>

namespace {

TEST_F(CStoreTest, KilledSaveLeavesAWholeStore)
{
    const std::string path = m_Folder->File("kill.rcv");
    const std::string saver = Test_ExeFolder() + "\\msgstore_saver.exe";
    ASSERT_TRUE(Test_Exists(saver)) << saver;
    // Different moments of a save cycle; each kill lands somewhere in it.
    const DWORD delays[] = {40, 75, 110, 160, 230};
    for (DWORD delay : delays) {
        std::string command = "\"" + saver + "\" \"" + path + "\"";
        STARTUPINFOA startup = {sizeof startup};
        PROCESS_INFORMATION process = {};
        ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
        // Wait for a first store, then end the saver at the chosen moment.
        for (int i = 0; i < 400 && !Test_Exists(path); ++i)
            Sleep(10);
        Sleep(delay);
        TerminateProcess(process.hProcess, 9);
        WaitForSingleObject(process.hProcess, 5000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        const size_t count = FileIds(path).size();
        EXPECT_TRUE(count == 300 || count == 400) << "after " << delay << " ms the store holds " << count << " records";
        Util_RemoveReplaceLeftovers(m_Folder->GetPath().c_str());
    }
}

}  // namespace
