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
    const CCrowdSetup setup = Crowd_SetupFromArgs(argv + 1);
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
