// The library as the dial-up code binds it: loaded by name, all nine
// functions looked up by name.
#include "DialKit.h"

#include <gtest/gtest.h>

namespace {

struct DialKit {
    HMODULE module = nullptr;
    GetRasStateProc getRasState = nullptr;
    GetEntryListProc getEntryList = nullptr;
    GetEntryListCountProc getEntryListCount = nullptr;
    NewEntryProc newEntry = nullptr;
    EnumDevicesProc enumDevices = nullptr;
    GetEntryPropertiesProc getEntryProperties = nullptr;
    SetEntryPropertiesProc setEntryProperties = nullptr;
    DialingProc dialing = nullptr;
    HangUpProc hangUp = nullptr;
};

class DialKitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_Kit.module = LoadLibraryA("dialkit.dll");
        ASSERT_NE(nullptr, s_Kit.module) << "error " << GetLastError();
        struct Export {
            const char* name;
            FARPROC* slot;
        } exports[] = {
            {"GetRasState", reinterpret_cast<FARPROC*>(&s_Kit.getRasState)},
            {"GetEntryList", reinterpret_cast<FARPROC*>(&s_Kit.getEntryList)},
            {"GetEntryListCount", reinterpret_cast<FARPROC*>(&s_Kit.getEntryListCount)},
            {"NewEntry", reinterpret_cast<FARPROC*>(&s_Kit.newEntry)},
            {"EnumDevices", reinterpret_cast<FARPROC*>(&s_Kit.enumDevices)},
            {"GetEntryProperties", reinterpret_cast<FARPROC*>(&s_Kit.getEntryProperties)},
            {"SetEntryProperties", reinterpret_cast<FARPROC*>(&s_Kit.setEntryProperties)},
            {"Dialing", reinterpret_cast<FARPROC*>(&s_Kit.dialing)},
            {"HangUp", reinterpret_cast<FARPROC*>(&s_Kit.hangUp)},
        };
        for (const Export& e : exports) {
            *e.slot = GetProcAddress(s_Kit.module, e.name);
            ASSERT_NE(nullptr, *e.slot) << "export " << e.name;
        }
    }

    static DialKit s_Kit;
};

DialKit DialKitTest::s_Kit;

TEST_F(DialKitTest, ReportsNoConnectionNoEntriesNoDevices)
{
    EXPECT_EQ(DIALKIT_STATE_DISCONNECTED, s_Kit.getRasState(nullptr));
    // An empty list is not a failure: the pointer is there, the count is 0.
    EXPECT_NE(nullptr, s_Kit.getEntryList(nullptr));
    EXPECT_EQ(0, s_Kit.getEntryListCount(nullptr));
    int count = -1;
    EXPECT_NE(nullptr, s_Kit.enumDevices(nullptr, &count));
    EXPECT_EQ(0, count);
    EXPECT_EQ(nullptr, s_Kit.enumDevices(nullptr, nullptr));
    EXPECT_EQ(nullptr, s_Kit.getEntryProperties(nullptr, 0, "Office"));
}

TEST_F(DialKitTest, DialingFailsAndLeavesTheLineDown)
{
    // The sequence the dialing dialog runs for a phone-list entry.
    EXPECT_EQ(0, s_Kit.newEntry(nullptr, 0, "Quill", "9,01410", "", "modem", "Modem"));
    EXPECT_EQ(0, s_Kit.getEntryListCount(nullptr)) << "a failed NewEntry made an entry";
    EXPECT_EQ(0, s_Kit.dialing(nullptr, "Quill", "", ""));
    EXPECT_EQ(DIALKIT_STATE_DISCONNECTED, s_Kit.getRasState(nullptr));
    EXPECT_EQ(1, s_Kit.hangUp(nullptr));
    EXPECT_EQ(0, s_Kit.setEntryProperties(nullptr, 0, "Quill", nullptr));
    EXPECT_EQ(DIALKIT_STATE_DISCONNECTED, s_Kit.getRasState(nullptr));
}

}  // namespace
