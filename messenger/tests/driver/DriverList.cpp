#include "DriverList.h"

#include <commctrl.h>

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

bool Ask(HWND list, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(list, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs, &result))
        return false;
    *answer = static_cast<LRESULT>(result);
    return true;
}

// The item record and its text buffer live in the list's own process.
bool ReadCell(HWND list, const CRemoteBlock& block, int row, int column, std::string* text)
{
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = block.Address + sizeof(LVITEMA);
    item.cchTextMax = static_cast<int>(kTextRoom);
    SIZE_T moved = 0;
    if (!WriteProcessMemory(block.Process, block.Address, &item, sizeof item, &moved))
        return false;
    LRESULT length = 0;
    if (!Ask(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(block.Address), &length))
        return false;
    char buffer[kTextRoom + 1] = "";
    if (!ReadProcessMemory(block.Process, block.Address + sizeof(LVITEMA), buffer, kTextRoom, &moved))
        return false;
    buffer[kTextRoom] = '\0';
    *text = buffer;
    return true;
}

}  // namespace

int Drive_ReadList(HWND list, int columns, std::vector<std::vector<std::string>>* rows)
{
    rows->clear();
    DWORD processId = 0;
    if (!IsWindow(list) || !GetWindowThreadProcessId(list, &processId))
        return 0;
    CRemoteBlock block;
    block.Process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!block.Process)
        return 0;
    block.Address = static_cast<char*>(
        VirtualAllocEx(block.Process, nullptr, sizeof(LVITEMA) + kTextRoom + 1, MEM_COMMIT, PAGE_READWRITE));
    if (!block.Address)
        return 0;
    LRESULT count = 0;
    if (!Ask(list, LVM_GETITEMCOUNT, 0, 0, &count))
        return 0;
    for (int row = 0; row < static_cast<int>(count); ++row) {
        std::vector<std::string> cells(static_cast<size_t>(columns));
        for (int column = 0; column < columns; ++column)
            if (!ReadCell(list, block, row, column, &cells[static_cast<size_t>(column)]))
                return 0;
        rows->push_back(cells);
    }
    return 1;
}
