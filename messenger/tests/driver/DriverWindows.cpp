#include "DriverWindows.h"

#include "PngFile.h"
#include "WindowShot.h"

#include <cstring>

namespace {

// Long enough for a busy program, short enough that a hung one does not
// hang the driver.
const DWORD kAnswerTimeoutMs = 5000;
const DWORD kPollMs = 50;

bool Matches(HWND window, const CWindowQuery& query)
{
    if (!IsWindow(window))
        return false;
    if (query.VisibleOnly && !IsWindowVisible(window))
        return false;
    if (query.ProcessId && Drive_GetProcessId(window) != query.ProcessId)
        return false;
    if (!query.ClassName.empty() && _stricmp(Drive_GetClassName(window).c_str(), query.ClassName.c_str()) != 0)
        return false;
    if (!query.Title.empty()) {
        // Top-level captions are kept by the system, so this never waits
        // on the window's thread.
        char title[512] = "";
        GetWindowTextA(window, title, sizeof(title));
        if (query.Title != title)
            return false;
    }
    return true;
}

struct CListContext {
    const CWindowQuery* Query;
    std::vector<HWND>* Found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM context)
{
    CListContext* list = reinterpret_cast<CListContext*>(context);
    if (Matches(window, *list->Query))
        list->Found->push_back(window);
    return TRUE;
}

// Waits until the test holds or the time is over; the test runs at least
// once and once more at the end.
template <typename Test>
bool WaitUntil(DWORD timeoutMs, const DRIVE_IDLEPROC& idle, Test test)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        if (test())
            return true;
        if (GetTickCount64() >= end)
            return false;
        if (idle)
            idle();
        Sleep(idle ? 5 : kPollMs);
    }
}

// Whether the user sees the child: shown, and inside its parent's client
// area.
bool IsSeen(HWND parent, HWND child)
{
    if (!IsWindowVisible(child))
        return false;
    RECT client;
    RECT rect;
    GetClientRect(parent, &client);
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    RECT both;
    return IntersectRect(&both, &client, &rect) != 0;
}

// Skinned dialogs hide a control of their template, or move it out of
// sight, and put a drawn one with the same id in its place; the user sees
// and works that one.
HWND TargetOf(HWND window, int controlId)
{
    if (!IsWindow(window))
        return nullptr;
    if (controlId < 0)
        return window;
    HWND first = nullptr;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) != controlId)
            continue;
        if (IsSeen(window, child))
            return child;
        if (!first)
            first = child;
    }
    return first;
}

}  // namespace

std::vector<HWND> Drive_ListWindows(const CWindowQuery& query)
{
    std::vector<HWND> found;
    if (query.Handle) {
        if (Matches(query.Handle, query))
            found.push_back(query.Handle);
        return found;
    }
    CListContext context = {&query, &found};
    if (query.Parent) {
        if (IsWindow(query.Parent))
            EnumChildWindows(query.Parent, CollectWindow, reinterpret_cast<LPARAM>(&context));
    } else {
        EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&context));
    }
    return found;
}

HWND Drive_FindWindow(const CWindowQuery& query)
{
    const std::vector<HWND> found = Drive_ListWindows(query);
    return found.empty() ? nullptr : found.front();
}

HWND Drive_WaitWindow(const CWindowQuery& query, DWORD timeoutMs, const DRIVE_IDLEPROC& idle)
{
    HWND found = nullptr;
    WaitUntil(timeoutMs, idle, [&]() { return (found = Drive_FindWindow(query)) != nullptr; });
    return found;
}

int Drive_WaitGone(const CWindowQuery& query, DWORD timeoutMs, const DRIVE_IDLEPROC& idle)
{
    return WaitUntil(timeoutMs, idle, [&]() { return Drive_FindWindow(query) == nullptr; }) ? 1 : 0;
}

int Drive_WaitUntil(const std::function<bool()>& test, DWORD timeoutMs, const DRIVE_IDLEPROC& idle)
{
    return WaitUntil(timeoutMs, idle, test) ? 1 : 0;
}

std::string Drive_GetClassName(HWND window)
{
    char name[256] = "";
    GetClassNameA(window, name, sizeof(name));
    return name;
}

DWORD Drive_GetProcessId(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

std::wstring Drive_Widen(const std::string& text)
{
    std::wstring wide;
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length > 0) {
        wide.resize(length);
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    }
    return wide;
}

std::string Drive_Narrow(const std::wstring& wide)
{
    std::string text;
    const int length =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    if (length > 0) {
        text.resize(length);
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), &text[0], length, nullptr,
                            nullptr);
    }
    return text;
}

int Drive_GetText(HWND window, int controlId, std::string* text)
{
    text->clear();
    HWND target = TargetOf(window, controlId);
    if (!target)
        return 0;
    // Asked in Unicode: an A-kind rich edit counts its length in characters,
    // which cuts a double-byte text in half, and the control's own code
    // page then turns the answer into ours.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(target, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &length))
        return 0;
    // An A-kind control gets the buffer's count as bytes, and a double-byte
    // text needs two per character; some controls also report a little less
    // than they copy. A doubled buffer with room to spare holds it all.
    std::vector<wchar_t> buffer(static_cast<size_t>(length) * 2 + 2, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(target, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                             SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &copied))
        return 0;
    buffer.back() = L'\0';
    *text = Drive_Narrow(buffer.data());
    return 1;
}

int Drive_Click(HWND window, int controlId)
{
    HWND button = TargetOf(window, controlId);
    if (!button || !IsWindowVisible(button) || !IsWindowEnabled(button))
        return 0;
    if (_stricmp(Drive_GetClassName(button).c_str(), "Button") == 0)
        return PostMessageA(button, BM_CLICK, 0, 0) ? 1 : 0;
    // Buttons of their own kind know only the mouse: over, down and up in
    // the middle.
    RECT client;
    GetClientRect(button, &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    return PostMessageA(button, WM_MOUSEMOVE, 0, middle) && PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, middle)
               && PostMessageA(button, WM_LBUTTONUP, 0, middle)
        ? 1
        : 0;
}

int Drive_Type(HWND window, int controlId, const std::string& text)
{
    HWND control = TargetOf(window, controlId);
    if (!control || !IsWindowVisible(control) || !IsWindowEnabled(control))
        return 0;
    // Wine's edits of the A kind take a double-byte character from keys as
    // two characters of their own, so such a text is set whole, in Unicode:
    // the control turns it into its own code page.
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::wstring wide = Drive_Widen(text);
            DWORD_PTR done = 0;
            return SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()),
                                       SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &done) && done
                ? 1
                : 0;
        }
    }
    // The text replaces what was there, also when it is empty.
    if (!PostMessageA(control, EM_SETSEL, 0, -1) || !PostMessageA(control, WM_CLEAR, 0, 0))
        return 0;
    for (char c : text) {
        if (!PostMessageA(control, WM_CHAR, static_cast<unsigned char>(c), 1))
            return 0;
    }
    return 1;
}

int Drive_Say(HWND window, int controlId, const std::string& line)
{
    HWND box = TargetOf(window, controlId);
    HWND edit = box ? FindWindowExA(box, nullptr, "Edit", nullptr) : nullptr;
    HWND input = edit ? edit : box;
    if (!input || !Drive_Type(input, -1, line))
        return 0;
    return PostMessageA(input, WM_KEYDOWN, VK_RETURN, 1) ? 1 : 0;
}

int Drive_ChooseMenuItem(HWND menuWindow, int position)
{
    if (position < 0 || !IsWindow(menuWindow) || Drive_GetClassName(menuWindow) != "#32768")
        return 0;
    // The menu's own loop reads the keys from its thread's queue: the first
    // arrow selects the first item, each further one the next.
    for (int i = 0; i <= position; ++i)
        if (!PostMessageA(menuWindow, WM_KEYDOWN, VK_DOWN, 1))
            return 0;
    return PostMessageA(menuWindow, WM_KEYDOWN, VK_RETURN, 1) ? 1 : 0;
}

int Drive_Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return IsWindow(window) && PostMessageA(window, message, wParam, lParam) ? 1 : 0;
}

int Drive_Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs, LRESULT* result)
{
    DWORD_PTR answer = 0;
    if (!IsWindow(window)
        || !SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, timeoutMs, &answer))
        return 0;
    if (result)
        *result = static_cast<LRESULT>(answer);
    return 1;
}

int Drive_SendCopyData(HWND window, ULONG_PTR dataId, const std::string& text, DWORD timeoutMs, LRESULT* result)
{
    COPYDATASTRUCT data;
    data.dwData = dataId;
    data.cbData = static_cast<DWORD>(text.size() + 1);
    data.lpData = const_cast<char*>(text.c_str());
    return Drive_Send(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), timeoutMs, result);
}

int Drive_SendRecord(HWND window, UINT message, WPARAM wParam, size_t size,
                     const std::function<std::string(ULONG_PTR address)>& make, DWORD timeoutMs, LRESULT* result)
{
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, Drive_GetProcessId(window));
    if (!process)
        return 0;
    void* address = VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    int sent = 0;
    if (address) {
        const std::string bytes = make(reinterpret_cast<ULONG_PTR>(address));
        SIZE_T moved = 0;
        if (bytes.size() <= size && WriteProcessMemory(process, address, bytes.data(), bytes.size(), &moved))
            sent = Drive_Send(window, message, wParam, reinterpret_cast<LPARAM>(address), timeoutMs, result);
        VirtualFreeEx(process, address, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return sent;
}

int Drive_SaveShot(HWND window, const char* path)
{
    RECT rect;
    if (!IsWindow(window) || !GetWindowRect(window, &rect))
        return 0;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return 0;
    // The screen as it shows, so that what covers the window shows too, as
    // the user would see it.
    HDC screen = GetDC(nullptr);
    const std::vector<unsigned char> rgb = Shot_CaptureRgb(screen, rect.left, rect.top, width, height);
    ReleaseDC(nullptr, screen);
    if (rgb.empty())
        return 0;
    return Png_WriteRgb(path, rgb.data(), static_cast<size_t>(width), static_cast<size_t>(height));
}
