// The driver against windows of a second thread that stand for another
// program: what it finds, reads, presses and sends must reach them.
#include "DriverCommands.h"
#include "DriverWindows.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const char kClass[] = "QuillDriverTestWindow";
const int kEditId = 101;
const int kButtonId = 102;
const int kDisabledId = 103;
const int kMouseButtonId = 104;
const int kSkinnedId = 105;
const int kRichEditId = 106;
const char kMouseButtonClass[] = "QuillDriverTestMouseButton";
const COLORREF kFace = RGB(200, 30, 60);
// Opens a popup menu; what it returns is recorded with kMenuChoice.
const UINT kOpenMenu = WM_USER + 1;
const LPARAM kMenuChoice = -7;

struct CReceived {
    std::mutex Lock;
    std::vector<std::pair<WPARAM, LPARAM>> Commands;
    std::vector<std::pair<ULONG_PTR, std::string>> CopyData;
};

CReceived g_Received;

LRESULT CALLBACK TestWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        // The rich edit's own focus notices are no command of the driver's.
        if (lParam && GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == kRichEditId)
            return 0;
        std::lock_guard<std::mutex> hold(g_Received.Lock);
        g_Received.Commands.push_back({wParam, lParam});
        return 0;
    }
    case WM_COPYDATA: {
        const COPYDATASTRUCT* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        std::lock_guard<std::mutex> hold(g_Received.Lock);
        g_Received.CopyData.push_back(
            {data->dwData, std::string(static_cast<const char*>(data->lpData), data->cbData ? data->cbData - 1 : 0)});
        return 1;
    }
    case WM_ERASEBKGND: {
        RECT rect;
        GetClientRect(window, &rect);
        HBRUSH brush = CreateSolidBrush(kFace);
        FillRect(reinterpret_cast<HDC>(wParam), &rect, brush);
        DeleteObject(brush);
        return 1;
    }
    case WM_USER:
        DestroyWindow(window);
        return 0;
    case kOpenMenu: {
        // A state menu as the messenger's: items, a separator, more items.
        HMENU menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 11, "one");
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, 12, "two");
        AppendMenuA(menu, MF_STRING, 13, "three");
        const UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, 60, 60, 0, window, nullptr);
        DestroyMenu(menu);
        std::lock_guard<std::mutex> hold(g_Received.Lock);
        g_Received.Commands.push_back({chosen, kMenuChoice});
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A drawn button that knows only the mouse, like the skin's buttons: a
// press and a release over it click.
LRESULT CALLBACK MouseButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        SetPropA(window, "pressed", reinterpret_cast<HANDLE>(1));
        return 0;
    case WM_LBUTTONUP:
        if (RemovePropA(window, "pressed"))
            SendMessageA(GetParent(window), WM_COMMAND, GetDlgCtrlID(window), reinterpret_cast<LPARAM>(window));
        return 0;
    case BM_CLICK:
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A top-level window with an edit and three buttons, run by its own thread
// like a window of another program. Created after the delay. A skinned one
// also has a hidden button and one moved out of sight under a drawn one of
// the same id, as skinned dialogs have.
class CTestProgram {
  public:
    CTestProgram(const char* title, DWORD delayMs = 0, bool skinned = false) : m_Title(title), m_Skinned(skinned)
    {
        m_Thread = std::thread([this, delayMs]() { Run(delayMs); });
        if (!delayMs)
            while (!m_Ready)
                Sleep(5);
    }
    ~CTestProgram()
    {
        Close();
        m_Thread.join();
    }
    void Close()
    {
        while (!m_Ready)
            Sleep(5);
        if (m_Window)
            PostMessageA(m_Window, WM_USER, 0, 0);
    }
    HWND Window() const { return m_Window; }

  private:
    void Run(DWORD delayMs)
    {
        Sleep(delayMs);
        m_Window = CreateWindowExA(0, kClass, m_Title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 320, 200,
                                   nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        HMENU edit = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId));
        CreateWindowExA(0, "EDIT", "\xBE\xC8\xB3\xE7 quill", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24, m_Window, edit,
                        nullptr, nullptr);
        LoadLibraryA("riched20.dll");
        CreateWindowExA(0, "RichEdit20A", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 220, 10, 90, 30,
                        m_Window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kRichEditId)), nullptr, nullptr);
        CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE, 10, 50, 80, 24, m_Window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)), nullptr, nullptr);
        CreateWindowExA(0, "BUTTON", "No", WS_CHILD | WS_VISIBLE | WS_DISABLED, 100, 50, 80, 24, m_Window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDisabledId)), nullptr, nullptr);
        CreateWindowExA(0, kMouseButtonClass, "", WS_CHILD | WS_VISIBLE, 190, 50, 24, 24, m_Window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMouseButtonId)), nullptr, nullptr);
        if (m_Skinned) {
            HMENU skinned = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSkinnedId));
            CreateWindowExA(0, "BUTTON", "hidden", WS_CHILD, 10, 90, 80, 24, m_Window, skinned, nullptr, nullptr);
            CreateWindowExA(0, "BUTTON", "out of sight", WS_CHILD | WS_VISIBLE, 400, 0, 80, 24, m_Window, skinned,
                            nullptr, nullptr);
            CreateWindowExA(0, kMouseButtonClass, "drawn", WS_CHILD | WS_VISIBLE, 100, 90, 80, 24, m_Window,
                            skinned, nullptr, nullptr);
        }
        UpdateWindow(m_Window);
        m_Ready = true;
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        m_Window = nullptr;
    }

    std::string m_Title;
    bool m_Skinned;
    std::atomic<HWND> m_Window{nullptr};
    std::atomic<bool> m_Ready{false};
    std::thread m_Thread;
};

class DriverTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = TestWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClass;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        RegisterClassA(&wc);
        wc.lpfnWndProc = MouseButtonProc;
        wc.lpszClassName = kMouseButtonClass;
        RegisterClassA(&wc);
    }
    void SetUp() override
    {
        std::lock_guard<std::mutex> hold(g_Received.Lock);
        g_Received.Commands.clear();
        g_Received.CopyData.clear();
    }

    int Run(const std::vector<std::string>& args)
    {
        return Drive_RunCommand(args, &m_Output, &m_Error);
    }
    static std::string Handle(HWND window)
    {
        char text[32];
        snprintf(text, sizeof(text), "0x%llX", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
        return text;
    }
    // Waits for what the other thread gets from a queued message.
    static std::vector<std::pair<WPARAM, LPARAM>> CommandsAfterQueue()
    {
        for (int i = 0; i < 100; ++i) {
            {
                std::lock_guard<std::mutex> hold(g_Received.Lock);
                if (!g_Received.Commands.empty())
                    break;
            }
            Sleep(10);
        }
        Sleep(50);
        std::lock_guard<std::mutex> hold(g_Received.Lock);
        return g_Received.Commands;
    }

    std::string m_Output;
    std::string m_Error;
};

TEST_F(DriverTest, FindsWindowsByClassTitleAndProcess)
{
    CTestProgram first("first window");
    CTestProgram second("second window");
    const std::string pid = std::to_string(GetCurrentProcessId());

    ASSERT_EQ(DRIVE_DONE, Run({"find", "-class", kClass, "-title", "second window"})) << m_Error;
    EXPECT_EQ(Handle(second.Window()) + "\n", m_Output);
    ASSERT_EQ(DRIVE_DONE, Run({"find", "-class", "QUILLDRIVERTESTWINDOW", "-title", "first window", "-pid", pid}));
    EXPECT_EQ(Handle(first.Window()) + "\n", m_Output) << "class names compare case-blind";

    ASSERT_EQ(DRIVE_DONE, Run({"list", "-class", kClass, "-visible"}));
    EXPECT_NE(std::string::npos, m_Output.find(Handle(first.Window()) + " " + pid + " visible " + kClass +
                                               " \"first window\""))
        << m_Output;
    EXPECT_NE(std::string::npos, m_Output.find("\"second window\"")) << m_Output;

    const std::vector<std::vector<std::string>> misses = {
        {"find", "-class", kClass, "-title", "second"},
        {"find", "-class", kClass, "-pid", std::to_string(GetCurrentProcessId() + 4)},
        {"find", "-class", "NoSuchClassAnywhere"},
        {"find", "-hwnd", "0x7FFFFFF0"},
    };
    for (const auto& args : misses) {
        EXPECT_EQ(DRIVE_FAILED, Run(args)) << args[1] << " " << args[2];
        EXPECT_EQ("no such window", m_Error) << args[1] << " " << args[2];
        EXPECT_EQ("", m_Output) << args[1] << " " << args[2];
    }
}

TEST_F(DriverTest, WaitsForAWindowToComeAndToGo)
{
    CTestProgram late("late window", 400);
    ASSERT_EQ(DRIVE_DONE, Run({"wait", "-class", kClass, "-title", "late window", "-timeout", "10000"})) << m_Error;
    EXPECT_EQ(Handle(late.Window()) + "\n", m_Output);

    EXPECT_EQ(DRIVE_FAILED, Run({"gone", "-class", kClass, "-title", "late window", "-timeout", "200"}));
    late.Close();
    EXPECT_EQ(DRIVE_DONE, Run({"gone", "-class", kClass, "-title", "late window", "-timeout", "10000"})) << m_Error;
    EXPECT_EQ(DRIVE_FAILED, Run({"wait", "-class", kClass, "-title", "late window", "-timeout", "300"}));
}

TEST_F(DriverTest, ReadsTextsOfTheWindowAndItsControls)
{
    CTestProgram program("\xB7\xCE\xB1\xD7\xC0\xCE quill");
    const std::string window = Handle(program.Window());
    ASSERT_EQ(DRIVE_DONE, Run({"text", "-hwnd", window, "-control", std::to_string(kEditId)})) << m_Error;
    EXPECT_EQ("\xBE\xC8\xB3\xE7 quill\n", m_Output) << "an edit answers from its own thread";
    ASSERT_EQ(DRIVE_DONE, Run({"text", "-hwnd", window}));
    EXPECT_EQ("\xB7\xCE\xB1\xD7\xC0\xCE quill\n", m_Output);
    EXPECT_EQ(DRIVE_FAILED, Run({"text", "-hwnd", window, "-control", "999"}));
}

TEST_F(DriverTest, ClicksOnlyButtonsAUserCouldPress)
{
    CTestProgram program("buttons");
    const std::string window = Handle(program.Window());
    EXPECT_EQ(DRIVE_FAILED, Run({"click", "-hwnd", window, "-control", std::to_string(kDisabledId)}));
    EXPECT_EQ(DRIVE_FAILED, Run({"click", "-hwnd", window, "-control", "999"}));
    ASSERT_EQ(DRIVE_DONE, Run({"click", "-hwnd", window, "-control", std::to_string(kButtonId)})) << m_Error;
    const auto commands = CommandsAfterQueue();
    ASSERT_EQ(1u, commands.size()) << "only the enabled button reaches its window";
    EXPECT_EQ(MAKEWPARAM(kButtonId, BN_CLICKED), commands[0].first);
}

TEST_F(DriverTest, TypesOverWhatAControlHeld)
{
    CTestProgram program("typing");
    const std::string window = Handle(program.Window());
    const std::string edit = std::to_string(kEditId);
    // Keys for plain text; a Korean text is set whole.
    for (const std::string typed : {"bob@127.0.0.1", "\xB9\xE8 bob"}) {
        ASSERT_EQ(DRIVE_DONE, Run({"type", "-hwnd", window, "-control", edit, "-text", typed})) << m_Error;
        std::string text;
        for (int i = 0; i < 100 && text != typed + "\n"; ++i) {
            Sleep(10);
            ASSERT_EQ(DRIVE_DONE, Run({"text", "-hwnd", window, "-control", edit}));
            text = m_Output;
        }
        EXPECT_EQ(typed + "\n", text) << "the old text is replaced";
    }
    EXPECT_EQ(DRIVE_FAILED, Run({"type", "-hwnd", window, "-control", std::to_string(kDisabledId), "-text", "x"}));
}

// Korean in code page 949 goes into a plain edit and a rich edit whole and
// comes back whole: a rich edit of the A kind counts characters, not bytes.
TEST_F(DriverTest, TypesAndReadsKoreanInEditsAndRichEdits)
{
    CTestProgram program("korean typing");
    const std::string window = Handle(program.Window());
    const std::string hello = "\xBE\xC8\xB3\xE7\xC7\xCF\xBC\xBC\xBF\xE4";  // five syllables
    const struct {
        const char* name;
        int control;
        std::string typed;
    } cases[] = {
        {"edit", kEditId, hello},
        {"rich edit", kRichEditId, hello},
        {"rich edit, mixed", kRichEditId, "bob " + hello + " 123"},
        {"rich edit, plain", kRichEditId, "plain text"},
    };
    for (const auto& c : cases) {
        const std::string control = std::to_string(c.control);
        ASSERT_EQ(DRIVE_DONE, Run({"type", "-hwnd", window, "-control", control, "-text", c.typed}))
            << c.name << ": " << m_Error;
        std::string text;
        for (int i = 0; i < 100 && text != c.typed + "\n"; ++i) {
            Sleep(10);
            ASSERT_EQ(DRIVE_DONE, Run({"text", "-hwnd", window, "-control", control})) << c.name;
            text = m_Output;
        }
        EXPECT_EQ(c.typed + "\n", text) << c.name;
    }
}

TEST_F(DriverTest, ClicksButtonsOfTheirOwnKindWithTheMouse)
{
    CTestProgram program("drawn button");
    const std::string window = Handle(program.Window());
    ASSERT_EQ(DRIVE_DONE, Run({"click", "-hwnd", window, "-control", std::to_string(kMouseButtonId)})) << m_Error;
    const auto commands = CommandsAfterQueue();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(static_cast<WPARAM>(kMouseButtonId), commands[0].first);
}

TEST_F(DriverTest, WorksTheControlOfAnIdThatTheUserSees)
{
    CTestProgram program("skinned", 0, true);
    const std::string window = Handle(program.Window());
    ASSERT_EQ(DRIVE_DONE, Run({"click", "-hwnd", window, "-control", std::to_string(kSkinnedId)})) << m_Error;
    const auto commands = CommandsAfterQueue();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(static_cast<WPARAM>(kSkinnedId), commands[0].first);
    HWND pressed = reinterpret_cast<HWND>(commands[0].second);
    char text[32] = "";
    GetWindowTextA(pressed, text, sizeof(text));
    EXPECT_STREQ("drawn", text) << "the drawn button, not a hidden or out-of-sight one, takes the click";
    ASSERT_EQ(DRIVE_DONE, Run({"text", "-hwnd", window, "-control", std::to_string(kSkinnedId)}));
    EXPECT_EQ("drawn\n", m_Output);
}

TEST_F(DriverTest, ListsTheChildrenOfAWindow)
{
    CTestProgram program("children");
    const std::string window = Handle(program.Window());
    ASSERT_EQ(DRIVE_DONE, Run({"list", "-parent", window, "-class", "Button"})) << m_Error;
    EXPECT_EQ(2, std::count(m_Output.begin(), m_Output.end(), '\n')) << m_Output;
    EXPECT_NE(std::string::npos, m_Output.find("Button \"OK\" id " + std::to_string(kButtonId))) << m_Output;
    ASSERT_EQ(DRIVE_DONE, Run({"list", "-parent", window, "-visible"}));
    EXPECT_EQ(5, std::count(m_Output.begin(), m_Output.end(), '\n')) << m_Output;
    ASSERT_EQ(DRIVE_DONE, Run({"list", "-parent", "0x7FFFFFF0"}));
    EXPECT_EQ("", m_Output) << "a window that is not there has no children";
}

TEST_F(DriverTest, DeliversCommandsMessagesAndCopyData)
{
    CTestProgram program("commands");
    const std::string window = Handle(program.Window());
    ASSERT_EQ(DRIVE_DONE, Run({"command", "-hwnd", window, "-id", "40203"})) << m_Error;
    ASSERT_EQ(DRIVE_DONE, Run({"command", "-hwnd", window, "-id", "0x9C46", "-lparam", "-1", "-send"})) << m_Error;
    ASSERT_EQ(DRIVE_DONE, Run({"post", "-hwnd", window, "-msg", "0x0111", "-wparam", "7", "-lparam", "8"}));
    ASSERT_EQ(DRIVE_DONE, Run({"send", "-hwnd", window, "-msg", std::to_string(WM_GETTEXTLENGTH)}));
    EXPECT_EQ(std::to_string(strlen("commands")) + "\n", m_Output) << "the window's own answer";
    // A sent message overtakes queued ones, so only what arrived counts.
    auto commands = CommandsAfterQueue();
    std::sort(commands.begin(), commands.end());
    const std::vector<std::pair<WPARAM, LPARAM>> expected = {{7, 8}, {40006, -1}, {40203, 0}};
    EXPECT_EQ(expected.size(), commands.size());
    for (size_t i = 0; i < expected.size() && i < commands.size(); ++i) {
        EXPECT_EQ(expected[i].first, commands[i].first) << "message " << i;
        EXPECT_EQ(expected[i].second, commands[i].second) << "message " << i;
    }

    ASSERT_EQ(DRIVE_DONE, Run({"copydata", "-hwnd", window, "-text", "quill://chat?room=1&id=bob"})) << m_Error;
    EXPECT_EQ("1\n", m_Output);
    ASSERT_EQ(DRIVE_DONE, Run({"copydata", "-hwnd", window, "-data", "131", "-text", ""}));
    std::lock_guard<std::mutex> hold(g_Received.Lock);
    ASSERT_EQ(2u, g_Received.CopyData.size());
    EXPECT_EQ(0u, g_Received.CopyData[0].first);
    EXPECT_EQ("quill://chat?room=1&id=bob", g_Received.CopyData[0].second) << "the text with its zero, whole";
    EXPECT_EQ(131u, g_Received.CopyData[1].first);
    EXPECT_EQ("", g_Received.CopyData[1].second);
}

TEST_F(DriverTest, ChoosesAnItemOfAnOpenPopupMenuPastItsSeparators)
{
    CTestProgram program("menus");
    const std::string pid = std::to_string(GetCurrentProcessId());
    const struct {
        const char* Item;
        WPARAM Chosen;
    } cases[] = {{"0", 11}, {"1", 12}, {"2", 13}};
    for (const auto& c : cases) {
        {
            std::lock_guard<std::mutex> hold(g_Received.Lock);
            g_Received.Commands.clear();
        }
        ASSERT_TRUE(PostMessageA(program.Window(), kOpenMenu, 0, 0));
        ASSERT_EQ(DRIVE_DONE, Run({"menu", "-class", "#32768", "-pid", pid, "-visible", "-item", c.Item, "-timeout",
                                   "10000"}))
            << m_Error;
        const auto commands = CommandsAfterQueue();
        ASSERT_EQ(1u, commands.size()) << "item " << c.Item;
        EXPECT_EQ(c.Chosen, commands[0].first) << "item " << c.Item;
        EXPECT_EQ(kMenuChoice, commands[0].second);
        CWindowQuery menu;
        menu.ClassName = "#32768";
        menu.ProcessId = GetCurrentProcessId();
        menu.VisibleOnly = true;
        EXPECT_EQ(1, Drive_WaitGone(menu, 5000)) << "the menu stays open";
    }
    EXPECT_EQ(DRIVE_FAILED, Run({"menu", "-hwnd", Handle(program.Window()), "-item", "0"}))
        << "a window that is no menu takes no keys";
}

TEST_F(DriverTest, SavesAPictureOfTheWindowsRectangle)
{
    CTestProgram program("picture");
    const std::string path = Test_TempFolder("quill_driver_shot.png");
    DeleteFileA(path.c_str());
    ASSERT_EQ(DRIVE_DONE, Run({"shot", "-hwnd", Handle(program.Window()), "-file", path})) << m_Error;

    FILE* file = fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, file) << path;
    unsigned char head[24] = {};
    const size_t read = fread(head, 1, sizeof(head), file);
    fclose(file);
    DeleteFileA(path.c_str());
    ASSERT_EQ(sizeof(head), read);
    EXPECT_EQ(0, memcmp(head, "\x89PNG\r\n\x1A\n", 8));
    RECT rect;
    GetWindowRect(program.Window(), &rect);
    const unsigned width = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
    const unsigned height = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
    EXPECT_EQ(static_cast<unsigned>(rect.right - rect.left), width);
    EXPECT_EQ(static_cast<unsigned>(rect.bottom - rect.top), height);

    EXPECT_EQ(DRIVE_FAILED, Run({"shot", "-hwnd", Handle(program.Window()), "-file", "Z:\\no\\such\\folder\\x.png"}));
}

TEST_F(DriverTest, RefusesWrongCommandLines)
{
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{}, "no command"},
        {{"press"}, "unknown command press"},
        {{"click", "-class", kClass}, "click needs -control"},
        {{"wait", "-timeout", "soon"}, "-timeout takes a number, not soon"},
        {{"find", "-timeout", "10"}, "find does not take -timeout"},
        {{"command", "-id"}, "-id needs a value"},
        {{"post", "-hwnd", "0x10", "-msg", "12abc"}, "-msg takes a number, not 12abc"},
        {{"text", "-pid", "99999999999999999999999"}, "-pid takes a number, not 99999999999999999999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DRIVE_USAGE, Run(c.args)) << c.reason;
        EXPECT_EQ(c.reason, m_Error);
    }
}

TEST_F(DriverTest, UsageNamesEveryCommandWithItsOptions)
{
    const std::string usage = Drive_UsageText();
    const char* const lines[] = {
        "  list ", "  find ", "  wait [-timeout MS] ", "  gone [-timeout MS] ", "  text [-control ID] ",
        "  click -control ID ", "  type -control ID -text T ", "  say -control ID -text T ",
        "  command -id N [-lparam N] [-send]\n",
        "  post -msg N [-wparam N] [-lparam N] ", "  send -msg N [-wparam N] [-lparam N] ",
        "  copydata -text T [-data N] ", "  shot -file PATH.png ", "  menu -item N [-timeout MS] ",
        "-hwnd H | -class NAME | -title TEXT | -pid N | -visible | -parent H",
    };
    for (const char* line : lines)
        EXPECT_NE(std::string::npos, usage.find(line)) << "missing \"" << line << "\" in\n" << usage;
}

// The program itself, as a script runs it: its output and exit code.
TEST_F(DriverTest, ProgramPrintsTheAnswerAndExitsWithItsCode)
{
    CTestProgram program("run by a script");
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string driver = self;
    driver = driver.substr(0, driver.find_last_of('\\') + 1) + "quill_driver.exe";

    CTestProgram korean("\xB7\xCE\xB1\xD7\xC0\xCE \xC3\xA2");
    const std::string pid = std::to_string(GetCurrentProcessId());
    // Output in UTF-8 with plain line ends, for a terminal or a script.
    const struct {
        std::string arguments;
        DWORD code;
        std::string output;
    } cases[] = {
        {"find -class " + std::string(kClass) + " -title \"run by a script\"", 0, Handle(program.Window()) + "\n"},
        {"list -class " + std::string(kClass) + " -title \"\xB7\xCE\xB1\xD7\xC0\xCE \xC3\xA2\"", 0,
         Handle(korean.Window()) + " " + pid + " visible " + kClass + " \"\xEB\xA1\x9C\xEA\xB7\xB8\xEC\x9D\xB8 \xEC\xB0\xBD\"\n"},
        {"find -class NoSuchClassAnywhere", 1, ""},
        {"find -timeout 5", 2, ""},
        {"", 2, Drive_UsageText()},
    };
    for (const auto& c : cases) {
        SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
        HANDLE readEnd = nullptr;
        HANDLE writeEnd = nullptr;
        ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherit, 0));
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOA start = {};
        start.cb = sizeof(start);
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdOutput = writeEnd;
        start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        PROCESS_INFORMATION process = {};
        std::string command = "\"" + driver + "\" " + c.arguments;
        ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process))
            << driver;
        CloseHandle(writeEnd);
        std::string output;
        char buffer[256];
        DWORD read = 0;
        while (ReadFile(readEnd, buffer, sizeof(buffer), &read, nullptr) && read)
            output.append(buffer, read);
        CloseHandle(readEnd);
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 30000)) << c.arguments;
        DWORD code = 99;
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
        EXPECT_EQ(c.code, code) << c.arguments;
        EXPECT_EQ(c.output, output) << c.arguments;
    }
}

}  // namespace
