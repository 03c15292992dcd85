#include "DriverTree.h"

namespace {

const DWORD kAnswerMs = 5000;
const size_t kTextRoom = 512;
// The largest record passed: a tree item or a tool.
const size_t kRecordRoom = sizeof(TVITEMA) > sizeof(TTTOOLINFOA) ? sizeof(TVITEMA) : sizeof(TTTOOLINFOA);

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
    item.pszText = block.Address + kRecordRoom;
    item.cchTextMax = static_cast<int>(kTextRoom);
    SIZE_T moved = 0;
    if (!WriteProcessMemory(block.Process, block.Address, &item, sizeof item, &moved))
        return false;
    if (!Ask(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(block.Address)))
        return false;
    char text[kTextRoom + 1] = "";
    if (!ReadProcessMemory(block.Process, block.Address, &item, sizeof item, &moved) ||
        !ReadProcessMemory(block.Process, block.Address + kRecordRoom, text, kTextRoom, &moved))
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

// Room in the window's process for one record and its text.
bool OpenBlock(HWND window, CRemoteBlock* block)
{
    DWORD processId = 0;
    if (!IsWindow(window) || !GetWindowThreadProcessId(window, &processId))
        return false;
    block->Process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!block->Process)
        return false;
    block->Address = static_cast<char*>(
        VirtualAllocEx(block->Process, nullptr, kRecordRoom + kTextRoom + 1, MEM_COMMIT, PAGE_READWRITE));
    return block->Address != nullptr;
}

BOOL CALLBACK CollectTips(HWND window, LPARAM context)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0)
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

// The tooltip that holds the tree's tool, its text read into the block's
// text room. A tooltip made for a child window belongs to the top-level
// window, so the tool itself tells which one it is.
bool ReadTipText(HWND tree, const CRemoteBlock& block)
{
    std::vector<HWND> tips;
    EnumThreadWindows(GetWindowThreadProcessId(tree, nullptr), CollectTips, reinterpret_cast<LPARAM>(&tips));
    for (HWND tip : tips) {
        TTTOOLINFOA tool = {};
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.hwnd = tree;
        tool.uId = 100;
        // Without a text buffer the question copies no text.
        SIZE_T moved = 0;
        if (!WriteProcessMemory(block.Process, block.Address, &tool, sizeof tool, &moved))
            return false;
        if (!Ask(tip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(block.Address)))
            continue;
        tool.lpszText = block.Address + kRecordRoom;
        const char empty = '\0';
        if (!WriteProcessMemory(block.Process, block.Address + kRecordRoom, &empty, 1, &moved) ||
            !WriteProcessMemory(block.Process, block.Address, &tool, sizeof tool, &moved))
            return false;
        Ask(tip, TTM_GETTEXTA, kTextRoom, reinterpret_cast<LPARAM>(block.Address));
        return true;
    }
    return false;
}

} // namespace

int Drive_ReadTree(HWND tree, std::vector<CTreeRow>* rows)
{
    rows->clear();
    CRemoteBlock block;
    if (!OpenBlock(tree, &block))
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

int Drive_ReadTreeTip(HWND tree, HTREEITEM row, std::string* text)
{
    text->clear();
    CRemoteBlock block;
    if (!OpenBlock(tree, &block))
        return 0;
    // TVM_GETITEMRECT takes the item in the rectangle it fills.
    RECT rect = {};
    *reinterpret_cast<HTREEITEM*>(&rect) = row;
    SIZE_T moved = 0;
    if (!WriteProcessMemory(block.Process, block.Address, &rect, sizeof rect, &moved) ||
        !Ask(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(block.Address)) ||
        !ReadProcessMemory(block.Process, block.Address, &rect, sizeof rect, &moved))
        return 0;
    POINT point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    const LPARAM client = MAKELPARAM(point.x, point.y);
    ClientToScreen(tree, &point);
    if (!SetCursorPos(point.x, point.y))
        return 0;
    // The tree asks where the mouse is: the move must have reached the
    // display first.
    POINT at = {};
    for (int tries = 0; tries < 100 && GetCursorPos(&at) && (at.x != point.x || at.y != point.y); ++tries)
        Sleep(10);
    Ask(tree, WM_MOUSEMOVE, 0, client);
    if (!ReadTipText(tree, block))
        return 0;
    char buffer[kTextRoom + 1] = "";
    if (!ReadProcessMemory(block.Process, block.Address + kRecordRoom, buffer, kTextRoom, &moved))
        return 0;
    buffer[kTextRoom] = '\0';
    *text = buffer;
    return 1;
}
