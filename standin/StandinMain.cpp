// QuillStandin.exe: plays the portal's servers on 127.0.0.1 until Ctrl+C.
#include "StandinFiles.h"
#include "StandinOptions.h"
#include "StandinServer.h"

#include <windows.h>

#include <cstdio>

namespace {

volatile LONG g_Running = 1;

BOOL WINAPI OnConsoleEvent(DWORD)
{
    InterlockedExchange(&g_Running, 0);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv)
{
    CStandinOptions options;
    std::string error;
    if (!Standin_ParseOptions(argc, argv, &options, &error)) {
        fprintf(stderr, "QuillStandin: %s\nusage: QuillStandin [-port N] [-seed FILE] [-log FILE] [-template FILE] [-chatport N]\n",
                error.c_str());
        return 2;
    }
    const std::string folder = Standin_ProgramFolder();
    if (options.SeedPath.empty())
        options.SeedPath = folder + "standin-seed.txt";
    if (options.TemplatePath.empty())
        options.TemplatePath = folder + "standin-config.ini";

    CStandinSetup setup;
    setup.Port = options.Port;
    setup.ServedLogPath = options.ServedLogPath;
    setup.ChatPort = options.ChatPort;
    setup.Secret = Standin_ReadSecret(folder);
    if (!Standin_ReadFile(options.SeedPath, &setup.SeedText)) {
        fprintf(stderr, "QuillStandin: cannot read the seed file %s\n", options.SeedPath.c_str());
        return 1;
    }
    if (!Standin_ReadFile(options.TemplatePath, &setup.TemplateText)) {
        fprintf(stderr, "QuillStandin: cannot read the config.ini template %s\n", options.TemplatePath.c_str());
        return 1;
    }
    int port = 0;
    if (!Standin_Start(setup, &port, &error)) {
        fprintf(stderr, "QuillStandin: %s\n", error.c_str());
        return 1;
    }
    Standin_SetPeerProbe(1);
    printf("QuillStandin listening on http://127.0.0.1:%d\n", port);
    if (Standin_ChatPort() != 0)
        printf("QuillStandin chat server on 127.0.0.1 port %d\n", Standin_ChatPort());
    fflush(stdout);
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    while (g_Running) {
        if (!Standin_Step())
            Sleep(5);
    }
    Standin_Stop();
    return 0;
}
