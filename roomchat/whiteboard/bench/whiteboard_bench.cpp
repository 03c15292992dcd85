// Times the whiteboard's two heavy paths and prints the figures:
//  - the hit test on a page of 500 objects, one test per mouse move (goal:
//    under 1 ms);
//  - a late joiner taking 10 pages of 500 objects from the host: the wire
//    text of every message parsed, checked and applied, then every page
//    drawn once.
#include "BoardDraw.h"
#include "BoardHitTest.h"
#include "BoardWire.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Now()
{
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// A mix of every kind scattered over the canvas; every fifth a stroke of
// 120 points.
WbObject Sample(int i)
{
    WbObject object;
    object.Creator = i % 2 ? "alice" : "bob";
    object.Kind = 1 + i % 7;
    object.Thick = 1 + i % 4;
    object.Style = i % 3;
    object.Color = static_cast<uint32_t>(i * 7919) & 0xFFFFFF;
    object.Fill = static_cast<uint32_t>(i * 104729) & 0xFFFFFF;
    const int x = (i * 37) % 1100, y = (i * 53) % 700;
    switch (object.Kind) {
    case WB_PEN: {
        const int count = i % 5 == 0 ? 120 : 30;
        for (int p = 0; p < count; ++p)
            object.Points.push_back({x + p * 2, y + (p * 13) % 40});
        break;
    }
    case WB_TEXT:
        object.Points = {{x, y}};
        object.Text = "whiteboard text";
        object.Font.Face = "Arial";
        break;
    case WB_POLYGON:
        object.Points = {{x, y}, {x + 40, y + 5}, {x + 30, y + 50}, {x - 5, y + 30}};
        break;
    case WB_CURVE:
        object.Points = {{x, y}, {x + 20, y - 30}, {x + 60, y + 30}, {x + 80, y}};
        break;
    default:
        object.Points = {{x, y}, {x + 60, y + 40}};
        break;
    }
    return object;
}

}  // namespace

int main()
{
    const int Objects = 500, Pages = 10, Dpi = 96;
    CBoardDocument host("1");
    for (int p = 1; p < Pages; ++p)
        host.AddPage(std::to_string(p + 1), false);
    for (int p = 0; p < Pages; ++p) {
        for (int i = 0; i < Objects; ++i)
            host.AddObject(p, Sample(i + p));
    }

    // Mouse moves over the first page: a diagonal sweep, in and out of objects.
    CBoardHitTest hitTest;
    const int Moves = 2000;
    std::vector<double> times;
    int hits = 0;
    for (int m = 0; m < Moves; ++m) {
        const double start = Now();
        hits += hitTest.Find(*host.Page(0), (m * 7) % 1200, (m * 3) % 800) >= 0;
        times.push_back(Now() - start);
    }
    std::sort(times.begin(), times.end());
    printf("hit test, %d objects: median %.3f ms, 95%% %.3f ms, worst %.3f ms per mouse move (%d of %d moves hit)\n",
           Objects, times[times.size() / 2], times[times.size() * 95 / 100], times.back(), hits, Moves);

    // The late joiner.
    ServerRoomValues room;
    room.ServId = "CH";
    room.CatId = "1";
    room.RoomId = "R";
    room.UserId = "host";
    double start = Now();
    std::vector<std::unique_ptr<CPPCPParser>> messages = WBW_Transfer(host, room, "newcomer", Dpi);
    std::vector<std::string> wire;
    size_t bytes = 0;
    for (std::unique_ptr<CPPCPParser>& message : messages) {
        wire.push_back(SRM_Wire(*message));
        bytes += wire.back().size();
    }
    const double built = Now() - start;
    start = Now();
    CBoardDocument joiner(" ");
    for (int p = 1; p < Pages; ++p)
        joiner.AddPage(" ", false);
    size_t applied = 0;
    for (const std::string& line : wire) {
        CPPCPParser parser;
        WbIncoming in;
        WbEffect effect;
        applied += parser.SetURL(line.c_str()) && WBW_Read(parser, "newcomer", Dpi, &in) &&
                   WBW_Apply(&joiner, in, &effect);
    }
    const double received = Now() - start;
    start = Now();
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 800, 600);
    HGDIOBJ old = SelectObject(dc, canvas);
    const RECT area = {0, 0, 800, 600};
    for (int p = 0; p < Pages; ++p)
        WBD_DrawPage(dc, area, *joiner.Page(p), nullptr, 0, 0);
    GdiFlush();
    const double drawn = Now() - start;
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    size_t objects = 0;
    for (int p = 0; p < Pages; ++p)
        objects += joiner.Page(p)->Objects.size();
    printf("late joiner, %d pages of %d objects: %zu messages (%zu bytes), host builds %.1f ms, joiner receives %.1f ms "
           "(%zu applied, %zu objects) and draws every page %.1f ms; total %.1f ms\n",
           Pages, Objects, wire.size(), bytes, built, received, applied, objects, drawn, received + drawn);
    return objects == static_cast<size_t>(Pages * Objects) ? 0 : 1;
}
