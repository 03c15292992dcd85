#include "RunHelpers.h"

#include "StandinFiles.h"

DRIVE_IDLEPROC Run_Repeat(const DRIVE_IDLEPROC& idle, int times)
{
    return [idle, times] {
        for (int i = 0; i < times; ++i) {
            if (idle)
                idle();
            Sleep(5);
        }
    };
}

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
    HWND tree = nullptr;
    Drive_WaitUntil([&] { return (tree = Run_BuddyTree(main)) != nullptr; }, timeoutMs, idle);
    return tree;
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
    return Drive_WaitUntil([&] { return Drive_ReadTree(tree, rows) && test(*rows); }, timeoutMs,
                           Run_Repeat(idle, 20)) != 0;
}

bool Run_WaitForRow(HWND tree, const std::string& begin, DWORD timeoutMs, const DRIVE_IDLEPROC& idle,
                    std::vector<CTreeRow>* rows)
{
    return Run_WaitForTree(
        tree, [&](const std::vector<CTreeRow>& r) { return Run_FindRow(r, begin) != nullptr; }, timeoutMs, idle,
        rows);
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
    return Drive_WaitUntil([&] { return Run_FileText(path).find(text) != std::string::npos; }, timeoutMs,
                           Run_Repeat(idle, 20)) != 0;
}
