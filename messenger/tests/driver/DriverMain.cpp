// quill_driver.exe: drives the windows of a running program from a script.
#include "DriverCommands.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string output;
    std::string error;
    const int code = Drive_RunCommand(args, &output, &error);
    fputs(output.c_str(), stdout);
    if (!error.empty())
        fprintf(stderr, "quill_driver: %s\n", error.c_str());
    if (code == DRIVE_USAGE)
        fputs("usage: quill_driver list|find|wait|gone|text|click|type|command|post|send|copydata|shot"
              " [-hwnd H] [-parent H] [-class C] [-title T] [-pid N] [-visible] [options]\n",
              stderr);
    return code;
}
