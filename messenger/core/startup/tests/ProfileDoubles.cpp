#include "ProfileCodes.h"
#include "StartupDoubles.h"

int g_CodeTableLoads;

void InitCodeTables(void)
{
    ++g_CodeTableLoads;
}
