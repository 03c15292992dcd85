#include "LocalFileTransfer.h"

#include "WorkerTransfer.h"

#include <new>
#include <vector>

namespace {

nsresult ReadFileInto(CWorkerState& state, const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return NS_ERROR_FILE_NOT_FOUND;
    LARGE_INTEGER size = {};
    GetFileSizeEx(file, &size);
    state.Connected(std::string());
    state.Head(200, std::string(), size.QuadPart > 0xFFFFFFFFLL ? 0 : (uint32_t)size.QuadPart, std::string());
    std::vector<char> buffer(64 * 1024);
    nsresult result = NS_OK;
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file, buffer.data(), (DWORD)buffer.size(), &read, nullptr)) {
            result = NS_ERROR_FAILURE;
            break;
        }
        if (read == 0 || !state.AddData(buffer.data(), read))
            break;
    }
    CloseHandle(file);
    return result;
}

} // namespace

std::unique_ptr<CNetTransfer> FILE_NewTransfer(uintptr_t id, const std::string& path, uint32_t maxBody)
{
    return std::unique_ptr<CNetTransfer>(
        new (std::nothrow) CWorkerTransfer(id, maxBody, [path](CWorkerState& state) { state.Finish(ReadFileInto(state, path)); }));
}
