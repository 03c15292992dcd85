// search_bench: the indexed result list filled with 5,000 found users from
// a stand-in reply, then sorted by id; milliseconds and memory after each
// step. The goal for the whole is under 200 ms. Then where a fill goes: the
// rows and cells kept for the virtual list, telling the list their count,
// one paint, on a second list; and reading the reply alone.
#include "ResultRows.h"
#include "RowStore.h"
#include "SearchIds.h"
#include "SearchPages.h"

#include "ProfileCodes.h"
#include "ResultList.h"
#include "rdflib.h"

#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kUsers = 5000;
const double kGoalMs = 200.0;

double Now()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double WorkingSetMegabytes()
{
    PROCESS_MEMORY_COUNTERS memory = {};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<double>(memory.WorkingSetSize) / (1024.0 * 1024.0);
}

// Found users as the stand-in's indexed search answers, in an order that
// the sort has to change.
std::string SearchReply()
{
    std::vector<CResultItem> users;
    for (int i = 0; i < kUsers; ++i) {
        const int number = (i * 7919) % kUsers;
        CResultItem user;
        user.Href = "pmtp:///user" + std::to_string(number) + "@127.0.0.1";
        user.Add("NickName", "Nick " + std::to_string(number)).Add("RealName", "Name " + std::to_string(i));
        user.Add("Gender", std::to_string(1 + i % 2)).Add("Age", std::to_string(15 + i % 40));
        user.Add("Occupation", std::to_string(1 + i % 9)).Add("Region", std::to_string(1 + i % 16));
        users.push_back(user);
    }
    return Standin_WriteResultList(users);
}

void SetCell(HWND list, int row, const char* name, const char* value)
{
    static const char* const kNames[] = {"", "NickName", "RealName", "Gender", "Age", "Occupation", "Region"};
    for (int column = 1; column < 7; ++column)
        if (strcmp(name, kNames[column]) == 0)
            Search_SetCell(list, row, column, value);
}

// The parts of a fill, each timed alone on a list of the same columns.
void ShowWhereTheFillGoes(HWND dialog, RDF_Resource reply)
{
    double start = Now();
    size_t cells = 0;
    RDF_Cursor children = RDF_GetChildren(RDF_GetResultList(reply));
    while (RDF_Resource child = RDF_Next(children)) {
        Search_UserIdOf(child);
        Search_StatusIcon(child);
        RDF_Cursor arcs = RDF_GetArcLabels(child);
        while (RDF_Resource property = RDF_Next(arcs))
            cells += RDF_GetProperty(child, RDF_GetResourceId(property)) ? 1 : 0;
        RDF_DisposeCursor(arcs);
    }
    RDF_DisposeCursor(children);
    const double readMs = Now() - start;
    start = Now();
    RDF_RemoveChildren(RDF_GetResultList(reply));
    const double unlinkMs = Now() - start;

    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 0, 0, 620,
                                300, dialog, nullptr, GetModuleHandleA(nullptr), nullptr);
    Search_PrepareList(list, nullptr, 1);
    Search_InitIndexedColumns(list);
    double rowsMs = 0.0;
    double cellsMs = 0.0;
    {
        CRowBatch batch(list);
        start = Now();
        for (int row = 0; row < kUsers; ++row)
            Search_AppendRow(list, "user" + std::to_string(row) + "@127.0.0.1", 2, nullptr);
        rowsMs = Now() - start;
        start = Now();
        for (int row = 0; row < kUsers; ++row)
            for (int column = 1; column < 7; ++column)
                Search_SetCell(list, row, column, "Nick 1234");
        cellsMs = Now() - start;
        start = Now();
    }
    const double countMs = Now() - start;
    start = Now();
    UpdateWindow(list);
    const double paintMs = Now() - start;
    DestroyWindow(list);
    printf("  where a fill goes: reading the reply %.1f ms (%zu values), unlinking its users %.1f ms, rows %.1f ms, "
           "cells %.1f ms, telling the list %.1f ms, one paint %.1f ms\n", readMs, cells, unlinkMs, rowsMs, cellsMs,
           countMs, paintMs);
}

}  // namespace

int main()
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    RDFLib_Initialize();
    InitCodeTables();
    HWND dialog = CreateWindowExA(0, WC_STATICA, "search_bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 0, 0, 620,
                                300, dialog,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_FIND_LIST_INDEXED)),
                                GetModuleHandleA(nullptr), nullptr);
    HWND page = CreateWindowExA(0, WC_STATICA, "", WS_CHILD, 0, 300, 10, 10, dialog, nullptr, GetModuleHandleA(nullptr),
                                nullptr);
    Search_PrepareList(list, nullptr, 1);
    Search_InitIndexedColumns(list);
    // The user sees the dialog, its empty list and the list's titles before
    // searching: what a search costs comes after that.
    double start = Now();
    UpdateWindow(dialog);
    const double shownMs = Now() - start;
    const double startMegabytes = WorkingSetMegabytes();

    const std::string text = SearchReply();
    start = Now();
    RDF_Resource reply = RDF_MakeResource("http://127.0.0.1/OnlineSearch", text.c_str(), static_cast<ptrdiff_t>(text.size()));
    const double parseMs = Now() - start;

    SearchFill fill;
    fill.Cell = SetCell;
    fill.RowLimit = kUsers + 1;
    start = Now();
    const int rows = Search_FillResults(page, list, reply, fill, 0);
    const double keepMs = Now() - start;
    start = Now();
    UpdateWindow(list);
    const double fillPaintMs = Now() - start;
    const double fillMs = keepMs + fillPaintMs;
    const double filledMegabytes = WorkingSetMegabytes();

    start = Now();
    RowStore_Sort(list, 0);
    UpdateWindow(list);
    const double sortMs = Now() - start;
    const std::string first = Search_RowText(list, 0, 0);

    const double totalMs = parseMs + fillMs + sortMs;
    printf("search_bench: %d found users (%zu bytes of reply)\n", rows, text.size());
    printf("  empty list shown before the search %.1f ms (not counted)\n", shownMs);
    printf("  parse reply    %8.1f ms\n", parseMs);
    printf("  fill list      %8.1f ms  (rows %.1f ms, paint %.1f ms)\n", fillMs, keepMs, fillPaintMs);
    printf("  sort by id     %8.1f ms  (first row %s)\n", sortMs, first.c_str());
    printf("  total          %8.1f ms  (goal under %.0f ms: %s)\n", totalMs, kGoalMs, totalMs < kGoalMs ? "met" : "missed");
    printf("  working set   %8.1f MB at start, %.1f MB filled, %.1f MB now\n", startMegabytes, filledMegabytes,
           WorkingSetMegabytes());
    const std::string again = SearchReply();
    ShowWhereTheFillGoes(dialog, RDF_MakeResource("http://127.0.0.1/OnlineSearchAgain", again.c_str(),
                                                  static_cast<ptrdiff_t>(again.size())));
    DestroyWindow(dialog);
    return rows == kUsers ? 0 : 1;
}
