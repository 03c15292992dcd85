// A members' process of the Wine load: one crowd, started with the others
// of the run by a common event, its figures left in a file for the bench.
#include "MemberLoadParts.h"

#include "LoadNet.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool LoadMembers_Main(int argc, char** argv, int* exitCode)
{
    if (argc != 12 || strcmp(argv[1], "members") != 0)
        return false;
    const std::string base = argv[2];
    const int part = atoi(argv[3]);
    const CCrowdSetup setup = Crowd_SetupFromArgs(argv + 4);
    LoadNet_Start();
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, LoadMembers_EventName(base, "ready", part).c_str());
    HANDLE go = OpenEventA(SYNCHRONIZE, FALSE, LoadMembers_EventName(base, "go", 0).c_str());
    *exitCode = 1;
    if (!ready || !go)
        return true;

    CMemberCrowd crowd(setup);
    if (crowd.Join() && part == 0 && setup.Mode == LOAD_CHAT) {
        FILE* out = fopen((base + ".room").c_str(), "w");
        if (out) {
            fprintf(out, "%s\n", crowd.RoomId().c_str());
            fclose(out);
        }
    }
    SetEvent(ready);
    crowd.WaitFor([&] { return WaitForSingleObject(go, 0) == WAIT_OBJECT_0; }, LoadJoinMs + 60000);
    crowd.Run();
    FILE* out = fopen((base + "." + std::to_string(part)).c_str(), "w");
    if (out) {
        fputs(CrowdFigures_Write(crowd.Figures()).c_str(), out);
        fclose(out);
    }
    CloseHandle(ready);
    CloseHandle(go);
    *exitCode = 0;
    return true;
}
