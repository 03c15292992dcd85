#include "RunHelpers.h"

#include "StandinFiles.h"

CWindowQuery Run_MainWindowOf(DWORD processId, bool visible)
{
    CWindowQuery query;
    query.ClassName = "Quill";
    query.ProcessId = processId;
    query.VisibleOnly = visible;
    return query;
}

HWND Run_BuddyTree(HWND main)
{
    CWindowQuery tabs;
    tabs.Parent = main;
    tabs.ClassName = "SysTabControl32";
    HWND host = Drive_FindWindow(tabs);
    if (!host)
        return nullptr;
    CWindowQuery tree;
    tree.Parent = host;
    tree.ClassName = "SysTreeView32";
    return Drive_FindWindow(tree);
}

HWND Run_WaitBuddyTree(HWND main, DWORD timeoutMs, const DRIVE_IDLEPROC& idle)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        if (HWND tree = Run_BuddyTree(main))
            return tree;
        if (GetTickCount64() >= end)
            return nullptr;
        if (idle)
            idle();
        Sleep(10);
    }
}

std::string Run_DescribeRows(const std::vector<CTreeRow>& rows)
{
    std::string text;
    for (const CTreeRow& row : rows)
        text += std::string(static_cast<size_t>(row.Depth) * 2, ' ') + row.Text + " [" + std::to_string(row.Image) + "]\n";
    return text;
}

const CTreeRow* Run_FindRow(const std::vector<CTreeRow>& rows, const std::string& begin)
{
    for (const CTreeRow& row : rows)
        if (row.Text.compare(0, begin.size(), begin) == 0)
            return &row;
    return nullptr;
}

bool Run_WaitForTree(HWND tree, const ROWSTEST& test, DWORD timeoutMs, const DRIVE_IDLEPROC& idle,
                     std::vector<CTreeRow>* rows)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        if (Drive_ReadTree(tree, rows) && test(*rows))
            return true;
        if (GetTickCount64() >= end)
            return false;
        for (int i = 0; i < 20; ++i) {
            if (idle)
                idle();
            Sleep(5);
        }
    }
}

std::string Run_FileText(const std::string& path)
{
    std::string text;
    Standin_ReadFile(path, &text);
    return text;
}

bool Run_WaitForFileText(const std::string& path, const std::string& text, DWORD timeoutMs,
                         const DRIVE_IDLEPROC& idle)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (Run_FileText(path).find(text) == std::string::npos) {
        if (GetTickCount64() >= end)
            return false;
        for (int i = 0; i < 20; ++i) {
            if (idle)
                idle();
            Sleep(5);
        }
    }
    return true;
}
