#include "RoomFixture.h"

#include "ChatLibrary.h"
#include "TestLoop.h"

#include <cstring>
#include <string>

namespace {

const char OwnerClass[] = "RoomTestOwner";

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == static_cast<UINT>(TEST_OWNER_MESSAGE)) {
        RoomFixture_RecordNotice(wParam, lParam);
        if (wParam == CHATNOTIFY_ROOMCHANNEL && lParam) {
            const auto* record = reinterpret_cast<const LONG_PTR*>(lParam);
            RoomFixture::ChannelRequests().push_back(std::to_string(record[0]) + " " + std::to_string(record[1]) +
                                                     " " + reinterpret_cast<const char*>(record[2]) + " " +
                                                     reinterpret_cast<const char*>(record[3]));
        }
        return 0;
    }
    if (message == WM_COMMAND && wParam == CHAT_COMMAND_MEMO && lParam) {
        const auto* memo = reinterpret_cast<const _CHAT_MESSAGE*>(lParam);
        RoomFixture::Memos().push_back(std::string(memo->UserId) + " " + memo->Text + " " +
                                       std::to_string(memo->Kind));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Message boxes of the rooms are answered as a user would, and their texts
// kept for the test.
BOOL CALLBACK CloseBox(HWND window, LPARAM)
{
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    if (strcmp(className, "#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    HWND text = GetDlgItem(window, 0xFFFF);
    char buffer[512] = {};
    if (text)
        GetWindowTextA(text, buffer, sizeof buffer);
    RoomFixture_RecordBox(buffer);
    // A dialog with fields gets what the test wants typed into them.
    for (const auto& field : RoomFixture::DialogInput()) {
        HWND control = GetDlgItem(window, field.first);
        if (control)
            SetWindowTextA(control, field.second.c_str());
    }
    HWND password = GetDlgItem(window, 6080);
    if (password)
        RoomFixture::PasswordLimit() = static_cast<int>(SendMessageA(password, EM_GETLIMITTEXT, 0, 0));
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

void CALLBACK BoxTimer(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), CloseBox, 0);
}

}  // namespace

const RoomFont kTestFont = {"Arial", 10, RGB(0, 0, 255), 1};

void RoomFixture_RecordNotice(WPARAM code, LPARAM value)
{
    RoomFixture::Notices().push_back({code, value});
}

void RoomFixture_RecordBox(const char* text)
{
    RoomFixture::Boxes().push_back(text);
}

std::vector<OwnerNotice>& RoomFixture::Notices()
{
    static std::vector<OwnerNotice> notices;
    return notices;
}

std::vector<std::string>& RoomFixture::ChannelRequests()
{
    static std::vector<std::string> requests;
    return requests;
}

std::map<int, std::string>& RoomFixture::DialogInput()
{
    static std::map<int, std::string> input;
    return input;
}

int& RoomFixture::PasswordLimit()
{
    static int limit;
    return limit;
}

std::vector<std::string>& RoomFixture::Memos()
{
    static std::vector<std::string> memos;
    return memos;
}

std::vector<std::string>& RoomFixture::Boxes()
{
    static std::vector<std::string> boxes;
    return boxes;
}

void RoomFixture::SetUp()
{
    static bool started = false;
    if (!started) {
        started = true;
        TestLoop_Start();
        ChatLib_Attach(GetModuleHandleA(nullptr));
        // Votes end after 300 ms in these tests.
        char path[MAX_PATH];
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        strcpy(strrchr(path, '\\'), "\\chatset.ini");
        WritePrivateProfileStringA("ChatInitSet", "VoteTimeOut", "300", path);
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = OwnerProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = OwnerClass;
        RegisterClassA(&windowClass);
        SetTimer(nullptr, 0, 50, BoxTimer);
    }
    Chat_SetLocalHostAddress("127.0.0.1");
    m_Owner = CreateWindowExA(0, OwnerClass, "owner", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    Notices().clear();
    Boxes().clear();
    Memos().clear();
    ChannelRequests().clear();
    DialogInput().clear();
}

void RoomFixture::TearDown()
{
    std::vector<CChatRoom*> rooms = ChatLib_Rooms();
    for (CChatRoom* room : rooms)
        DestroyWindow(room->GetWindow());
    TestLoop_Pump(50);
    DestroyWindow(m_Owner);
}

CChatRoom* RoomFixture::Room(HWND window)
{
    return ChatLib_FindRoom(window);
}

bool RoomFixture::Pump(const std::function<bool()>& done, DWORD ms)
{
    return TestLoop_PumpUntil(done, ms);
}

HWND RoomFixture::Create(const char* userId, const char* nick, int maxMembers,
                         const char* roomType, int* result, int ipType)
{
    _CHAT_CS record = {};
    record.P2P = 1;
    record.IPType = ipType;
    record.ServId = "QP";
    record.RoomType = roomType;
    record.Password = "secret";
    record.Title = "test room";
    record.UserId = userId;
    record.Nick = nick;
    record.MaxMembers = maxMembers;
    record.ViewMaxMembers = maxMembers;
    record.Owner = m_Owner;
    record.OwnerMessage = TEST_OWNER_MESSAGE;
    HWND window = nullptr;
    int code = Chat_CreateRoom(&record, m_Owner, &window);
    if (result)
        *result = code;
    if (code != CHAT_OK)
        return nullptr;
    // Created once its own announcement came back.
    WaitMembers(window, 1);
    return window;
}

HWND RoomFixture::Join(HWND host, const char* userId, const char* nick, int* result,
                       const char* roomType, int ipType)
{
    char url[1024];
    if (Chat_GetInviteURLEx(host, url, sizeof url) != 1)
        return nullptr;
    return JoinUrl(url, userId, nick, result, roomType, ipType);
}

HWND RoomFixture::JoinUrl(const std::string& url, const char* userId, const char* nick,
                          int* result, const char* roomType, int ipType)
{
    char host[64] = {};
    char title[256] = {};
    char limit[16] = {};
    unsigned short port = 0;
    if (Chat_GetPPCPAddressEx(url.c_str(), host, sizeof host, &port) != 1 ||
        !Chat_GetPPCPValueByKey(url.c_str(), "title", title, sizeof title) ||
        !Chat_GetPPCPValueByKey(url.c_str(), "maxmembers", limit, sizeof limit))
        return nullptr;
    _CHAT_JS record = {};
    record.P2P = 1;
    record.ServId = "QP";
    record.Host = host;
    record.Port = port;
    record.Title = title;
    record.MaxMembers = atoi(limit);
    record.ViewMaxMembers = record.MaxMembers;
    record.RoomType = roomType;
    record.IPType = ipType;
    record.UserId = userId;
    record.Nick = nick;
    record.Owner = m_Owner;
    record.OwnerMessage = TEST_OWNER_MESSAGE;
    HWND window = nullptr;
    int code = Chat_JoinRoom(&record, m_Owner, &window);
    if (result)
        *result = code;
    return code == CHAT_OK ? window : nullptr;
}

bool RoomFixture::WaitMembers(HWND room, int count)
{
    return Pump([&] { return Room(room) && Room(room)->GetMemberCount() == count; });
}

u_short RoomFixture::HostPort(HWND room)
{
    char url[1024];
    char host[64];
    unsigned short port = 0;
    if (Chat_GetInviteURLEx(room, url, sizeof url) != 1 ||
        Chat_GetPPCPAddressEx(url, host, sizeof host, &port) != 1)
        return 0;
    return port;
}
