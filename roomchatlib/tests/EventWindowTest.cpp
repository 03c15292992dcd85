#include "TestLoop.h"
#include "WinsockEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CRecorder : public CWinsockEventCallback {
public:
    void WinsockEventCallback(HWND, UINT message, WPARAM wParam, LPARAM) override
    {
        Calls.push_back(std::make_pair(message, wParam));
    }
    using CWinsockEventCallback::Deregister;
    using CWinsockEventCallback::Register;
    std::vector<std::pair<UINT, WPARAM>> Calls;
};

TEST(EventWindow, CreatedOnce)
{
    TestLoop_Start();
    HWND first = WSCGetEventWindow();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0, WSCCreateEventWindow(GetModuleHandleA(nullptr), nullptr));
    EXPECT_EQ(first, WSCGetEventWindow());
    char name[64] = {};
    GetClassNameA(first, name, sizeof name);
    EXPECT_STREQ("WSAEventWindow2", name);
}

TEST(EventWindow, RoutesMessagesByHandleAndKind)
{
    TestLoop_Start();
    HWND window = WSCGetEventWindow();
    CRecorder task, socket, intruder;
    const UINT_PTR handle = 0x1234;
    task.Register(handle, WSC_KIND_TASK);
    socket.Register(handle, WSC_KIND_SOCKET);
    // A second receiver for the same record is refused; the first stays.
    intruder.Register(handle, WSC_KIND_TASK);

    for (UINT message = WM_USER; message <= WM_USER + 7; ++message)
        EXPECT_EQ(0, SendMessageA(window, message, handle, 0)) << "message " << message;

    std::vector<std::pair<UINT, WPARAM>> tasks, sockets;
    for (UINT message = WM_USER; message <= WM_USER + 5; ++message)
        tasks.push_back(std::make_pair(message, handle));
    sockets.push_back(std::make_pair(WM_USER + 6, handle));
    EXPECT_EQ(tasks, task.Calls);
    EXPECT_EQ(sockets, socket.Calls);
    EXPECT_TRUE(intruder.Calls.empty());

    // After deregistering, messages for the handle are dropped.
    task.Deregister(handle, WSC_KIND_TASK);
    socket.Deregister(handle, WSC_KIND_SOCKET);
    task.Calls.clear();
    socket.Calls.clear();
    EXPECT_EQ(0, SendMessageA(window, WM_USER + 1, handle, 0));
    EXPECT_EQ(0, SendMessageA(window, WM_USER + 6, handle, 0));
    EXPECT_TRUE(task.Calls.empty());
    EXPECT_TRUE(socket.Calls.empty());
}

}  // namespace
