// Room display and window costs: 1,000 lines with emoticons appended to a
// room display that is trimmed to 300 lines (beside the same lines without
// emoticons), then the GDI objects in use after 20 rooms were opened and
// closed through RoomChat.dll.
#include "SampleRoomOwner.h"

#include "ChatApi.h"
#include "ChatDisplay.h"
#include "Emoticons.h"
#include "GdiCount.h"
#include "WindowShot.h"

#include <ole2.h>
#include <richedit.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

int g_lines = 1000;
const int kKeep = 300;
const int kCycles = 20;
const UINT kLineMessage = WM_APP + 1;  // wParam: the line's number

// A display as a room window has it: a child of a shown window, with the
// room's styles. A top-level display pays Wine's desktop work each time its
// drawing is held and let go, which a room's display never pays.
HWND MakeDisplay()
{
    static HWND room = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 440, 320, nullptr, nullptr,
                                       nullptr, nullptr);
    HWND display = CreateWindowExA(WS_EX_CLIENTEDGE, RICHEDIT_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL |
                                   ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0, 420, 300, room, nullptr,
                                   nullptr, nullptr);
    ChatDisplay_Prepare(display);
    return display;
}

// Shows a member's line as a room does: nick, text with emoticons, line
// break, then trimming.
void ShowLine(HWND display, int number, bool emoticons)
{
    static ChatSettingsValues settings = [] {
        ChatSettingsValues values{};
        values.BufferAutoClearOn = 1;
        values.BufferClearLineNum = kKeep;
        return values;
    }();
    char text[96];
    snprintf(text, sizeof text, "line %d <smile> and <cry> again", number);
    CDisplayLine line;
    line.Add("bench", 0, CFE_BOLD, 10, nullptr, 0);
    line.Add(": ", 0, CFE_BOLD, 10, nullptr, 0);
    line.Add(text, RGB(0, 0, 128), 0, 10, nullptr, emoticons ? 1 : 0);
    line.Add("\n", 0, 0, 10, nullptr, 0);
    ChatDisplay_AppendLine(display, line);
    Room_AfterMessage(display, settings);
}

bool g_emoticons;
int g_arrived;

LRESULT CALLBACK ArrivalProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kLineMessage) {
        ShowLine(reinterpret_cast<HWND>(GetWindowLongPtrA(window, GWLP_USERDATA)), static_cast<int>(wParam),
                 g_emoticons);
        ++g_arrived;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

struct Run {
    double Ms = 0;          // from the first line's arrival until the last shows
    int Shows = 0;          // times the display showed what waited
    double LongestGap = 0;  // the longest time the display went without showing
    double ShowingMs = 0;   // of Ms, in the messages that showed lines
    LRESULT Kept = 0;
};

// A flood: every line arrives as a message of its own (as a read of the
// room's connection hands it over), all of them queued at once; the thread
// runs its messages until the last line shows.
Run TimeFlood(bool emoticons)
{
    static ATOM arrivals = [] {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = ArrivalProc;
        windowClass.lpszClassName = "RoomBenchArrivals";
        return RegisterClassA(&windowClass);
    }();
    HWND display = MakeDisplay();
    HWND window = CreateWindowExA(0, MAKEINTATOM(arrivals), "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                  nullptr);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(display));
    g_emoticons = emoticons;
    g_arrived = 0;
    Run run;
    const auto start = Clock::now();
    for (int i = 0; i < g_lines; ++i)
        PostMessageA(window, kLineMessage, static_cast<WPARAM>(i), 0);
    auto lastShow = start;
    bool waiting = false;
    MSG message;
    while ((g_arrived < g_lines || waiting) && GetMessageA(&message, nullptr, 0, 0) > 0) {
        const auto handling = Clock::now();
        DispatchMessageA(&message);
        const bool now = ChatDisplay_IsWaiting(display);
        if (waiting && !now) {
            const auto shown = Clock::now();
            run.ShowingMs += std::chrono::duration<double, std::milli>(shown - handling).count();
            run.LongestGap =
                std::max(run.LongestGap, std::chrono::duration<double, std::milli>(shown - lastShow).count());
            lastShow = shown;
            ++run.Shows;
        }
        waiting = now;
    }
    run.Ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.Kept = SendMessageA(display, EM_GETLINECOUNT, 0, 0);
    DestroyWindow(window);
    DestroyWindow(display);
    return run;
}

// Lines that come one at a time, each shown before the next arrives: the
// display's step runs after every line. Milliseconds for all of them.
double TimeEachAlone(bool emoticons)
{
    HWND display = MakeDisplay();
    const auto start = Clock::now();
    for (int i = 0; i < g_lines; ++i) {
        ShowLine(display, i, emoticons);
        ChatDisplay_Flush(display);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    DestroyWindow(display);
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    // A smaller count may be given to try the program quickly.
    if (argc > 1 && atoi(argv[1]) > 0)
        g_lines = atoi(argv[1]);
    // Figures appear as they come, also through a pipe.
    setvbuf(stdout, nullptr, _IONBF, 0);
    OleInitialize(nullptr);
    LoadLibraryA("riched20.dll");
    Emoticon_LoadTable();
    if (!Emoticon_Table()) {
        fprintf(stderr, "room_bench: no emoticon catalogue in Image\\chatimg.cid\n");
        return 1;
    }
    // A display made and gone first, so that what lasts for the process
    // (the pictures, the rich edit's classes and fonts) is made before
    // counting.
    HWND warm = MakeDisplay();
    ShowLine(warm, 0, true);
    ChatDisplay_Flush(warm);
    DestroyWindow(warm);
    const long displaysBefore = Gdi_ObjectsInUse();
    const Run pictures = TimeFlood(true);
    const Run plain = TimeFlood(false);
    printf("append %d lines, trimmed at %d (%ld lines kept), goal under 1 ms per line:\n", g_lines, kKeep,
           static_cast<long>(pictures.Kept));
    printf("  a flood, two emoticons each: %.1f ms, %.3f ms per line (x%.2f of the goal); shown %d times, "
           "at most %.1f ms apart, %.1f ms of it showing\n",
           pictures.Ms, pictures.Ms / g_lines, pictures.Ms / g_lines, pictures.Shows, pictures.LongestGap,
           pictures.ShowingMs);
    printf("  the same lines as plain text: %.1f ms, %.3f ms per line (emoticons cost x%.2f); shown %d times, "
           "at most %.1f ms apart, %.1f ms of it showing\n",
           plain.Ms, plain.Ms / g_lines, plain.Ms > 0 ? pictures.Ms / plain.Ms : 0.0, plain.Shows, plain.LongestGap,
           plain.ShowingMs);
    const double alone = TimeEachAlone(true);
    const double alonePlain = TimeEachAlone(false);
    printf("  each line shown before the next comes: %.3f ms per line with emoticons, %.3f as plain text\n",
           alone / g_lines, alonePlain / g_lines);
    const long displaysAfter = Gdi_ObjectsInUse();
    printf("GDI objects: %ld before these displays showed their lines, %ld after they went (%+ld)\n",
           displaysBefore, displaysAfter, displaysAfter - displaysBefore);

    CSampleRoomOwner owner;
    // One cycle first, so that what lasts for the process (window classes,
    // the system's fonts) is made before counting.
    if (!owner.OpenRoom("warm")) {
        fprintf(stderr, "room_bench: the room did not open\n");
        return 1;
    }
    Shot_Pump(200);
    Chat_DestroyAllRoom(1);
    Shot_Pump(200);
    const long before = Gdi_ObjectsInUse();
    for (int i = 0; i < kCycles; ++i) {
        if (!owner.OpenRoom("cycle")) {
            fprintf(stderr, "room_bench: room %d did not open\n", i);
            return 1;
        }
        Shot_Pump(100);
        Chat_DestroyAllRoom(1);
        Shot_Pump(100);
    }
    const long after = Gdi_ObjectsInUse();
    printf("GDI objects: %ld before %d room open/close cycles, %ld after (%+ld)\n", before, kCycles, after,
           after - before);
    OleUninitialize();
    return 0;
}
