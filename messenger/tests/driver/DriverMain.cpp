// quill_driver.exe: drives the windows of a running program from a script.
#include "DriverCommands.h"
#include "DriverWindows.h"

#include <windows.h>

#include <string>

namespace {

// Windows texts are in the ANSI code page (949); the terminals and scripts
// that read the driver speak UTF-8 with plain line ends.
void Print(DWORD stdHandle, const std::string& text)
{
    if (text.empty())
        return;
    HANDLE out = GetStdHandle(stdHandle);
    const std::wstring wide = Drive_Widen(text);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    std::string utf8;
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    if (length > 0) {
        utf8.resize(length);
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0], length, nullptr,
                            nullptr);
    }
    WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        Print(STD_OUTPUT_HANDLE, Drive_UsageText());
        return DRIVE_USAGE;
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string output;
    std::string error;
    const int code = Drive_RunCommand(args, &output, &error);
    Print(STD_OUTPUT_HANDLE, output);
    if (!error.empty())
        Print(STD_ERROR_HANDLE, "quill_driver: " + error + "\n");
    if (code == DRIVE_USAGE)
        Print(STD_ERROR_HANDLE, Drive_UsageText());
    return code;
}
