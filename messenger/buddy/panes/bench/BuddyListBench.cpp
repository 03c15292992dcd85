// buddylist_bench: the buddy-list pane filled from a stand-in reply of
// buddies in groups, then a status list of every buddy applied; times, GDI
// objects and memory after each. An empty list shows what the pane itself
// costs; two sizes show whether GDI objects grow with the buddy count.
#include "BuddyListPane.h"
#include "ChannelTabs.h"

#include "PresenceSync.h"
#include "ResultList.h"

#include "GdiCount.h"
#include "MainState.h"
#include "rdflib.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int kGroups = 20;

double Now()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// What the heaps hold in blocks in use: Wine reports no private bytes.
double HeapMegabytes()
{
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    double bytes = 0;
    for (DWORD h = 0; h < count && h < 64; ++h) {
        PROCESS_HEAP_ENTRY entry = {};
        if (!HeapLock(heaps[h]))
            continue;
        while (HeapWalk(heaps[h], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += static_cast<double>(entry.cbData);
        HeapUnlock(heaps[h]);
    }
    return bytes / (1024.0 * 1024.0);
}

std::string BuddyId(int run, int number)
{
    return "bench" + std::to_string(run) + "user" + std::to_string(number) + "@127.0.0.1";
}

// The buddy-list document as the stand-in serves it: the root, its groups,
// their buddies.
std::string BuddyListReply(int run, int buddies)
{
    CResultItem root;
    root.Href = "QP:PBuddyList";
    root.IsContainer = true;
    root.Add("type", "PBuddy");
    for (int g = 0; g < kGroups; ++g) {
        CResultItem group;
        group.Href = "QP:Bench" + std::to_string(run) + "Group" + std::to_string(g);
        group.IsContainer = true;
        group.Add("name", "Group " + std::to_string(g)).Add("type", "PBuddy");
        for (int b = g; b < buddies; b += kGroups) {
            CResultItem buddy;
            buddy.Href = "pmtp:///" + BuddyId(run, b);
            buddy.Add("NickName", "User " + std::to_string(b)).Add("type", "PBuddy");
            group.Children.push_back(buddy);
        }
        root.Children.push_back(group);
    }
    return Standin_WriteResultList({root});
}

// Every buddy's status as the stand-in's status service answers.
std::string StatusReply(int run, int buddies)
{
    static const char* const kStates[] = {"Online", "Busy", "Absent", "Offline"};
    std::vector<CResultItem> entries;
    for (int b = 0; b < buddies; ++b) {
        CResultItem entry;
        entry.Href = "pmtp:///" + BuddyId(run, b);
        const char* status = kStates[b % 4];
        entry.Add("Status", status).Add("url", b % 4 == 3 ? "" : "http://127.0.0.2:7979");
        entry.Add("IsPrivateIP", "0").Add("NickName", "User " + std::to_string(b)).Add("RedirCS", "0");
        entries.push_back(entry);
    }
    return Standin_WriteResultList(entries);
}

void Pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
}

struct CFigures {
    double ParseMs, FillMs, StatusParseMs, StatusMs;
    long GdiFilled, GdiStatus;
    double MegabytesAfter;
    size_t Rows;
};

CFigures Run(HWND tabWindow, int run, int buddies)
{
    CFigures figures = {};
    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), "QP:PBuddyList", 1);
    RDF_RemoveChildren(root);
    const std::string list = BuddyListReply(run, buddies);
    double start = Now();
    RDF_Resource reply = RDF_MakeResource("http://127.0.0.1/Resource", list.c_str(), static_cast<ptrdiff_t>(list.size()));
    figures.ParseMs = Now() - start;
    // The list document names the root itself; its groups hang under it.
    (void)reply;
    start = Now();
    CBuddyListPane* pane = new CBuddyListPane(tabWindow, nullptr, 0);
    pane->Show(1);
    UpdateWindow(pane->GetTreeWindow());
    figures.FillMs = Now() - start;
    figures.Rows = TreeView_GetCount(pane->GetTreeWindow());
    Pump();
    figures.GdiFilled = Gdi_ObjectsInUse();

    const std::string status = StatusReply(run, buddies);
    start = Now();
    RDF_Resource statusReply =
        RDF_MakeResource("http://127.0.0.1/Status", status.c_str(), static_cast<ptrdiff_t>(status.size()));
    figures.StatusParseMs = Now() - start;
    start = Now();
    Presence_OnStatusList(statusReply);
    UpdateWindow(pane->GetTreeWindow());
    figures.StatusMs = Now() - start;
    Pump();
    figures.GdiStatus = Gdi_ObjectsInUse();
    figures.MegabytesAfter = HeapMegabytes();
    delete pane;
    Pump();
    return figures;
}

} // namespace

int main()
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    RDFLib_Initialize();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "BuddyListBench";
    RegisterClassA(&windowClass);
    HWND main = CreateWindowExA(0, "BuddyListBench", "Quill", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    Main_SetWindow(main);
    HWND frame = CreateWindowExA(0, "BuddyListBench", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 600,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    CChannelTabs* tabs = Main_GetChannelTabs();
    tabs->Create(frame, 0, 0, 300, 560, GetModuleHandleA(nullptr), 40368);

    const long gdiBefore = Gdi_ObjectsInUse();
    printf("buddylist_bench: %d groups; GDI objects before any pane: %ld, heap in use %.1f MB\n", kGroups,
           gdiBefore, HeapMegabytes());
    int run = 0;
    for (int buddies : {0, 100, 1000, 1000}) {
        const CFigures f = Run(tabs->GetWindow(), ++run, buddies);
        printf("%5d buddies (%zu rows): reply parsed %.1f ms, tree filled %.1f ms; status list parsed %.1f ms, "
               "applied %.1f ms; GDI objects %ld filled, %ld after status; heap in use %.1f MB\n",
               buddies, f.Rows, f.ParseMs, f.FillMs, f.StatusParseMs, f.StatusMs,
               f.GdiFilled, f.GdiStatus, f.MegabytesAfter);
    }
    tabs->Destroy();
    DestroyWindow(frame);
    DestroyWindow(main);
    return 0;
}
