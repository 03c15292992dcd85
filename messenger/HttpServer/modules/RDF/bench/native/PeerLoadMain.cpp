#include "PeerLoad.h"

int main(int argc, char** argv)
{
    return PeerLoad_Main(argc, argv);
}
