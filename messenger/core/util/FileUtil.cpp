#include "FileUtil.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

const char kReplacePrefix[] = "~qt";

std::string FolderOf(const char* path)
{
    const std::string text = path;
    const size_t slash = text.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : text.substr(0, slash);
}

struct BytesToWrite {
    const void* Data;
    size_t Length;
};

int WriteBytes(const char* path, void* context)
{
    const BytesToWrite* bytes = static_cast<const BytesToWrite*>(context);
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    const char* data = static_cast<const char*>(bytes->Data);
    size_t left = bytes->Length;
    bool ok = true;
    while (ok && left) {
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD written = 0;
        ok = WriteFile(file, data, chunk, &written, nullptr) && written == chunk;
        data += written;
        left -= written;
    }
    ok = FlushFileBuffers(file) && ok;
    CloseHandle(file);
    return ok ? 1 : 0;
}

int CopyFrom(const char* path, void* context)
{
    return CopyFileA(static_cast<const char*>(context), path, FALSE) ? 1 : 0;
}

// A file held open without delete sharing (a scanner, another program
// reading its settings) cannot be replaced until it is let go; such holds
// last milliseconds, so a short wait keeps the write from being lost.
bool MoveOver(const char* temp, const char* path)
{
    const int kTries = 20;
    const DWORD kPauseMs = 10;
    for (int tries = 1;; ++tries) {
        if (MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if (tries == kTries || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
            return false;
        Sleep(kPauseMs);
    }
}

}  // namespace

int Util_ReplaceFile(const char* path, FILEWRITEPROC write, void* context, int startFromOld)
{
    if (!path || !*path || !write)
        return 0;
    char temp[MAX_PATH];
    if (!GetTempFileNameA(FolderOf(path).c_str(), kReplacePrefix, 0, temp))
        return 0;
    bool ok = true;
    if (startFromOld && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
        ok = CopyFileA(path, temp, FALSE) != 0;
    ok = ok && write(temp, context);
    ok = ok && MoveOver(temp, path);
    if (!ok)
        DeleteFileA(temp);
    return ok ? 1 : 0;
}

int Util_RemoveReplaceLeftovers(const char* folder)
{
    if (!folder || !*folder)
        return 0;
    const std::string base = std::string(folder) + "\\";
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((base + kReplacePrefix + "*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int removed = 0;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            removed += DeleteFileA((base + found.cFileName).c_str()) ? 1 : 0;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return removed;
}

int Util_WriteFileAtomic(const char* path, const void* data, size_t length)
{
    BytesToWrite bytes = {data, length};
    return Util_ReplaceFile(path, WriteBytes, &bytes, 0);
}

int Util_CopyFile(const char* destination, const char* source)
{
    if (!source || !*source)
        return 0;
    return Util_ReplaceFile(destination, CopyFrom, const_cast<char*>(source), 0);
}

char* Util_ReadWholeFile(const char* path, size_t* length)
{
    if (length)
        *length = 0;
    if (!path)
        return nullptr;
    HANDLE file = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    LARGE_INTEGER size;
    char* data = nullptr;
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < 0x7FFFFFFF) {
        const DWORD wanted = static_cast<DWORD>(size.QuadPart);
        data = static_cast<char*>(malloc(wanted + 1));
        DWORD read = 0;
        if (data && ReadFile(file, data, wanted, &read, nullptr) && read) {
            data[read] = '\0';
            if (length)
                *length = read;
        } else {
            free(data);
            data = nullptr;
        }
    }
    CloseHandle(file);
    return data;
}

int Util_RunProgram(const char* commandLine)
{
    if (!commandLine || !*commandLine)
        return 0;
    // CreateProcess may write into the command line.
    std::string line = commandLine;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                        &process))
        return 0;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 1;
}
