#include "BenchHost.h"

#include "HttpSvrLink.h"
#include "SessionLink.h"
#include "rdflib.h"

namespace {

HWND g_Window;
const char* g_Id;
const char* g_Number;

HWND Window() { return g_Window; }
const char* Id() { return g_Id; }
const char* Number() { return g_Number; }
const char* NickName() { return "bench"; }

}  // namespace

HWND BenchHost_Install(const char* id, const char* number)
{
    RDFLib_Initialize();
    g_Id = id;
    g_Number = number;
    g_Window = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    HTTPSVRLINK link = {};
    link.GetMessageWindow = Window;
    link.GetUserNumber = Number;
    HttpSvrLink_Install(&link);
    SESSIONLINK session = {};
    session.GetFullId = Id;
    session.GetNickName = NickName;
    SessionLink_Install(&session);
    return g_Window;
}

bool BenchHost_MakeFile(const std::string& path, long long bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::string block(1024 * 1024, '\0');
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 131 >> 3);
    bool written = true;
    for (long long at = 0; at < bytes && written; at += static_cast<long long>(block.size())) {
        DWORD put = 0;
        written = WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &put, nullptr) && put == block.size();
    }
    CloseHandle(file);
    return written;
}
