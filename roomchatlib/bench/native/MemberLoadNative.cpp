// The member load as a native Linux program, started by a bench under Wine:
//   member_load <port> <first> <count> <relay|chat> <kavoid|-> <roomid|-> <run ms> <pace ms> <bench port>
// All members run in this one process; their figures go back to the bench
// over a connection to its port, whose end says the run is over.
#include "LoadNet.h"
#include "MemberCrowd.h"

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 10)
        return 2;
    CCrowdSetup setup;
    setup.Port = static_cast<unsigned short>(atoi(argv[1]));
    setup.First = atoi(argv[2]);
    setup.Count = atoi(argv[3]);
    setup.Mode = strcmp(argv[4], "chat") == 0 ? LOAD_CHAT : LOAD_RELAY;
    setup.Kavoid = strcmp(argv[5], "-") == 0 ? "" : argv[5];
    setup.RoomId = strcmp(argv[6], "-") == 0 ? "" : argv[6];
    setup.RunMs = static_cast<unsigned>(atoi(argv[7]));
    setup.PaceMs = static_cast<unsigned>(atoi(argv[8]));
    LoadSocket bench = LoadNet_Connect(static_cast<unsigned short>(atoi(argv[9])), false);
    if (bench == LoadNoSocket)
        return 1;
    CMemberCrowd crowd(setup);
    crowd.Join();
    crowd.Run();
    const std::string figures = CrowdFigures_Write(crowd.Figures());
    const bool sent = LoadNet_SendAll(bench, figures.data(), figures.size());
    LoadNet_Close(bench);
    return sent ? 0 : 1;
}
