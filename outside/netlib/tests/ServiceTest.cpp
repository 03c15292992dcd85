// Starting the service, and what a caller can do before it runs.
#include "TestListener.h"

#include <gtest/gtest.h>

namespace {

// The service is started once per process, so its start-up is checked
// here, before any test runs.
class CNetServiceEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const nsCID netService = NS_NETSERVICE_CID;
        nsIURL* url = nullptr;
        ASSERT_EQ(NS_OK, NS_NewURL(&url, nsString("http://127.0.0.1:1/")));
        CTestListener* listener = CTestListener::Create();
        EXPECT_EQ(NS_ERROR_NOT_INITIALIZED, url->Open(listener)) << "open before the service started";
        url->Release();
        listener->Release();

        EXPECT_EQ(NS_ERROR_FACTORY_NOT_REGISTERED, NS_InitINetService()) << "no class registered";
        EXPECT_EQ(NS_OK, nsRepository::RegisterFactory(netService, "other.dll"));
        EXPECT_EQ(NS_ERROR_FACTORY_NOT_REGISTERED, NS_InitINetService()) << "class registered for another library";
        EXPECT_EQ(NS_OK, nsRepository::RegisterFactory(netService, "NETLIB.DLL"));
        ASSERT_EQ(NS_OK, NS_InitINetService()) << "registered again for this library, in another case";
        EXPECT_EQ(NS_OK, NS_InitINetService()) << "second start on the same thread";
        NS_SetLogFilePtr(TestLogHook);
    }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CNetServiceEnvironment);

TEST(NetService, StartsOnlyOnItsOwnThread)
{
    nsresult other = NS_OK;
    HANDLE thread = CreateThread(
        nullptr, 0,
        [](void* param) -> DWORD {
            *static_cast<nsresult*>(param) = NS_InitINetService();
            return 0;
        },
        &other, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_EQ(NS_ERROR_FAILURE, other);
}

TEST(NetService, StringKeepsBytes)
{
    const char text[] = "\xc7\xd1\xb1\xdb text";
    nsString copy(text);
    EXPECT_STREQ(text, copy.GetBuffer());
    EXPECT_EQ(sizeof text - 1, copy.Length());
    nsString empty(nullptr);
    EXPECT_STREQ("", empty.GetBuffer());
    EXPECT_EQ(0u, empty.Length());
}

} // namespace
