// The command line of QuillStandin.exe:
//   -port N        0 (the default) takes any free port; the port in use is
//                  printed on start
//   -seed FILE     the seed file of test users (default standin-seed.txt
//                  beside the program)
//   -log FILE      append a line for every served request to FILE
//   -template FILE the config.ini template (default standin-config.ini
//                  beside the program)
//   -chatport N    the chat server's port; 0 (the default) takes any free
//                  port, -1 runs no chat server
// Pure computation.
#pragma once

#include <string>

struct CStandinOptions {
    int Port = 0;
    int ChatPort = 0;
    std::string SeedPath;
    std::string ServedLogPath;
    std::string TemplatePath;
};

// 1 when every argument was understood; 0 with the reason.
int Standin_ParseOptions(int argc, const char* const* argv, CStandinOptions* options, std::string* error);
