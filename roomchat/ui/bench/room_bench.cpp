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

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

int g_lines = 1000;
const int kKeep = 300;
const int kCycles = 20;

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

// Appends the lines as a room shows a member's line: nick, text with
// emoticons, line break, then trimming; either as one line (as rooms do) or
// as a chunk at a time (as they did). Milliseconds for all of them.
double TimeLines(bool emoticons, bool whole, LRESULT* kept)
{
    HWND display = MakeDisplay();
    ChatSettingsValues settings{};
    settings.BufferAutoClearOn = 1;
    settings.BufferClearLineNum = kKeep;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < g_lines; ++i) {
        char text[96];
        snprintf(text, sizeof text, "line %d <smile> and <cry> again", i);
        CDisplayBatch batch(display);
        if (whole) {
            CDisplayLine line;
            line.Add("bench", 0, CFE_BOLD, 10, nullptr, 0);
            line.Add(": ", 0, CFE_BOLD, 10, nullptr, 0);
            line.Add(text, RGB(0, 0, 128), 0, 10, nullptr, emoticons ? 1 : 0);
            line.Add("\n", 0, 0, 10, nullptr, 0);
            ChatDisplay_AppendLine(display, line);
        } else {
            AppendChatText(display, "bench", 0, CFE_BOLD, 10, nullptr, 0);
            AppendChatText(display, ": ", 0, CFE_BOLD, 10, nullptr, 0);
            AppendChatText(display, text, RGB(0, 0, 128), 0, 10, nullptr, emoticons ? 1 : 0);
            AppendChatText(display, "\n", 0, 0, 10, nullptr, 0);
        }
        Room_AfterMessage(display, settings);
    }
    const auto end = std::chrono::steady_clock::now();
    *kept = SendMessageA(display, EM_GETLINECOUNT, 0, 0);
    DestroyWindow(display);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// One step of a line alone, to see where a line's time goes: ms per line.
double TimeStep(int step)
{
    HWND display = MakeDisplay();
    if (step == 1)
        SendMessageA(display, EM_AUTOURLDETECT, FALSE, 0);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < g_lines; ++i) {
        char line[96];
        snprintf(line, sizeof line, "bench: line %d and again\n", i);
        if (step <= 1) {
            SendMessageA(display, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line));
        } else if (step == 2) {
            CDisplayBatch batch(display);
            SendMessageA(display, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line));
        } else if (step == 3) {
            CDisplayBatch batch(display);
            AppendChatText(display, line, RGB(0, 0, 128), 0, 10, nullptr, 0);
        } else {
            CDisplayBatch batch(display);
            AppendChatText(display, "bench", 0, CFE_BOLD, 10, nullptr, 0);
            AppendChatText(display, ": ", 0, CFE_BOLD, 10, nullptr, 0);
            AppendChatText(display, line + 7, RGB(0, 0, 128), 0, 10, nullptr, 0);
            if (step == 5)
                SendMessageA(display, EM_GETLINECOUNT, 0, 0);
        }
    }
    const auto end = std::chrono::steady_clock::now();
    DestroyWindow(display);
    return std::chrono::duration<double, std::milli>(end - start).count() / g_lines;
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
    LRESULT kept = 0;
    const double pictures = TimeLines(true, true, &kept);
    const double plain = TimeLines(false, true, &kept);
    const double chunks = TimeLines(true, false, &kept);
    printf("append %d lines, trimmed at %d (%ld lines kept), goal under 1 ms per line:\n", g_lines, kKeep,
           static_cast<long>(kept));
    printf("  one insert per line, two emoticons each: %.1f ms, %.3f ms per line (x%.2f of the goal)\n", pictures,
           pictures / g_lines, pictures / g_lines);
    printf("  same lines as plain text: %.1f ms, %.3f ms per line (emoticons cost x%.2f)\n", plain, plain / g_lines,
           plain > 0 ? pictures / plain : 0.0);
    printf("  an insert per chunk, as before: %.1f ms, %.3f ms per line (one insert per line is x%.2f faster)\n",
           chunks, chunks / g_lines, pictures > 0 ? chunks / pictures : 0.0);

    printf("where a line goes (ms per line, %d lines, no trimming):\n", g_lines);
    printf("  one EM_REPLACESEL: %.3f; without link detection: %.3f; in a batch (scroll once): %.3f;"
           " AppendChatText: %.3f; nick and text: %.3f; and counting lines: %.3f\n",
           TimeStep(0), TimeStep(1), TimeStep(2), TimeStep(3), TimeStep(4), TimeStep(5));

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
