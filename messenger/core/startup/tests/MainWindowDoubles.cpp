#include "MainWindow.h"
#include "StartupDoubles.h"

int g_StatusNameLoads;

void Main_LoadStatusNames(void)
{
    ++g_StatusNameLoads;
}
