// The handle tracker's lists and the log hook its lines go through.
#include "SkinResCopy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

typedef HMODULE (*GetResourceHandleFn)(void);
typedef int (*SetLogFn)(SkinResLogProc);
typedef SkinResLogProc (*GetLogFn)(void);
typedef void (*InsertFn)(int, HANDLE, size_t, const char*, int);
typedef size_t (*RemoveFn)(int, HANDLE, const char*, int);
typedef void (*PrintFn)(void);
typedef BOOL (*DeleteFn)(HGDIOBJ, const char*, int);

HANDLE FakeHandle(uintptr_t n)
{
    return reinterpret_cast<HANDLE>(n);
}

std::string LogText()
{
    std::string all;
    for (const std::string& line : Test_Log())
        all += line;
    return all;
}

// A fresh library whose flags come from its ini; the flags are read with
// the language-resource library.
class SysmanTest : public testing::Test {
protected:
    void Start(int memoryLogging, int logRscMan)
    {
        char ini[128];
        snprintf(ini, sizeof ini, "[Default]\r\nMemoryLogging=%d\r\nLogRscMan=%d\r\n", memoryLogging,
                 logRscMan);
        m_copy.Write("KeloMsgr.ini", ini);
        ASSERT_TRUE(m_copy.Load());
        ASSERT_NE(nullptr, m_copy.Export<GetResourceHandleFn>(2)());
        m_insert = m_copy.Export<InsertFn>(12);
        m_remove = m_copy.Export<RemoveFn>(13);
        m_print = m_copy.Export<PrintFn>(14);
        m_delete = m_copy.Export<DeleteFn>(15);
        Test_ClearLog();
        m_copy.Export<SetLogFn>(10)(Test_CollectLog);
    }

    void TearDown() override
    {
        if (m_copy.Module() != nullptr)
            m_copy.Export<SetLogFn>(10)(nullptr);
    }

    std::vector<std::string> Dump()
    {
        Test_ClearLog();
        m_print();
        return Test_Log();
    }

    CSkinResCopy m_copy;
    InsertFn m_insert = nullptr;
    RemoveFn m_remove = nullptr;
    PrintFn m_print = nullptr;
    DeleteFn m_delete = nullptr;
};

TEST_F(SysmanTest, InsertThenRemoveGivesTheSizeBack)
{
    Start(1, 0);
    m_insert(0, FakeHandle(0x1234), 48, "a.cpp", 10);
    EXPECT_EQ(48u, m_remove(0, FakeHandle(0x1234), "a.cpp", 11));
    EXPECT_EQ("", LogText()) << "nothing logged without LogRscMan";
    std::vector<std::string> dump = Dump();
    ASSERT_EQ(1u, dump.size()) << LogText();
    EXPECT_EQ("0 : Total size = 0\n", dump[0]);
}

TEST_F(SysmanTest, RemoveOfUnknownHandleIsAnError)
{
    Start(1, 0);
    m_insert(3, FakeHandle(0x50), 7, "a.cpp", 1);
    EXPECT_EQ(0u, m_remove(3, FakeHandle(0x51), "b.cpp", 22));
    EXPECT_EQ(0u, m_remove(2, FakeHandle(0x50), "b.cpp", 23)) << "other list";
    EXPECT_EQ(0u, m_remove(3, nullptr, "b.cpp", 24)) << "null handle";
    ASSERT_EQ(2u, Test_Log().size()) << LogText();
    EXPECT_EQ("ERROR : SYSMAN_REMOVE. [00000051] not in SYSMAN List. b.cpp, 22\n", Test_Log()[0]);
    // An entry of size 0 is found all the same.
    m_insert(3, FakeHandle(0x60), 0, "c.cpp", 5);
    Test_ClearLog();
    EXPECT_EQ(0u, m_remove(3, FakeHandle(0x60), "c.cpp", 6));
    EXPECT_EQ("", LogText());
}

TEST_F(SysmanTest, DumpSortsByTimeOfInsertion)
{
    Start(1, 0);
    m_insert(2, FakeHandle(0xA), 1, "first.cpp", 1);
    Sleep(20);
    m_insert(2, FakeHandle(0xB), 2, "second.cpp", 2);
    Sleep(20);
    m_insert(2, FakeHandle(0xC), 4, "third.cpp", 3);
    EXPECT_EQ(1u, m_remove(2, FakeHandle(0xA), "first.cpp", 9));
    Sleep(20);
    m_insert(2, FakeHandle(0xD), 8, "fourth.cpp", 4); // reuses the first entry
    std::vector<std::string> dump = Dump();
    ASSERT_EQ(4u, dump.size()) << LogText();
    EXPECT_NE(std::string::npos, dump[0].find("] second.cpp-2, 0000000B-2\n")) << dump[0];
    EXPECT_EQ(0u, dump[0].find("2-0 : [")) << dump[0];
    EXPECT_NE(std::string::npos, dump[1].find("] third.cpp-3, 0000000C-4\n")) << dump[1];
    EXPECT_NE(std::string::npos, dump[2].find("] fourth.cpp-4, 0000000D-8\n")) << dump[2];
    EXPECT_EQ("2 : Total size = 14\n", dump[3]);
}

TEST_F(SysmanTest, ListGrowsPastAThousandEntries)
{
    Start(1, 0);
    const uintptr_t count = 2001;
    for (uintptr_t i = 1; i <= count; ++i)
        m_insert(4, FakeHandle(i), i, "grow.cpp", static_cast<int>(i));
    EXPECT_EQ("", LogText()) << "no allocation failure";
    std::vector<std::string> dump = Dump();
    ASSERT_EQ(count + 1, dump.size());
    EXPECT_EQ("4 : Total size = " + std::to_string(count * (count + 1) / 2) + "\n", dump.back());
    for (uintptr_t i = count; i >= 1; --i)
        ASSERT_EQ(i, m_remove(4, FakeHandle(i), "grow.cpp", 0)) << "handle " << i;
    EXPECT_EQ("4 : Total size = 0\n", Dump().back());
}

TEST_F(SysmanTest, ListsOffRecordNothing)
{
    Start(0, 0);
    m_insert(0, FakeHandle(0x10), 5, "a.cpp", 1);
    EXPECT_EQ(1u, m_remove(0, FakeHandle(0x10), "a.cpp", 2));
    EXPECT_EQ(1u, m_remove(0, FakeHandle(0x99), "a.cpp", 3)) << "unknown handles too";
    EXPECT_TRUE(Dump().empty()) << LogText();
}

TEST_F(SysmanTest, ListNumbersOutsideTheListsAreIgnored)
{
    Start(1, 0);
    for (int list : {-1, 5, 1000}) {
        m_insert(list, FakeHandle(0x70), 3, "a.cpp", 1);
        EXPECT_EQ(0u, m_remove(list, FakeHandle(0x70), "a.cpp", 2)) << "list " << list;
    }
    EXPECT_TRUE(Dump().empty()) << LogText();
}

TEST_F(SysmanTest, DeleteObjectRemovesFromListOne)
{
    Start(1, 0);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    m_insert(1, brush, 64, "paint.cpp", 7);
    EXPECT_TRUE(m_delete(brush, "paint.cpp", 8));
    EXPECT_EQ("1 : Total size = 0\n", Dump().back());
    EXPECT_FALSE(m_delete(nullptr, "paint.cpp", 9));
    Test_ClearLog();
    EXPECT_FALSE(m_delete(brush, "paint.cpp", 10)) << "already deleted";
    EXPECT_NE(std::string::npos, LogText().find("cannot delete object. paint.cpp, 10\n")) << LogText();
}

TEST_F(SysmanTest, CallsAreLoggedWithLogRscMan)
{
    Start(0, 1);
    m_insert(0, FakeHandle(0xBEEF), 12, "log.cpp", 3);
    m_remove(0, FakeHandle(0xBEEF), "log.cpp", 4);
    ASSERT_EQ(2u, Test_Log().size()) << LogText();
    EXPECT_EQ("SYSMAN_InsertHandle. [0000BEEF-12] log.cpp, 3\n", Test_Log()[0]);
    EXPECT_EQ("SYSMAN_RemoveHandle. [0000BEEF] log.cpp, 4\n", Test_Log()[1]);
}

TEST_F(SysmanTest, LogHook)
{
    Start(0, 1);
    EXPECT_EQ(&Test_CollectLog, m_copy.Export<GetLogFn>(11)());

    // A line longer than the buffer is cut at 2,047 characters.
    std::string file(3000, 'f');
    m_insert(0, FakeHandle(1), 1, file.c_str(), 1);
    ASSERT_EQ(1u, Test_Log().size());
    EXPECT_EQ(2047u, Test_Log()[0].size());
    EXPECT_EQ(0u, Test_Log()[0].find("SYSMAN_InsertHandle. [00000001-1] fff"));

    // Without a callback nothing is written anywhere.
    EXPECT_EQ(1, m_copy.Export<SetLogFn>(10)(nullptr));
    EXPECT_EQ(nullptr, m_copy.Export<GetLogFn>(11)());
    Test_ClearLog();
    m_insert(0, FakeHandle(2), 1, "quiet.cpp", 1);
    m_remove(0, FakeHandle(3), "quiet.cpp", 2);
    EXPECT_TRUE(Test_Log().empty()) << LogText();
}

} // namespace
