#include "DriverTree.h"

namespace {

const DWORD kAnswerMs = 5000;
const size_t kTextRoom = 512;

struct CRemoteBlock {
    HANDLE Process = nullptr;
    char* Address = nullptr;
    ~CRemoteBlock()
    {
        if (Address)
            VirtualFreeEx(Process, Address, 0, MEM_RELEASE);
        if (Process)
            CloseHandle(Process);
    }
};

LRESULT Ask(HWND tree, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(tree, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs, &result))
        return 0;
    return static_cast<LRESULT>(result);
}

// The item record and its text buffer live in the tree's own process.
bool ReadRow(HWND tree, const CRemoteBlock& block, HTREEITEM handle, CTreeRow* row)
{
    TVITEMA item = {};
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_HANDLE;
    item.hItem = handle;
    item.pszText = block.Address + sizeof(TVITEMA);
    item.cchTextMax = static_cast<int>(kTextRoom);
    SIZE_T moved = 0;
    if (!WriteProcessMemory(block.Process, block.Address, &item, sizeof item, &moved))
        return false;
    if (!Ask(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(block.Address)))
        return false;
    char text[kTextRoom + 1] = "";
    if (!ReadProcessMemory(block.Process, block.Address, &item, sizeof item, &moved) ||
        !ReadProcessMemory(block.Process, block.Address + sizeof(TVITEMA), text, kTextRoom, &moved))
        return false;
    text[kTextRoom] = '\0';
    row->Handle = handle;
    row->Text = text;
    row->Image = item.iImage;
    return true;
}

bool ReadLevel(HWND tree, const CRemoteBlock& block, HTREEITEM parent, int depth, std::vector<CTreeRow>* rows)
{
    HTREEITEM child = reinterpret_cast<HTREEITEM>(
        Ask(tree, TVM_GETNEXTITEM, parent ? TVGN_CHILD : TVGN_ROOT, reinterpret_cast<LPARAM>(parent)));
    while (child) {
        CTreeRow row = {};
        if (!ReadRow(tree, block, child, &row))
            return false;
        row.Depth = depth;
        rows->push_back(row);
        if (!ReadLevel(tree, block, child, depth + 1, rows))
            return false;
        child = reinterpret_cast<HTREEITEM>(Ask(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child)));
    }
    return true;
}

} // namespace

int Drive_ReadTree(HWND tree, std::vector<CTreeRow>* rows)
{
    rows->clear();
    DWORD processId = 0;
    if (!IsWindow(tree) || !GetWindowThreadProcessId(tree, &processId))
        return 0;
    CRemoteBlock block;
    block.Process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!block.Process)
        return 0;
    block.Address = static_cast<char*>(
        VirtualAllocEx(block.Process, nullptr, sizeof(TVITEMA) + kTextRoom + 1, MEM_COMMIT, PAGE_READWRITE));
    if (!block.Address)
        return 0;
    return ReadLevel(tree, block, nullptr, 0, rows) ? 1 : 0;
}

int Drive_SelectTreeRow(HWND tree, HTREEITEM row)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(row), SMTO_ABORTIFHUNG,
                               kAnswerMs, &result)
               ? 1
               : 0;
}
