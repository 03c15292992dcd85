#include "FileScan.h"

#include "PatternFilter.h"
#include "V3Engine.h"

#include <string>
#include <vector>

namespace {

const DWORD kChunkSize = 64 * 1024;

class CFileHandle {
public:
    explicit CFileHandle(HANDLE handle) : m_Handle(handle) {}
    ~CFileHandle()
    {
        if (m_Handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_Handle);
    }
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;
    HANDLE Get() const { return m_Handle; }
    bool IsOpen() const { return m_Handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_Handle;
};

HANDLE OpenForReading(const char* path)
{
    // Others may read the file meanwhile, but not change it under the check.
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

bool IsOnlyWhiteSpace(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

bool WriteAll(HANDLE file, const std::string& data)
{
    DWORD written = 0;
    return data.empty() ||
           (WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr) &&
            written == data.size());
}

std::string FolderOf(const char* path)
{
    std::string folder(path);
    const size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
}

// Copies the file to `target` with the signature cut out. 1 when the copy
// holds more than white space, 0 when nothing else is left, -1 on a read
// error, -2 on a write error.
int CopyCleaned(HANDLE source, HANDLE target, const V3Signature& signature)
{
    CPatternFilter filter(signature.Pattern);
    std::vector<char> buffer(kChunkSize);
    std::string out;
    bool hasContent = false;
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(source, buffer.data(), kChunkSize, &read, nullptr))
            return -1;
        out.clear();
        if (read == 0)
            filter.Finish(&out);
        else
            filter.Feed(buffer.data(), read, &out);
        hasContent = hasContent || !IsOnlyWhiteSpace(out);
        if (!WriteAll(target, out))
            return -2;
        if (read == 0)
            return hasContent ? 1 : 0;
    }
}

}  // namespace

const V3Signature* V3_ScanFile(const char* path, DWORD* error)
{
    *error = 0;
    CFileHandle file(path ? OpenForReading(path) : INVALID_HANDLE_VALUE);
    if (!file.IsOpen()) {
        *error = path ? GetLastError() : ERROR_INVALID_PARAMETER;
        return nullptr;
    }
    size_t count = 0;
    const V3Signature* signatures = V3_GetSignatures(&count);
    std::vector<CPatternFilter> filters;
    for (size_t i = 0; i < count; ++i)
        filters.emplace_back(signatures[i].Pattern);
    std::vector<char> buffer(kChunkSize);
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.Get(), buffer.data(), kChunkSize, &read, nullptr)) {
            *error = GetLastError();
            return nullptr;
        }
        if (read == 0)
            return nullptr;
        for (size_t i = 0; i < count; ++i)
            if (filters[i].Feed(buffer.data(), read, nullptr) > 0)
                return &signatures[i];
    }
}

WORD V3_CleanFile(const char* path, const V3Signature& signature)
{
    if (!path)
        return AHN_REPAIR_OPEN_FAILED;
    char tempPath[MAX_PATH];
    int copied;
    {
        CFileHandle source(OpenForReading(path));
        if (!source.IsOpen())
            return AHN_REPAIR_OPEN_FAILED;
        if (!GetTempFileNameA(FolderOf(path).c_str(), "v3", 0, tempPath))
            return AHN_REPAIR_WRITE_FAILED;
        CFileHandle target(CreateFileA(tempPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
        copied = target.IsOpen() ? CopyCleaned(source.Get(), target.Get(), signature) : -2;
    }
    if (copied != 1) {
        DeleteFileA(tempPath);
        return copied == 0 ? AHN_REPAIR_DELETE
                           : copied == -1 ? AHN_REPAIR_OPEN_FAILED : AHN_REPAIR_WRITE_FAILED;
    }
    // The cleaned copy replaces the file in one step, so a failure never
    // leaves a half-written file behind.
    if (!MoveFileExA(tempPath, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(tempPath);
        return AHN_REPAIR_WRITE_FAILED;
    }
    return AHN_REPAIR_DONE;
}
