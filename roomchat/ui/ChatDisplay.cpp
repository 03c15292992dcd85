#include "ChatDisplay.h"

#include "ChatFolders.h"
#include "ChatText.h"
#include "PPCPParser.h"

#include <mmsystem.h>
#include <richedit.h>

#include <cstdio>
#include <map>
#include <new>
#include <string>
#include <utility>

namespace {

const UINT_PTR kStepTimer = 0x5144;
UINT g_stepMs = 10;
UINT g_capMs = 10;
// Showing a line with pictures costs the rich edit about a millisecond: at
// most this many lines wait, so that a flood still shows within a frame or
// two.
const int kMostWaiting = 16;

// The lines a display has not shown yet.
struct DisplayQueue {
    CDisplayLine Waiting;
    DWORD Since = 0;  // tick of the first waiting line
    int Lines = 0;    // lines waiting
    int Keep = -1;    // lines to trim to once they show; -1 none
    WNDPROC Next = nullptr;  // the rich edit's own procedure
};

// The queues of the prepared displays, all on the thread of the rooms. A
// window property, as the common controls' subclassing keeps its data,
// would cost a round trip to Wine's server for every message the display
// gets.
std::map<HWND, DisplayQueue*> g_queues;

// Scrolls so that the last line shows: by overflow / line height + 1 lines.
void ShowLastLine(HWND display)
{
    const LRESULT lines = SendMessageA(display, EM_GETLINECOUNT, 0, 0);
    if (lines < 2)
        return;
    POINTL first{}, second{}, last{};
    SendMessageA(display, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&first),
                 SendMessageA(display, EM_LINEINDEX, 0, 0));
    SendMessageA(display, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&second),
                 SendMessageA(display, EM_LINEINDEX, 1, 0));
    SendMessageA(display, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&last),
                 SendMessageA(display, EM_LINEINDEX, lines - 1, 0));
    const int height = second.y - first.y;
    if (height <= 0)
        return;
    RECT client;
    GetClientRect(display, &client);
    const int overflow = last.y + height - client.bottom;
    if (overflow > 0)
        SendMessageA(display, EM_LINESCROLL, 0, overflow / height + 1);
}

// Where trimming to keep lines cuts the display's head; 0 when it does not.
LRESULT TrimEnd(HWND display, int keep)
{
    const LRESULT lines = SendMessageA(display, EM_GETLINECOUNT, 0, 0);
    if (keep < 0 || lines <= keep)
        return 0;
    // Cutting the head of a display full of pictures costs the rich edit a
    // pass over everything below it, whatever is cut: a tenth more goes at
    // once, so that a busy room cuts every thirtieth line, not every line.
    const LRESULT target = keep - keep / 10;
    const LRESULT end = SendMessageA(display, EM_LINEINDEX, lines - target, 0);
    return end > 0 ? end : 0;
}

void Cut(HWND display, LRESULT end)
{
    if (end <= 0)
        return;
    SendMessageA(display, EM_SETSEL, 0, end);
    SendMessageA(display, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
    CDisplayLine space;
    space.Add(" ", 0, 0, 10, nullptr, 0);
    space.AppendTo(display);
}

// Holds back the display's drawing while it changes: it is laid out and
// drawn once, when the change is done.
class CDrawingHold {
public:
    explicit CDrawingHold(HWND display) : m_display(display) { SendMessageA(display, WM_SETREDRAW, FALSE, 0); }
    ~CDrawingHold()
    {
        SendMessageA(m_display, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(m_display, nullptr, FALSE);
    }
    CDrawingHold(const CDrawingHold&) = delete;
    CDrawingHold& operator=(const CDrawingHold&) = delete;

private:
    HWND m_display;
};

void Show(HWND display, DisplayQueue* queue)
{
    KillTimer(display, kStepTimer);
    if (queue->Waiting.Empty())
        return;
    DisplayQueue showing;
    std::swap(showing.Waiting, queue->Waiting);
    std::swap(showing.Keep, queue->Keep);
    queue->Lines = 0;
    CDrawingHold hold(display);
    showing.Waiting.AppendTo(display);
    Cut(display, TrimEnd(display, showing.Keep));
    ShowLastLine(display);
}

DisplayQueue* QueueOf(HWND display)
{
    const auto found = g_queues.find(display);
    return found == g_queues.end() ? nullptr : found->second;
}

LRESULT CALLBACK QueueProc(HWND display, UINT message, WPARAM wParam, LPARAM lParam)
{
    DisplayQueue* queue = QueueOf(display);
    if (!queue)
        return DefWindowProcA(display, message, wParam, lParam);
    if (message == WM_TIMER && wParam == kStepTimer) {
        Show(display, queue);
        return 0;
    }
    const WNDPROC next = queue->Next;
    if (message == WM_NCDESTROY) {
        g_queues.erase(display);
        delete queue;
    }
    return CallWindowProcA(next, display, message, wParam, lParam);
}

}  // namespace

void ChatDisplay_Prepare(HWND display)
{
    SendMessageA(display, EM_SETUNDOLIMIT, 0, 0);
    SendMessageA(display, EM_AUTOURLDETECT, TRUE, 0);
    SendMessageA(display, EM_SETEVENTMASK, 0, ENM_LINK);
    if (QueueOf(display))
        return;
    auto* queue = new (std::nothrow) DisplayQueue;
    if (!queue)
        return;
    g_queues[display] = queue;
    queue->Next = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(display, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(QueueProc)));
    if (!queue->Next) {
        g_queues.erase(display);
        delete queue;
    }
}

void ChatDisplay_SetTiming(UINT stepMs, UINT capMs)
{
    g_stepMs = stepMs;
    g_capMs = capMs;
}

void ChatDisplay_Flush(HWND display)
{
    if (DisplayQueue* queue = QueueOf(display))
        Show(display, queue);
}

bool ChatDisplay_IsWaiting(HWND display)
{
    const DisplayQueue* queue = QueueOf(display);
    return queue && !queue->Waiting.Empty();
}

void AppendChatText(HWND display, const char* text, COLORREF color, DWORD effects, int points, const char* face,
                    int emoticons)
{
    if (!display || !text)
        return;
    if (text[0] == '\n' && GetWindowTextLengthA(display) == 0 && !ChatDisplay_IsWaiting(display))
        return;
    CDisplayLine line;
    line.Add(text, color, effects, points, face, emoticons);
    ChatDisplay_AppendLine(display, line);
}

void ChatDisplay_AppendLine(HWND display, const CDisplayLine& line)
{
    if (!display || line.Empty())
        return;
    DisplayQueue* queue = QueueOf(display);
    if (!queue) {
        DisplayQueue now;
        now.Waiting.Join(line);
        Show(display, &now);
        return;
    }
    const DWORD tick = GetTickCount();
    if (queue->Waiting.Empty()) {
        queue->Since = tick;
        SetTimer(display, kStepTimer, g_stepMs, nullptr);
    }
    queue->Waiting.Join(line);
    if (++queue->Lines >= kMostWaiting || tick - queue->Since >= g_capMs)
        Show(display, queue);
}

void Room_AfterMessage(HWND display, const ChatSettingsValues& settings)
{
    if (settings.ChatAlarmOn == 1 && settings.ChatAlarmFile[0]) {
        sndPlaySoundA(nullptr, 0);
        sndPlaySoundA(settings.ChatAlarmFile, SND_ASYNC | SND_NODEFAULT | SND_NOSTOP);
    }
    if (settings.BufferAutoClearOn != 1)
        return;
    DisplayQueue* queue = QueueOf(display);
    if (queue && !queue->Waiting.Empty()) {
        queue->Keep = settings.BufferClearLineNum;
        return;
    }
    if (const LRESULT end = TrimEnd(display, settings.BufferClearLineNum)) {
        CDrawingHold hold(display);
        Cut(display, end);
    }
}

void WriteChatLog(const char* text, int kind)
{
    if (!text)
        return;
    const std::string install = ChatFolder_Install();
    if (static_cast<int>(GetPrivateProfileIntA("ChatInitSet", "Log", -1, (install + "\\chatset.ini").c_str())) <= 0)
        return;
    CPPCPParser line(text);
    if (line.GetValue("passwd", static_cast<char**>(nullptr), nullptr))
        return;
    FILE* log = fopen((install + "\\temp\\chat.log").c_str(), "a");
    if (!log)
        return;
    static const char* const kFormats[] = {"[Recv] %s\n", "[Send] %s\n", "[Socket] %s\n"};
    fprintf(log, kFormats[kind >= 0 && kind <= 2 ? kind : 0], text);
    fclose(log);
}
