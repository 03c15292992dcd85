#include "FrameRegistry.h"

#include "CaptionButtonBar.h"

#include <vector>

namespace {

struct FrameEntry {
    HWND Window;
    CCaptionButtonBar* Bar;
    WNDPROC Previous;
};

// UI thread only, like every skinned window.
std::vector<FrameEntry> g_Frames;

FrameEntry* Find(HWND window)
{
    for (FrameEntry& entry : g_Frames) {
        if (entry.Window == window)
            return &entry;
    }
    return nullptr;
}

} // namespace

int Look_RegisterFrame(HWND window, CCaptionButtonBar* bar, WNDPROC previous)
{
    if (!window || Find(window))
        return 0;
    g_Frames.push_back({window, bar, previous});
    return 1;
}

CCaptionButtonBar* Look_GetFrameButtons(HWND window)
{
    const FrameEntry* entry = window ? Find(window) : nullptr;
    return entry ? entry->Bar : nullptr;
}

WNDPROC Look_GetFramePrevProc(HWND window)
{
    const FrameEntry* entry = window ? Find(window) : nullptr;
    return entry ? entry->Previous : nullptr;
}

int Look_UnregisterFrame(HWND window)
{
    for (size_t i = 0; window && i < g_Frames.size(); ++i) {
        if (g_Frames[i].Window != window)
            continue;
        CCaptionButtonBar* bar = g_Frames[i].Bar;
        g_Frames.erase(g_Frames.begin() + static_cast<std::ptrdiff_t>(i));
        delete bar;
        break;
    }
    return 1;
}

size_t Look_GetFrameCount(void)
{
    return g_Frames.size();
}
